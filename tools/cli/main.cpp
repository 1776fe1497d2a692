// tempora-cli: checks and shows training and results files for their authors
// and for our own tests. Its output is stable; see each command's file.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "CommandTable.h"
#include "app/Version.h"
#include "base/Folders.h"

using namespace tempora;

namespace {

// The usage, to `out`: standard output when asked for, the error stream after a mistake.
void PrintUsage(std::FILE* out) {
    std::vector<cli::Command> commands = cli::Commands();
    std::sort(commands.begin(), commands.end(),
              [](const cli::Command& a, const cli::Command& b) { return std::string(a.name) < b.name; });
    std::fprintf(out, "usage:\n");
    for (const cli::Command& command : commands) std::fprintf(out, "  tempora-cli %s\n", command.usage);
    std::fprintf(out, "  tempora-cli --help | -h\n  tempora-cli --version\n");
}

int Usage() {
    PrintUsage(stderr);
    return cli::kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
    // The output is the same bytes on every system (line ends included), so
    // that what the tool prints can be compared and piped into other tools.
    _setmode(_fileno(stdout), _O_BINARY);
#endif
    // The tool's own folder stands for the program folder: its "sounds"
    // folder is where goal sounds are looked for unless --sounds says otherwise.
    SetExecutablePath(argc > 0 ? argv[0] : "");
    if (argc < 2) return Usage();
    std::string name = argv[1];
    if (name == "--help" || name == "-h") {
        PrintUsage(stdout);
        return cli::kExitOk;
    }
    if (name == "--version") {
        std::printf("tempora-cli %s\n", kProgramVersion);
        return cli::kExitOk;
    }
    for (const cli::Command& command : cli::Commands()) {
        if (name == command.name) return command.run(std::vector<std::string>(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "tempora-cli: unknown command \"%s\"\n", name.c_str());
    return Usage();
}
