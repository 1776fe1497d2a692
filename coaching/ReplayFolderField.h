#pragma once
#include <string>

namespace tempora {

// What the Coaching page's "Replay folder" field says of what is typed in it:
// nothing for an empty field (the game's own folder is used) or a folder that
// exists; else a sentence naming the field, as the number fields' are, for
// the field's red text and the box shown when it is left.
std::string ReplayFolderRefusal(const std::string& typed);

}  // namespace tempora
