#pragma once
#include <string>
#include <vector>

#include "review/ReplayWatch.h"

namespace tempora::review {

// A game whose results wait for its replay is kept on disk, in a small note
// beside where its results go ("Demo-261215-2104.wait"), from the game's end
// until its replay is found: closing Tempora, a new game or a Replay folder
// that does not exist then loses nothing, and the game is looked for again
// when Tempora starts next or the folder is set. The note holds the watch's
// details and the held results, in the words of a results file.
std::string WaitNotePath(const std::string& resultsPath);

// Writes the note of a game with held results; false with `error` saying why.
bool WriteWaitNote(const ReplayWatchRequest& request, std::string& error);

// Reads a note back into the request that finishes its game; false with `why`
// saying what is wrong with a damaged note (which is then left as it is).
bool ReadWaitNote(const std::string& path, ReplayWatchRequest& request, std::string& why);

// Removes a game's note once the game is finished or given up.
void RemoveWaitNote(const std::string& resultsPath);

// The notes in a results folder, by name (so the oldest game first).
std::vector<std::string> WaitNotesIn(const std::string& resultsFolder);

}  // namespace tempora::review
