#include "replaylibrary/win/ReplaysPage.h"

#include <algorithm>
#include <commctrl.h>

#include "base/CodePageText.h"
#include "base/Folders.h"
#include "base/ProgramName.h"
#include "replay/OpeningRules.h"
#include "replaylibrary/GameListColumns.h"
#include "replaylibrary/ReplaysPageLayout.h"
#include "replaylibrary/TrainingFolderDoor.h"
#include "res/resource.h"
#include "skin/win/SkinList.h"
#include "ui/win32/FolderBrowser.h"

namespace tempora {
namespace {

constexpr UINT_PTR kIndexTimer = 1;
// A slice of a few replays (about 2 ms each) between the window's messages.
constexpr size_t kReplaysPerSlice = 4;
constexpr UINT kSliceMilliseconds = 10;
// The games' columns before they are fitted to their texts.
constexpr int kNarrowestColumn = replaylibrary::kNarrowestShrunkColumn;

void AddChoice(HWND combo, const std::string& text) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.empty() ? "(any)" : text.c_str()));
}

// The choice of a list of choices whose first is "(any)": "" for that.
std::string ChosenText(HWND combo) {
    const LRESULT index = SendMessageA(combo, CB_GETCURSEL, 0, 0);
    if (index <= 0) return std::string();
    std::string text(static_cast<size_t>(SendMessageA(combo, CB_GETLBTEXTLEN, index, 0)) + 1, '\0');
    SendMessageA(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&text[0]));
    text.resize(text.size() - 1);
    return text;
}

// The library keeps names as UTF-8; the page's controls show the system's
// code page (a character it lacks shows as "?").
std::string Shown(const std::string& utf8) {
    const int wide = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    if (wide <= 0) return utf8;
    std::wstring text(static_cast<size_t>(wide), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &text[0], wide);
    const int bytes = WideCharToMultiByte(CP_ACP, 0, text.data(), wide, nullptr, 0, "?", nullptr);
    std::string shown(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), wide, &shown[0], bytes, "?", nullptr);
    return shown;
}

}  // namespace

CReplaysPage::CReplaysPage(Profile& profile, const std::string& libraryPath,
                           replaylibrary::TrainingFolderDoor& training)
    : CSkinDialog(IDD_REPLAYS_PAGE, nullptr), model_(profile, libraryPath), training_(training) {
    SetToolTipOffset(IDS_REPLAYS_TIPS);
}

bool CReplaysPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    SetUpControls();
    FillFolderList();
    return true;
}

void CReplaysPage::SetUpControls() {
    games_.Attach(Item(IDC_GAME_LIST));
    openings_.Attach(Item(IDC_OPENING_LIST));
    steps_.Attach(Item(IDC_OPENING_STEPS));
    StyleSkinList(games_);
    StyleSkinList(openings_);
    StyleSkinList(steps_);
    FillGames();  // the columns, before any game is listed
    openings_.AddColumn("Opening", 142);
    openings_.AddColumn("Games", 58, LVCFMT_RIGHT);
    openings_.AddColumn("Share", 50, LVCFMT_RIGHT);
    openings_.AddColumn("Median time and supply of each step", 600);
    steps_.AddColumn("Step", 150);
    steps_.AddColumn("Median", 62, LVCFMT_RIGHT);
    steps_.AddColumn("Middle half", 84, LVCFMT_RIGHT);
    steps_.AddColumn("Supply", 60, LVCFMT_RIGHT);
    steps_.AddColumn("Games", 56, LVCFMT_RIGHT);
    // The page's own size: the lists start where the dialog puts them, the
    // buttons keep their distance from the bottom.
    RECT client{};
    GetClientRect(Handle(), &client);
    const RECT games = ItemRect(IDC_GAME_LIST);
    listsTop_ = games.top;
    margin_ = games.left;
    buttonsHeight_ = client.bottom - ItemRect(IDC_IMPORT_GAME).top;
    smallest_ = {client.right, client.bottom};
    for (const std::string& matchup : replaylibrary::MatchupChoices()) AddChoice(Item(IDC_MATCHUP_FILTER), matchup);
    AddChoice(Item(IDC_OPENING_FILTER), std::string());
    for (const replay::OpeningRule& rule : replay::OpeningRules())
        AddChoice(Item(IDC_OPENING_FILTER), rule.name);
    SendMessageA(Item(IDC_MATCHUP_FILTER), CB_SETCURSEL, 0, 0);
    SendMessageA(Item(IDC_OPENING_FILTER), CB_SETCURSEL, 0, 0);
    SendMessageA(Item(IDC_INDEX_PROGRESS), PBM_SETRANGE32, 0, 100);
    EnableRowButtons();
}

