#pragma once
#include <string>
#include <vector>

namespace tempora::cli {

// One command of tempora-cli: its name, a usage line and the function that
// runs it with the arguments after the name. It returns the exit code.
struct Command {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

// The command table. A command lives in its own file (CheckCommand.cpp,
// DumpCommand.cpp, ...) and enters the table with one line at namespace
// scope in that file, for example in SimulateCommand.cpp:
//
//     const CommandRegistration registerSimulate{
//         {"simulate", "simulate [--sounds DIR] FILE ...", RunSimulate}};
//
// Every *.cpp of tools/cli is compiled into the tool, so nothing else needs
// to change; `tempora-cli` without a command lists the table by name.
class CommandRegistration {
public:
    explicit CommandRegistration(const Command& command);
};

const std::vector<Command>& Commands();

// "--sounds DIR" sets the folder that goal sounds are checked against; the
// rest of the arguments is left in `rest`. False (with a message printed)
// when the option lacks its folder.
bool TakeSoundsOption(const std::vector<std::string>& args, std::vector<std::string>& rest);

// "--codepage N" names the code page the files' texts are written in (the
// Windows code page of the player who wrote them; kDefaultCodePage, 1252, when
// not given); the rest of the arguments is left in `rest`. False (with a
// message printed) when N is missing or no code page this system knows.
bool TakeCodePageOption(const std::vector<std::string>& args, std::vector<std::string>& rest, unsigned& codePage);

// Exit codes shared by the commands.
constexpr int kExitOk = 0;
constexpr int kExitSyntaxError = 1;
constexpr int kExitCannotOpen = 2;
constexpr int kExitUsage = 3;

}  // namespace tempora::cli
