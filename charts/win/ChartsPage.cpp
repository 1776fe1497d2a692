/*
 * Charts a list of game results and looks for the replays that belong to them. Changes to the list
 * are followed by ShowChartAnew, which measures the blocks into `sheet_`; the scroll ranges and
 * the painting both read that sheet, so it has to match the list. A timer drives the replay
 * search: WatchForReplay and ResumeWaitingGames start it, OnTimer passes on what a look finds, and
 * it stops when no game is looked for or waiting, when a new game starts, or when the page closes.
 */
#include "charts/win/ChartsPage.h"

#include <algorithm>

#include "base/Folders.h"
#include "base/ProgramName.h"
#include "charts/ChartSheets.h"
#include "charts/win/ChartPaint.h"
#include "charts/win/GdiCanvas.h"
#include "platform/EventLog.h"
#include "platform/Profile.h"
#include "ui/win32/OpenFileDialog.h"
#include "res/resource.h"

namespace tempora {
namespace {

// Once a second after a coached game, until its replay is found.
constexpr UINT_PTR kReplayWatchTimer = 1;

const char* const kResultsFilter = "Results (*.res)|*.res|All Files (*.*)|*.*||";

}  // namespace

CChartsPage::CChartsPage(Profile& profile) : CSkinDialog(IDD_CHARTS_PAGE, nullptr), profile_(profile) {
    SetToolTipOffset(IDS_CHARTS_TIPS);
}

bool CChartsPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    // The bars need their window before ShowChartAnew sets their ranges.
    bars_.Attach(Handle());
    RECT client{};
    GetClientRect(Handle(), &client);
    LayOut(client.right, client.bottom);
    results_.RestoreLast(profile_);
    ShowChartAnew();
    return true;
}

void CChartsPage::AddResults(std::unique_ptr<GameResults> results) {
    results_.AddFirst(std::move(results));
    ShowChartAnew();
}

void CChartsPage::WatchForReplay(const review::ReplayWatchRequest& request, EventLog& log,
                                 std::function<void()> showPage) {
    // Only the address is kept, and later ticks and OnDestroy still write to it, so the log has to
    // outlive the page's window.
    log_ = &log;
    LogLines(watches_.Watch(request));
    LogLines(watches_.Resume(DataFolder("results", false), request.folder));
    StartWatchTimer(std::move(showPage));
}

void CChartsPage::ResumeWaitingGames(std::function<std::string()> replayFolder, EventLog& log,
                                     std::function<void()> showPage) {
    log_ = &log;
    // Kept as a function, not as a path, so that each idle tick asks for the folder anew and a
    // changed setting counts without a restart.
    replayFolder_ = std::move(replayFolder);
    LogLines(watches_.Resume(DataFolder("results", false), replayFolder_()));
    StartWatchTimer(std::move(showPage));
}

void CChartsPage::StartWatchTimer(std::function<void()> showPage) {
    showPage_ = std::move(showPage);
    // Setting a timer with the same id replaces the running one, so starting twice still leaves
    // one timer.
    SetTimer(Handle(), kReplayWatchTimer, review::ReplayWatch::kLookMs, nullptr);
}

void CChartsPage::LogLines(const std::vector<std::string>& lines) {
    // There is no log until a watch is first started, yet EndReplayWatch and OnDestroy may come
    // before that.
    if (!log_) return;
    for (const std::string& line : lines) log_->Log(line);
}

void CChartsPage::EndReplayWatch() {
    // The games still waiting are not looked for either until one of the two starting methods runs
    // again.
    KillTimer(Handle(), kReplayWatchTimer);
    LogLines(watches_.End(review::ReplayWatches::WatchEnd::NewGame));
}

bool CChartsPage::OnTimer(UINT_PTR timerId) {
    if (timerId != kReplayWatchTimer) return false;
    // Nothing looked for: the games waiting for their Replay folder are
    // looked for once it is there; the timer runs while they wait.
    if (!watches_.Watching()) {
        // WatchForReplay starts the timer without setting this function, and calling an empty
        // std::function throws.
        const std::string folder = replayFolder_ ? replayFolder_() : std::string();
        // After a Resume the timer keeps running, and the next tick makes the first look if a game
        // is then being watched.
        if (watches_.FolderNowThere(folder))
            LogLines(watches_.Resume(DataFolder("results", false), folder));
        else if (!watches_.WaitsForFolder())
            KillTimer(Handle(), kReplayWatchTimer);
        return true;
    }
    review::ReplayWatches::Outcome outcome = watches_.Look(GetTickCount());
    LogLines(outcome.log);
    if (outcome.newResults) {
        AddResults(std::move(outcome.newResults));
        // Called without a test, so whoever starts a watch has to pass a function that can be
        // called.
        showPage_();
    } else if (!outcome.kept.empty()) {
        // Here no new results came, only a replay kept for existing ones: their review and the
        // chart are renewed, and the page is not brought to the front.
        results_.ReviewAgain(outcome.resultsPath);
        ShowChartAnew();
    }
    return true;
}

void CChartsPage::OnShown() { SetFocus(Item(IDC_ADD_RESULTS)); }

