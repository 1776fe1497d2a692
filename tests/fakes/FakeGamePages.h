#pragma once
#include <memory>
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
// what the loop told them. Its training list behaves as the Coaching page's
// does: showing the file in use selects its row, and the list reports that
// selection as it reports a click.
class FakeGamePages : public GamePages {
public:
    explicit FakeGamePages(Profile& profile) : monitors(LoadAlertMonitors(profile)), library(messages) {}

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
    TrainingLibrary& Library() override { return library; }
    void ShowCurrentFile() override {
        shownRows.push_back(library.currentFile);
        SelectRow(library.currentFile);
    }
    void AddResults(std::unique_ptr<GameResults> results) override { charted.push_back(std::move(results)); }
    std::string ReplayFolder() override { return replayFolder; }
    void ShowGameReplayFolder(const std::string& folder) override { gameReplayFolder = folder; }
    void WatchForReplay(const review::ReplayWatchRequest& request) override { replayWatches.push_back(request); }
    void EndReplayWatch() override { ++replayWatchesEnded; }
    ClockLinkSettings ClockLink() override { return clockLink; }
    void KeepStartDelay(int ms) override { clockLink.AddDelay(ms); }
    void ShowLinkStatus(const std::string& text) override {
        if (linkStatus.empty() || linkStatus.back() != text) linkStatus.push_back(text);
    }
    void ShowLaterVersionReplayFolder(const std::string& folder) override { laterVersionReplayFolder = folder; }
    void ShowClockedGame(bool clocked) override { clockedGameShown.push_back(clocked); }

    // The user clicks a row of the training list.
    void ClickRow(int row) { SelectRow(row); }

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

    std::vector<AlertMonitor> monitors;
    RecordingMessages messages;  // what the library told the user
    TrainingLibrary library;
    std::vector<int> shownRows;          // the rows ShowCurrentFile selected
    int selectedRow = -1;                // the training list's selection
    int rowReportsThatMovedTheFile = 0;  // list reports that changed the library's file
    std::vector<std::unique_ptr<GameResults>> charted;
    std::string replayFolder;                             // "Replay folder"; empty for the game's own
    std::string gameReplayFolder;                         // the game's own, as the link found it
    std::vector<review::ReplayWatchRequest> replayWatches;  // what the loop asked to be looked for
    int replayWatchesEnded = 0;
    ClockLinkSettings clockLink;          // the "Game link" part, as the page keeps it
    std::vector<std::string> linkStatus;  // the link status lines shown, each change once
    std::string laterVersionReplayFolder;
    std::vector<bool> clockedGameShown;  // each start and end of a clocked game told to the pages

private:
    // The list selects the row and reports it, and the page hands the report
    // to the library as the Coaching page does.
    void SelectRow(int row) {
        selectedRow = row;
        if (library.PickFile(row)) ++rowReportsThatMovedTheFile;
    }
};

}  // namespace tempora