// The library is opened when first wanted, so that a program that never
// shows the page makes no library; a file it cannot use is named on the page.
void CReplaysPage::OnShown() {
    if (!opened_) {
        opened_ = true;
        if (model_.Open()) FillLists();
        SetItemText(IDC_INDEX_STATUS, model_.Status());
    }
    SetFocus(Item(model_.Folders().empty() ? IDC_ADD_REPLAY_FOLDER : IDC_GAME_LIST));
}

void CReplaysPage::FillFolderList() {
    const HWND list = Item(IDC_REPLAY_FOLDERS);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    for (const std::string& folder : model_.Folders())
        SendMessageA(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(folder.c_str()));
}

void CReplaysPage::AddFolder() {
    const std::vector<std::string>& folders = model_.Folders();
    const std::string start = folders.empty() ? ProgramFolder() : folders.back();
    std::string chosen;
    if (!BrowseForFolder(GetAncestor(Handle(), GA_ROOT), "Select a folder of replays", start, chosen)) return;
    model_.AddFolder(chosen);
    FillFolderList();
    StartIndexing();
}

void CReplaysPage::StartIndexing() {
    if (!model_.Indexing()) return;
    EnableItem(IDC_ADD_REPLAY_FOLDER, false);
    EnableItem(IDC_REFRESH_REPLAYS, false);
    SendMessageA(Item(IDC_INDEX_PROGRESS), PBM_SETPOS, 0, 0);
    SetTimer(Handle(), kIndexTimer, kSliceMilliseconds, nullptr);
}

bool CReplaysPage::OnTimer(UINT_PTR timerId) {
    if (timerId != kIndexTimer) return false;
    if (!model_.IndexSlice(kReplaysPerSlice)) {
        KillTimer(Handle(), kIndexTimer);
        EnableItem(IDC_ADD_REPLAY_FOLDER, true);
        EnableItem(IDC_REFRESH_REPLAYS, true);
        FillLists();
    }
    ShowProgress();
    return true;
}

void CReplaysPage::ShowProgress() {
    SendMessageA(Item(IDC_INDEX_PROGRESS), PBM_SETPOS, static_cast<WPARAM>(model_.Percent()), 0);
    if (ItemText(IDC_INDEX_STATUS) != model_.Status()) SetItemText(IDC_INDEX_STATUS, model_.Status());
}

void CReplaysPage::ReadFilters() {
    model_.matchup = ChosenText(Item(IDC_MATCHUP_FILTER));
    model_.player = CodePageToUtf8(ItemText(IDC_PLAYER_FILTER), GetACP());
    model_.opening = ChosenText(Item(IDC_OPENING_FILTER));
}

void CReplaysPage::FillLists() {
    ReadFilters();
    gameRows_ = model_.Games();
    openingRows_ = model_.Openings();
    FillGames();
    openings_.Clear();
    for (const replaylibrary::OpeningRow& opening : openingRows_) {
        const int row = openings_.AddRow(opening.name);
        openings_.SetText(row, 1, opening.games);
        openings_.SetText(row, 2, opening.share);
        openings_.SetText(row, 3, opening.steps);
    }
    if (!gameRows_.empty()) games_.Select(0);
    if (!openingRows_.empty()) openings_.Select(0);
    FillSteps();
    // A page of the games: "1 to 500 of 100000 games" when more match.
    SetItemText(IDC_FOUND_COUNT, replaylibrary::GamesFoundText(model_.FirstShown(), gameRows_.size(),
                                                               model_.GamesFound(), openingRows_.size()));
    // A library that failed while asked says so where the indexing reports.
    SetItemText(IDC_INDEX_STATUS, model_.Status());
    EnableRowButtons();
}

