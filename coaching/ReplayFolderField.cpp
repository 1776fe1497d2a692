/*
 * Words the replay folder field's messages; the line about the folder in use relies on the refusal
 * check, so the two cannot disagree.
 */
#include "coaching/ReplayFolderField.h"

#include "base/FileSystem.h"

namespace tempora {

std::string ReplayFolderRefusal(const std::string& typed) {
    // Existing is not enough: a path that names a file is refused too.
    if (typed.empty() || (PathExists(typed) && !FileExists(typed))) return "";
    return "\"Replay folder\" names no folder: " + typed +
           " does not exist, so a game played now would not be reviewed. Type a folder that exists, or leave the "
           "field empty for the game's own.";
}

std::string ReplayFolderInUseLine(const std::string& typed, const std::string& gamesOwn) {
    // Comes first, so that the next test only has to tell a usable folder from an empty field.
    if (!ReplayFolderRefusal(typed).empty()) return "No replay folder in use: games are not reviewed.";
    if (!typed.empty()) return "Replays are looked for in " + typed;
    if (gamesOwn.empty()) return "Replays are looked for in the game's own folder, once the game is found.";
    return "Replays are looked for in the game's own folder: " + gamesOwn;
}

}  // namespace tempora