void CChartsPage::ShowChartAnew() {
    // Without a window there is no DC to measure text with. Results added that early stay in the
    // list, and OnInitDialog lays them out.
    if (!Handle()) return;
    HDC dc = GetDC(Handle());
    {
        // The inner scope ends the canvas before its DC is released.
        GdiCanvas canvas(dc);
        sheet_ = results_.Sheet(GoalTextMeasure(canvas), LabelMeasure(canvas));
    }
    ReleaseDC(Handle(), dc);
    SetScrollRanges();
}

void CChartsPage::SetScrollRanges() {
    RECT client{};
    GetClientRect(Handle(), &client);
    bars_.SetRanges(ResultsScrollRanges(sheet_, client.right, client.bottom), true);
    Invalidate(true);
}

bool CChartsPage::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return CSkinDialog::OnCommand(id, code);
    switch (id) {
    case IDC_ADD_RESULTS: AddResultsFile(); return true;
    case IDC_CLEAR_CHARTS: Clear(); return true;
    }
    return CSkinDialog::OnCommand(id, code);
}

void CChartsPage::AddResultsFile() {
    std::string path;
    // Cancelling the file dialog leaves the chart and the profile as they were.
    if (!AskFileToOpen(Handle(), kResultsFilter, "res", AddResultsFolder(profile_), path)) return;
    // This comes before the load, so a file that then cannot be charted is remembered as well.
    RememberAddedFile(profile_, path);
    const HCURSOR previous = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    std::string whyNot;
    const bool added = results_.AddFile(path, &whyNot);
    // The normal cursor is back before the message box can open.
    SetCursor(previous);
    // A file that fails to load, or holds fewer than two build orders, is
    // not charted: the chart stays as it was and the user is told why.
    if (added)
        ShowChartAnew();
    else
        MessageBoxA(Handle(), CannotChartText(path, whyNot).c_str(), kProgramName, MB_OK | MB_ICONWARNING);
}

void CChartsPage::Clear() {
    results_.Clear();
    ShowChartAnew();
}

void CChartsPage::LayOut(int width, int height) {
    chart_ = {0, 0, width, height - kButtonStripHeight};
    strip_ = {0, height - kButtonStripHeight, width, height};
    // At 0, 120 and 250 pixels, unless the dialog font makes a button wider
    // than that leaves room for: then each keeps 4 pixels after the one before.
    constexpr int kGap = 4;
    const auto widthOf = [this](int id) {
        const RECT rect = ItemRect(id);
        return static_cast<int>(rect.right - rect.left);
    };
    // Buttons 100 pixels wide leave the positions at 120 and 250. At 130 wide, the second button
    // moves to 134 and the hint to 134 + 130 + 8 = 272.
    const int clearX = std::max(120, widthOf(IDC_ADD_RESULTS) + kGap);
    MoveItem(IDC_ADD_RESULTS, 0, height - 26);
    MoveItem(IDC_CLEAR_CHARTS, clearX, height - 26);
    MoveItem(IDC_WHEEL_HINT, std::max(250, clearX + widthOf(IDC_CLEAR_CHARTS) + 2 * kGap), height - 22);
}

bool CChartsPage::OnPaint() {
    // The strip is excluded because blocks taller than the chart area would otherwise be drawn
    // across it.
    PaintChart(Handle(), bars_, &strip_, [&](Canvas& canvas, const Rect& visible) {
        DrawResultsBlocks(canvas, renderer_, results_.All(), sheet_,
                          {chart_.left, chart_.top, chart_.right, chart_.bottom}, visible, results_.Reviews());
    });
    return true;
}

void CChartsPage::OnSize(int width, int height) {
    // Sizes come before the controls exist; the layout waits for them.
    if (!Item(IDC_ADD_RESULTS)) return;
    LayOut(width, height);
    // The blocks' layout does not depend on the page's size.
    SetScrollRanges();
}

void CChartsPage::OnDestroy() {
    // The timer goes first, so that no further look starts while the page is being taken down.
    KillTimer(Handle(), kReplayWatchTimer);
    LogLines(watches_.End(review::ReplayWatches::WatchEnd::Closing));
    CSkinDialog::OnDestroy();
    // This needs only the list and the profile, so it can follow the base class's teardown.
    results_.RememberNewest(profile_);
}

void CChartsPage::EraseChartBackground(HDC dc) {
    // The skinned background first, so that the strip keeps the skin's look.
    EraseBackground(dc);
    // `chart_` is in client coordinates and does not scroll. The stock brush belongs to the system
    // and is not deleted.
    FillRect(dc, &chart_, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

INT_PTR CChartsPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    INT_PTR result = FALSE;
    // The strip is passed as the part to keep, since the buttons stay in place while the chart
    // moves.
    if (bars_.OnScrollMessage(message, wParam, &strip_, result)) return result;
    if (message == WM_ERASEBKGND) {
        EraseChartBackground(reinterpret_cast<HDC>(wParam));
        // TRUE tells Windows that the background is already erased.
        return SetResult(TRUE);
    }
    return CSkinDialog::OnMessage(message, wParam, lParam);
}

}  // namespace tempora