// A column for each player of the largest game listed, each as wide as its
// widest text where the list has the room (FitGameColumns).
void CReplaysPage::FillGames() {
    games_.Clear();
    const size_t players = replaylibrary::PlayerColumns(gameRows_);
    if (players != playerColumns_) {
        // The date's column stays: the first column of a list cannot always go.
        while (ListView_DeleteColumn(games_.Handle(), 1)) {
        }
        const std::vector<std::string> headings = replaylibrary::GameHeadings(players);
        for (size_t column = playerColumns_ == 0 ? 0 : 1; column < headings.size(); ++column)
            games_.AddColumn(headings[column], kNarrowestColumn);
        playerColumns_ = players;
    }
    for (const replaylibrary::GameRow& game : gameRows_) {
        const std::vector<std::string> cells = replaylibrary::GameCells(game, players);
        const int row = games_.AddRow(cells[0]);
        for (size_t column = 1; column < cells.size(); ++column)
            games_.SetText(row, static_cast<int>(column), Shown(cells[column]));
    }
    gameCellsWidest_ = replaylibrary::WidestCells(gameRows_, players, GameCellMeasure());
    FitGameColumns();
}

replaylibrary::CellMeasure CReplaysPage::GameCellMeasure() const {
    const HWND list = games_.Handle();
    return [list](const std::string& text) {
        return static_cast<int>(SendMessageA(list, LVM_GETSTRINGWIDTHA, 0, reinterpret_cast<LPARAM>(Shown(text).c_str())));
    };
}

// The room is the list's inside less a vertical scroll bar, shown or not, so
// that the columns do not change when the bar comes.
void CReplaysPage::FitGameColumns() {
    RECT inside{};
    GetClientRect(games_.Handle(), &inside);
    const int room = inside.right - GetSystemMetrics(SM_CXVSCROLL);
    gameColumnWidths_ = replaylibrary::FitGameColumns(gameCellsWidest_, room);
    for (size_t column = 0; column < gameColumnWidths_.size(); ++column)
        ListView_SetColumnWidth(games_.Handle(), static_cast<int>(column), gameColumnWidths_[column]);
}

// The game under the mouse, when one of its cells is cut: its whole text.
std::string CReplaysPage::ToolTipNow(HWND control) {
    if (control != games_.Handle()) return std::string();
    const int row = GameUnderMouse();
    if (row < 0 || static_cast<size_t>(row) >= gameRows_.size()) return std::string();
    return Shown(replaylibrary::GameRowTip(gameRows_[static_cast<size_t>(row)], gameColumnWidths_, GameCellMeasure()));
}

int CReplaysPage::GameUnderMouse() const {
    LVHITTESTINFO hit{};
    GetCursorPos(&hit.pt);
    ScreenToClient(games_.Handle(), &hit.pt);
    return static_cast<int>(SendMessageA(games_.Handle(), LVM_HITTEST, 0, reinterpret_cast<LPARAM>(&hit)));
}

// The mouse moving onto another game has the tip asked for anew.
INT_PTR CReplaysPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SETCURSOR && reinterpret_cast<HWND>(wParam) == games_.Handle()) {
        const int row = GameUnderMouse();
        if (row != gameUnderMouse_) {
            gameUnderMouse_ = row;
            UpdateToolTip();
        }
    }
    return CSkinDialog::OnMessage(message, wParam, lParam);
}

void CReplaysPage::FillSteps() {
    steps_.Clear();
    const int row = openings_.Selected();
    if (row < 0 || static_cast<size_t>(row) >= openingRows_.size()) return;
    for (const replaylibrary::StepRow& step : openingRows_[static_cast<size_t>(row)].stepRows) {
        const int line = steps_.AddRow(step.step);
        steps_.SetText(line, 1, step.median);
        steps_.SetText(line, 2, step.middle);
        steps_.SetText(line, 3, step.supply);
        steps_.SetText(line, 4, step.games);
    }
}

