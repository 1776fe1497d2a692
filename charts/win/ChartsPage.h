#pragma once
#include <functional>
#include <memory>

#include "charts/ChartedResults.h"
#include "charts/ResultsChartRenderer.h"
#include "charts/win/ChartScrollBars.h"
#include "review/ReplayWatches.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class EventLog;
class Profile;

// The Charts page: the results of coached games drawn as timelines, newest
// first, on black above a skinned strip of buttons. A child dialog of the
// main window, shown when its page button is selected. It owns the results
// it charts; the newest is charted again at the next start ("LASTFILE").
class CChartsPage : public CSkinDialog {
public:
    explicit CChartsPage(Profile& profile);

    const ChartedResults& Results() const { return results_; }
    // The results of a game just played, or of a file added: charted first,
    // both scroll bars back at their start.
    void AddResults(std::unique_ptr<GameResults> results);
    // Looks for a coached game's replay once a second (a timer of the page,
    // outside the game loop), says in `log` what it finds, and keeps the
    // game's replay beside its results, which are then charted with their
    // played row. A game without confirmations gets its results only then:
    // they are charted, and `showPage` brings the page to the front. Such a
    // game waits in a note beside its results until it is finished; the
    // games left waiting are looked for after it, in the game's folder.
    void WatchForReplay(const review::ReplayWatchRequest& request, EventLog& log, std::function<void()> showPage);
    // At Tempora's start: the games left waiting are looked for in the
    // Replay folder set (`replayFolder` asks it; empty: the folder each was
    // looked for in), and again once a folder that did not exist is set or made.
    void ResumeWaitingGames(std::function<std::string()> replayFolder, EventLog& log, std::function<void()> showPage);
    // A new game's start ends the look; a game left waiting says so.
    void EndReplayWatch();

    void OnShown() override;

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    bool OnPaint() override;
    bool OnTimer(UINT_PTR timerId) override;
    void OnSize(int width, int height) override;
    void OnDestroy() override;

private:
    void AddResultsFile();
    void Clear();
    // The blocks laid out, scroll ranges and chart for the results and the
    // size there are now.
    void ShowChartAnew();
    // Scroll ranges for the blocks as laid out and the page's size, both
    // bars back at their start.
    void SetScrollRanges();
    void EraseChartBackground(HDC dc);
    void LayOut(int width, int height);

    Profile& profile_;
    ChartedResults results_;
    ResultsSheet sheet_;  // where the results' blocks go, laid out again at each change
    ResultsChartRenderer renderer_;
    ChartScrollBars bars_;
    RECT chart_{};  // the client area less the strip; empty until the first size change
    RECT strip_{};  // the bottom 32 pixels, where the buttons sit
    void StartWatchTimer(std::function<void()> showPage);
    void LogLines(const std::vector<std::string>& lines);

    review::ReplayWatches watches_;
    EventLog* log_ = nullptr;
    std::function<void()> showPage_;
    std::function<std::string()> replayFolder_;  // the Replay folder set, for the games waiting for it
};

}  // namespace tempora
