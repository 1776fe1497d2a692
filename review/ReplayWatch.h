#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "coaching/HeldResults.h"
#include "replay/Replay.h"
#include "review/GameReplayMatch.h"
#include "review/NewReplayLook.h"

namespace tempora::review {

// What a watch needs of a coached game whose results were written.
struct ReplayWatchRequest {
    CoachedGame game;
    std::string folder;  // the replay folder
    std::filesystem::file_time_type gameStart;
    std::string resultsPath;
    // A game without confirmations: its results, written once its replay is found.
    std::shared_ptr<HeldResults> held;
};

// Looks for a coached game's replay after the game: once a second (the
// caller's timer, outside the game loop), for up to three minutes, in the
// replay folder and its subfolders, among the *.rep files written since the
// game started (NewReplayLook: a file still written is tried again, a look
// costs a few milliseconds whatever the folder holds). A damaged file or
// another game's is left alone, with a line for the event log that says why,
// until its size or write time changes.
class ReplayWatch {
public:
    static constexpr std::uint32_t kLookMs = 1000;
    static constexpr std::uint32_t kLongestMs = 3 * 60 * 1000;

    ReplayWatch(const CoachedGame& game, const std::string& folder, std::filesystem::file_time_type gameStart,
                std::uint32_t startTick);
    ReplayWatch(const ReplayWatchRequest& request, std::uint32_t startTick)
        : ReplayWatch(request.game, request.folder, request.gameStart, startTick) {}

    struct Outcome {
        bool finished = false;   // nothing more to look for
        bool folderMissing = false;  // finished because the replay folder does not exist
        std::string found;       // the game's replay, when found
        replay::Player player;   // the player coached, in it
        std::vector<std::string> log;
    };
    // One look at `nowTick` (milliseconds of the tick count).
    Outcome Look(std::uint32_t nowTick);

private:
    CoachedGame game_;
    std::string folder_;
    std::uint32_t startTick_;
    NewReplayLook look_;
};

// Copies the replay found into the results folder beside the results file,
// under its name with ".rep" ("Demo-261215-1503.rep"), or " (2)" and so on
// beside a file of that name: never over a file, and the game's own file
// stays. The copy's path, or empty with `error` saying why.
std::string KeepReplayBeside(const std::string& replayPath, const std::string& resultsPath, std::string& error);

// What follows the finding of a coached game's replay: results held back are
// written first (a replay is never kept beside results that are not there),
// then the replay is kept beside them. `log` gets what happened.
struct FoundReplay {
    std::string kept;                         // the copy beside the results; empty when not kept
    std::unique_ptr<GameResults> newResults;  // the results just written, to be charted
    std::vector<std::string> log;
};
FoundReplay TakeFoundReplay(const std::string& replayPath, const ReplayWatchRequest& request);

// The game's replay folder when the player has chosen none: "maps\replays"
// in the folder of the game's executable; empty when that is not known.
std::string DefaultReplayFolder(const std::string& gameExecutable);

// The replay kept beside a results file, when there is one (its name with ".rep").
std::string ReplayBeside(const std::string& resultsPath);

}  // namespace tempora::review
