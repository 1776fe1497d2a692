#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "replaylibrary/FolderIndexer.h"

namespace tempora::replaylibrary {

// The reasons of a refused path that the replay reader does not give.
constexpr const char* kCannotRead = "cannot be read";
constexpr const char* kFolderGone = "the folder is not there";

// A count with its noun, one or many: "1 game", "3 games".
std::string Counted(int64_t count, const char* one, const char* many);

// What an indexing found, as a player counts it: the games (a game kept in
// two files is one), the files that are copies of another, and the files
// refused, each with a word ("5 games; 1 file is a copy of another; 2 files
// are not replays: damaged copy.rep (damaged), notes.rep (not a replay)"); a
// folder that is not there is said apart.
std::string IndexedText(int games, int copies, const std::vector<DamagedFile>& refused);

// One refused path in the words a player reads wherever a replay is refused:
// "C:\reps\notes.rep is not a replay of the game.", "... is damaged or
// incomplete (section 3 ...)", "... cannot be read."; a folder as "C:\x:
// the folder is not there."
std::string RefusalText(const DamagedFile& refused);

}  // namespace tempora::replaylibrary
