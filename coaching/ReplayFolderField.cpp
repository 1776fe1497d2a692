#include "coaching/ReplayFolderField.h"

#include "base/FileSystem.h"

namespace tempora {

std::string ReplayFolderRefusal(const std::string& typed) {
    if (typed.empty() || (PathExists(typed) && !FileExists(typed))) return "";
    return "\"Replay folder\" names no folder: " + typed +
           " does not exist, so a game played now would not be reviewed. Type a folder that exists, or leave the "
           "field empty for the game's own.";
}

}  // namespace tempora
