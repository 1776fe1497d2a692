#pragma once
#include <string>

namespace tempora::replay {

// The words a player reads wherever a replay is refused (the Replays page,
// the command line, the event log), decided here once. A file whose first
// section (the replay's identification) is not that of a replay is "not a
// replay of the game"; any other fault makes it "damaged or incomplete
// (section 3, chunk 2: ...)", the reader's detail after the plain words.

// The plain words with the detail: "not a replay of the game", "damaged or
// incomplete (section 3 ...)".
std::string RefusalWords(const std::string& readerError);

// One word for a count of refused files: "not a replay", "damaged".
std::string RefusalWord(const std::string& readerError);

// The refusal as a sentence: "notes.rep is not a replay of the game.",
// "x.rep is damaged or incomplete (...)". `name` is the file as the player
// knows it (its name, or the path typed).
std::string ReplayRefusal(const std::string& name, const std::string& readerError);

}  // namespace tempora::replay
