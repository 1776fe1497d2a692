#pragma once
#include <string>

namespace tempora::replay {

// What a player reads when the reader refuses a replay: the plain words
// first, the reader's detail after. A file whose first section (the replay's
// identification) is not that of a replay "is not a replay of the game.";
// any other fault makes it "damaged or incomplete (section 3, chunk 2: ...)".
// `name` is the file as the player knows it (its name, or the path typed).
std::string ReplayRefusal(const std::string& name, const std::string& readerError);

}  // namespace tempora::replay
