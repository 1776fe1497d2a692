/*
 * Builds the command that starts the program minimised, and recognises such a command line by its
 * -auto argument.
 */
#include "app/AutoStart.h"

namespace tempora {

std::string AutoStartCommand(const std::string& executablePath) {
    if (executablePath.empty()) return std::string();
    bool needsQuotes = executablePath.find(' ') != std::string::npos;
    std::string command = needsQuotes ? "\"" + executablePath + "\"" : executablePath;
    return command + " -auto";
}

bool IsAutoStartCommandLine(const std::string& commandLine) {
    size_t start = commandLine.find_first_not_of(" \t");
    if (start == std::string::npos) return false;
    size_t end = commandLine[start] == '"' ? commandLine.find('"', start + 1)
                                           : commandLine.find_first_of(" \t", start);
    // No closing quote or no blank means no arguments; going on would wrap end + 1 to 0 and search
    // the program's own name.
    if (end == std::string::npos) return false;
    return commandLine.find("-auto", end + 1) != std::string::npos;
}

}  // namespace tempora
