#pragma once
#include <memory>

#include "alerts/AlertKind.h"

namespace tempora {

class AlertMonitor;
class GameResults;
class TrainingLibrary;

// The pages of the main window, in the order of their buttons.
enum class PageId { LiveAlerts, Coaching, Charts, About };

// What the game loop reads from and tells the main window's pages. Options are
// asked at the moment of use, so a change made on a page during a game counts
// at once. The pages never call into the game loop.
class GamePages {
public:
    virtual ~GamePages() = default;

    // Reads the main window's controls into their members.
    virtual void ReadControls() = 0;

    // Live Alerts page.
    virtual bool ShowApm() = 0;
    virtual bool ShowTimer() = 0;
    virtual bool AlertsEnabled() = 0;
    // The settings of the kind's alert.
    virtual const AlertMonitor& Monitor(AlertKind kind) = 0;

    // Coaching page.
    virtual bool CoachingEnabled() = 0;
    virtual bool WaitForF9() = 0;
    virtual int AnnounceAhead() = 0;
    // Goals that name a supply fall due by it, `SupplyAhead()` before it.
    virtual bool PaceBySupply() = 0;
    virtual int SupplyAhead() = 0;
    // The next goals are drawn under the to-do line.
    virtual bool ShowNextGoals() = 0;
    virtual int SelectedFileIndex() = 0;
    virtual void ShowFileSelection(int index) = 0;
    virtual TrainingLibrary& Library() = 0;

    // Charts page: takes ownership, puts the results first, redraws.
    virtual void AddResults(std::unique_ptr<GameResults> results) = 0;

    // Main window: shows that page.
    virtual void SelectPage(PageId page) = 0;
};

}  // namespace tempora
