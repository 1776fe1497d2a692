#pragma once
#include <string>

namespace tempora {

// The name of the program's value under the system's Run key.
constexpr char kAutoStartValueName[] = "Tempora";

// The command that starts the program minimised with Windows: the executable's
// full path followed by " -auto". A path with blanks is put in quotes, so that
// the system cannot take a leading part of it for another program. Empty when
// the path is empty.
std::string AutoStartCommand(const std::string& executablePath);

// True when the program's arguments ask for a minimised start: "-auto"
// anywhere after the program's own name (quoted or not), which is skipped so
// that a folder such as C:\my-autos\ cannot ask for it.
bool IsAutoStartCommandLine(const std::string& commandLine);

}  // namespace tempora
