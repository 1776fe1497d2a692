/*
 * Builds the command line that opens a file in Notepad, refusing unquotable paths.
 */
#include "coaching/EditorCommand.h"

namespace tempora {

std::string EditorCommandLine(const std::string& filePath) {
    if (filePath.empty() || filePath.find('"') != std::string::npos) return std::string();
    return "\"notepad.exe\" \"" + filePath + "\"";
}

}  // namespace tempora
