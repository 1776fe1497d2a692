#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "review/ReplayWatch.h"

namespace tempora::review {

// The coached games whose replays are looked for, one at a time: the game
// just ended first (the game writes over its last replay with the next one),
// then the games left waiting by an earlier run, oldest first. A game whose
// results wait for its replay keeps a note on disk (WaitNote.h) until it is
// finished or given up, so none is forgotten.
class ReplayWatches {
public:
    // A game just ended: its note is written and it is looked for first. The
    // lines for the event log (a note that cannot be written).
    std::vector<std::string> Watch(const ReplayWatchRequest& request);

    // The games waiting in `resultsFolder`'s notes are looked for after those
    // watched, in `replayFolder` when it is given (the folder set since),
    // else in the folder each note names. A game already watched is not
    // taken twice; a damaged note is left alone with a line for the log.
    std::vector<std::string> Resume(const std::string& resultsFolder, const std::string& replayFolder);

    struct Outcome {
        std::string resultsPath;                  // of the game looked for
        std::string kept;                         // its replay kept beside its results, when found
        std::unique_ptr<GameResults> newResults;  // results just written, to be charted
        std::vector<std::string> log;
    };
    // One look for the game in turn; when it ends, the next is looked for.
    Outcome Look(std::uint32_t nowTick);

    bool Watching() const { return !queue_.empty(); }

    // A game whose Replay folder did not exist waits for it to be set or
    // made: true once `replayFolder`, the folder now in use, exists (the
    // caller then resumes the waiting games in it).
    bool FolderNowThere(const std::string& replayFolder) const;
    bool WaitsForFolder() const { return folderMissed_; }

    // Stops looking, as Tempora closes or a new game starts: a game whose
    // results wait keeps its note and gets a line that says so.
    enum class WatchEnd { Closing, NewGame };
    std::vector<std::string> End(WatchEnd why);

private:
    struct Watched {
        ReplayWatchRequest request;
        std::unique_ptr<ReplayWatch> watch;  // made when its turn comes
    };
    bool Holds(const std::string& resultsPath) const;
    std::deque<Watched> queue_;
    bool folderMissed_ = false;  // a game waits for its Replay folder
};

}  // namespace tempora::review
