#pragma once
#include <string>

namespace tempora {

// The command line that opens a training file in the system's text editor:
// the editor's name and the file's full path, each in double quotes, so that
// a path with blanks stays one argument. Empty for a path that holds a quote
// (no file name can), which would end the argument early.
std::string EditorCommandLine(const std::string& filePath);

}  // namespace tempora