// The lists take what the page has: the games above, the openings and the
// steps of the one selected below; the buttons stay at the bottom. The games'
// columns are fitted again to the list's new width.
void CReplaysPage::OnSize(int width, int height) {
    if (!Item(IDC_GAME_LIST) || smallest_.x == 0) return;
    width = std::max<int>(width, smallest_.x);
    height = std::max<int>(height, smallest_.y);
    const replaylibrary::ReplaysPageLayout layout =
        replaylibrary::LayOutReplaysPage(width, height, listsTop_, buttonsHeight_, margin_);
    const auto place = [this](int id, const Rect& rect) {
        SetWindowPos(Item(id), nullptr, rect.left, rect.top, rect.Width(), rect.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    };
    place(IDC_GAME_LIST, layout.games);
    place(IDC_OPENING_LIST, layout.openings);
    place(IDC_OPENING_STEPS, layout.steps);
    for (const int id : {IDC_IMPORT_GAME, IDC_MAKE_PLAN, IDC_FOUND_COUNT, IDC_NEWER_GAMES, IDC_OLDER_GAMES}) {
        const RECT rect = ItemRect(id);
        MoveItem(id, rect.left, layout.buttonsTop + (id == IDC_FOUND_COUNT ? 3 : 0));
    }
    FitGameColumns();
    InvalidateRect(Handle(), nullptr, TRUE);
}

void CReplaysPage::EnableRowButtons() {
    EnableItem(IDC_IMPORT_GAME, games_.Selected() >= 0);
    EnableItem(IDC_MAKE_PLAN, openings_.Selected() >= 0);
    EnableItem(IDC_NEWER_GAMES, model_.HasNewerGames());
    EnableItem(IDC_OLDER_GAMES, model_.HasOlderGames());
}

void CReplaysPage::ImportGame() {
    const int row = games_.Selected();
    if (row < 0 || static_cast<size_t>(row) >= gameRows_.size()) return;
    // The filter as typed, in the program's code page as the players' names are.
    training_.ImportReplay(gameRows_[static_cast<size_t>(row)].path, ItemText(IDC_PLAYER_FILTER));
}

void CReplaysPage::MakePlan() {
    const int row = openings_.Selected();
    if (row < 0 || static_cast<size_t>(row) >= openingRows_.size()) return;
    const replaylibrary::OpeningRow& opening = openingRows_[static_cast<size_t>(row)];
    std::string text, fileName, error;
    if (!model_.MakePlan(opening, text, fileName, error) || !training_.AddTrainingFile(fileName, text, error))
        Warn("Cannot make a plan of " + opening.name + ": " + error);
}

void CReplaysPage::Warn(const std::string& text) {
    MessageBoxA(GetAncestor(Handle(), GA_ROOT), text.c_str(), kProgramName, MB_OK | MB_ICONWARNING);
}

bool CReplaysPage::OnCommand(int id, int code) {
    switch (id) {
    case IDC_MATCHUP_FILTER:
    case IDC_OPENING_FILTER:
        if (code == CBN_SELCHANGE) FillLists();
        return code == CBN_SELCHANGE;
    case IDC_PLAYER_FILTER:
        if (code == EN_CHANGE) FillLists();
        return code == EN_CHANGE;
    }
    if (code != BN_CLICKED) return CSkinDialog::OnCommand(id, code);
    switch (id) {
    case IDC_ADD_REPLAY_FOLDER: AddFolder(); return true;
    case IDC_REFRESH_REPLAYS:
        model_.Refresh();
        StartIndexing();
        return true;
    case IDC_IMPORT_GAME: ImportGame(); return true;
    case IDC_MAKE_PLAN: MakePlan(); return true;
    case IDC_NEWER_GAMES:
        model_.ShowNewerGames();
        FillLists();
        return true;
    case IDC_OLDER_GAMES:
        model_.ShowOlderGames();
        FillLists();
        return true;
    }
    return CSkinDialog::OnCommand(id, code);
}

bool CReplaysPage::OnNotify(int id, NMHDR& header, LRESULT& /*result*/) {
    if ((id == IDC_GAME_LIST || id == IDC_OPENING_LIST) && header.code == LVN_ITEMCHANGED) {
        if (id == IDC_OPENING_LIST) FillSteps();
        EnableRowButtons();
        return true;
    }
    if (id == IDC_GAME_LIST && header.code == NM_DBLCLK) {
        ImportGame();
        return true;
    }
    return false;
}

void CReplaysPage::OnDestroy() {
    KillTimer(Handle(), kIndexTimer);
    CSkinDialog::OnDestroy();
}

}  // namespace tempora
