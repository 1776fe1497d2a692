#pragma once
#include <memory>

#include "alerts/AlertKind.h"
#include "coaching/ClockLinkSettings.h"
#include "review/ReplayWatch.h"

namespace tempora {

class AlertMonitor;
class GameResults;
class TrainingLibrary;

// What the game loop reads from and tells the main window's pages. Options are
// asked at the moment of use, so a change made on a page during a game counts
// at once. The pages never call into the game loop.
class GamePages {
public:
    virtual ~GamePages() = default;

    // Live Alerts page.
    virtual bool ShowApm() = 0;
    virtual bool ShowTimer() = 0;
    virtual bool AlertsEnabled() = 0;
    // The settings of the kind's alert.
    virtual const AlertMonitor& Monitor(AlertKind kind) = 0;
    // A game coached by the clock began (true) or ended (false): the alerts
    // that need the game's memory are off in it.
    virtual void ShowClockedGame(bool clocked) = 0;

    // Coaching page.
    virtual bool CoachingEnabled() = 0;
    virtual bool WaitForF9() = 0;
    // Read when a game starts; the game keeps it to its end.
    virtual int AnnounceAhead() = 0;
    // Goals that name a supply fall due by it, `SupplyAhead()` before it.
    virtual bool PaceBySupply() = 0;
    virtual int SupplyAhead() = 0;
    // The next goals are drawn under the to-do line.
    virtual bool ShowNextGoals() = 0;
    // The training files; its current file is the one record of the file in use.
    virtual TrainingLibrary& Library() = 0;
    // The loop changed the library's file in use (F6): the pages show it.
    virtual void ShowCurrentFile() = 0;

    // The results of a coached game go to the charts, which are shown: takes
    // ownership, puts the results first, redraws.
    virtual void AddResults(std::unique_ptr<GameResults> results) = 0;
    // The replay folder the player chose ("Replay folder"); empty for the game's own.
    virtual std::string ReplayFolder() = 0;
    // The game's own replay folder, found when the link attaches to the game.
    virtual void ShowGameReplayFolder(const std::string& folder) = 0;
    // A coached game's results were written: its replay is looked for, outside
    // the game loop; a new game's start ends the look (EndReplayWatch).
    virtual void WatchForReplay(const review::ReplayWatchRequest& request) = 0;
    virtual void EndReplayWatch() = 0;

    // The Coaching page's "Game link" part.
    virtual ClockLinkSettings ClockLink() = 0;
    // A start key's delay learnt from a clocked game's replay: kept for the next games.
    virtual void KeepStartDelay(int ms) = 0;
    // Which link is in use and why, in plain words (and anything the player
    // must know of it, such as an overlay the game's full screen hides).
    virtual void ShowLinkStatus(const std::string& text) = 0;
    // The replay folder a later version of the game uses, shown greyed as the
    // folder in use when the player chose none.
    virtual void ShowLaterVersionReplayFolder(const std::string& folder) = 0;
};

}  // namespace tempora
