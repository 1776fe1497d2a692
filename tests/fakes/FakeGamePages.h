#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "alerts/AlertMonitor.h"
#include "coaching/GameResults.h"
#include "coaching/TrainingLibrary.h"
#include "fakes/MessageSinks.h"
#include "gamelink/GamePages.h"
#include "platform/MemoryProfile.h"

namespace tempora {

// The main window's pages as the game loop sees them: plain option fields,
// the six monitors made from a profile, a training library, and a record of
// what the loop told them.
class FakeGamePages : public GamePages {
public:
    explicit FakeGamePages(Profile& profile) : monitors(LoadAlertMonitors(profile)), library(messages) {}

    void ReadControls() override { ++controlReads; }
    bool ShowApm() override { return showApm; }
    bool ShowTimer() override { return showTimer; }
    bool AlertsEnabled() override { return alertsEnabled; }
    const AlertMonitor& Monitor(AlertKind kind) override { return monitors[static_cast<std::size_t>(kind)]; }
    bool CoachingEnabled() override { return coachingEnabled; }
    bool WaitForF9() override { return waitForF9; }
    int AnnounceAhead() override { return announceAhead; }
    bool PaceBySupply() override { return paceBySupply; }
    int SupplyAhead() override { return supplyAhead; }
    bool ShowNextGoals() override { return showNextGoals; }
    int SelectedFileIndex() override { return selectedIndex; }
    void ShowFileSelection(int index) override { shownSelections.push_back(index); }
    TrainingLibrary& Library() override { return library; }
    void AddResults(std::unique_ptr<GameResults> results) override { charted.push_back(std::move(results)); }
    void SelectPage(PageId page) override { selectedPage = page; }

    bool showApm = true;
    bool showTimer = true;
    bool alertsEnabled = true;
    bool coachingEnabled = true;
    bool waitForF9 = true;
    int announceAhead = 5;
    // Off unlike the page's defaults: a test coaches by the clock and draws
    // no next-goals line unless it turns them on.
    bool paceBySupply = false;
    int supplyAhead = 1;
    bool showNextGoals = false;
    int selectedIndex = 0;

    std::vector<AlertMonitor> monitors;
    RecordingMessages messages;  // what the library told the user
    TrainingLibrary library;
    int controlReads = 0;
    std::vector<int> shownSelections;
    std::vector<std::unique_ptr<GameResults>> charted;
    std::optional<PageId> selectedPage;  // none until the loop shows a page
};

}  // namespace tempora
