#pragma once
#include <string>

namespace tempora {

// What the Coaching page's "Replay folder" field says of what is typed in it:
// nothing for an empty field (the game's own folder is used) or a folder that
// exists; else a sentence naming the field, as the number fields' are, for
// the field's red text and the box shown when it is left.
std::string ReplayFolderRefusal(const std::string& typed);

// The line under the field that says in words which folder a game's replay
// is looked for in: the one typed, else the game's own (`gamesOwn`, empty
// until the game is found); none while the one typed does not exist, as then
// a game is not reviewed. The folder comes last, so that a line too long for
// the page can lose the middle of the path and keep its words.
std::string ReplayFolderInUseLine(const std::string& typed, const std::string& gamesOwn);

}  // namespace tempora
