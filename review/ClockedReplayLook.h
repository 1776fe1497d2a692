#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "replay/Replay.h"
#include "review/NewReplayLook.h"

namespace tempora::review {

// Looks for a clocked game's replay while its clock runs, once a second, in
// the replay folder and its subfolders, as NewReplayLook looks: the game
// writes it as the game ends (a later version writes LastReplay.rep and a
// dated copy of it: the first found of the two is the game's, the other is
// the same game). A file of another game, or a damaged one, is left alone
// with a line for the event log. Files written up to ten minutes before the
// start key are judged too, so that the game before's replay gets its line.
class ClockedReplayLook {
public:
    static constexpr std::int64_t kLookBackMs = 10 * 60 * 1000;

    ClockedReplayLook(const std::string& folder, std::filesystem::file_time_type keyTime);

    struct Outcome {
        bool found = false;
        std::string path;
        replay::Replay replay;              // with its commands
        std::int64_t writtenAfterKeyMs = 0;  // when the file was written, after the start key
        std::vector<std::string> log;
        bool folderMissing = false;
    };
    // One look. `sinceKeyMs`: milliseconds since the start key by the tick
    // count; `clockMs`: what the clock counted by now (its CountedMs); `now`:
    // the file system's time now.
    Outcome Look(std::int64_t sinceKeyMs, std::int64_t clockMs, std::filesystem::file_time_type now);

private:
    NewReplayLook look_;
};

// The replay folder of a later version of the game when the player chose
// none: the folder "<Documents>\<game's folder>\Maps\Replays" that holds a
// LastReplay.rep (the newest when several do), else the only such folder
// (before the first game); empty when there is none.
std::string LaterVersionReplayFolder(const std::string& documentsFolder);

}  // namespace tempora::review
