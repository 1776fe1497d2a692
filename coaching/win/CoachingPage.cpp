#include "coaching/win/CoachingPage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/Anchor.h"
#include "base/FileSystem.h"
#include "base/Folders.h"
#include "base/IntegerField.h"
#include "charts/win/BuildOrderViewDlg.h"
#include "coaching/EditorCommand.h"
#include "coaching/FileControls.h"
#include "coaching/RecordPaths.h"
#include "coaching/ReplayFolderField.h"
#include "coaching/TrainingFolders.h"
#include "coaching/win/ImportPlayersDlg.h"
#include "coaching/win/SimulationDlg.h"
#include "coaching/win/StrategyDlg.h"
#include "ui/win32/CueBanner.h"
#include "ui/win32/DataExchange.h"
#include "ui/win32/FolderBrowser.h"
#include "ui/win32/OpenFileDialog.h"
#include "ui/win32/WindowQueries.h"
#include "replay/ImportRequest.h"
#include "replay/OpeningModel.h"
#include "res/resource.h"
#include "skin/win/SkinList.h"

namespace tempora {

namespace {

// The training list's description column, at least; it takes the width the
// other columns leave in the list's client area.
constexpr int kDescriptionWidth = 195;
constexpr int kOtherTrainingColumns = 158 + 100 + 85 + 4;

// Images of both lists, in the order they are added.
enum Image { kImageOn = 0, kImageOff = 1, kImageFolder = 2 };

const int kMoveButtons[] = {IDC_MOVE_TOP, IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_MOVE_BOTTOM};

// A number field's text while it holds no number it takes.
constexpr COLORREF kNoNumberText = RGB(255, 0, 0);

// The page's number fields: what each takes, and what a player is told when
// it is left holding anything else.
struct NumberField {
    int id;
    DataExchange::FieldReader read;
    const char* refusal;
};
const NumberField kNumberFields[] = {
    {IDC_ADVANCE, ParseIntegerField,
     "\"Announce goals in advance\" takes a number of seconds, for example 5."},
    {IDC_SUPPLY_AHEAD, CoachingSettings::ReadSupplyAhead,
     "\"or at supply\" takes a supply from 0 to 199, for example 1."},
};

// What a player is told of a field that holds what it does not take: a
// number field without its number, a replay folder that does not exist;
// empty when it holds what it takes, and for any other control.
std::string RefusalOf(HWND field, int id) {
    if (id == IDC_REPLAY_FOLDER) return ReplayFolderRefusal(WindowText(field));
    for (const NumberField& number : kNumberFields) {
        int value = 0;
        if (number.id == id) return number.read(WindowText(field), value) ? "" : number.refusal;
    }
    return "";
}

// On a larger page the two lists take the room, the fields widen and the
// buttons keep to the edge they stand by; everything under the lists moves
// down with the page's bottom, as the controls without a row here do.
const AnchorTable kAnchors{
    {Follow::Near, Follow::Far},
    {
        {IDC_FOLDER_LIST, {Follow::Near, Follow::Both}},
        {IDC_TRAINING_LIST, {Follow::Both, Follow::Both}},
        {IDC_NO_TRAINING_FILES, {Follow::Both, Follow::Both}},
        {IDC_IMPORT, {Follow::Far, Follow::Far}},
        {IDC_DESCRIPTION_GROUP, {Follow::Both, Follow::Far}},
        {IDC_FILE_NAME, {Follow::Both, Follow::Far}},
        {IDC_FILE_MATCHUPS, {Follow::Both, Follow::Far}},
        {IDC_FILE_DESCRIPTION, {Follow::Both, Follow::Far}},
        {IDC_BUILD_ORDERS, {Follow::Far, Follow::Far}},
        {IDC_EDIT_FILE, {Follow::Far, Follow::Far}},
        {IDC_SIMULATE, {Follow::Far, Follow::Far}},
        {IDC_STRATEGY, {Follow::Far, Follow::Far}},
        // The game link's part: its line widens, its buttons follow the others.
        {IDC_LINK_STATUS, {Follow::Both, Follow::Far}},
        // The coaching options.
        {IDC_OPTIONS_GROUP, {Follow::Both, Follow::Far}},
        {IDC_REPLAY_FOLDER, {Follow::Both, Follow::Far}},
        {IDC_BROWSE_REPLAY_FOLDER, {Follow::Far, Follow::Far}},
        {IDC_REPLAY_FOLDER_IN_USE, {Follow::Both, Follow::Far}},
    }};

HICON SmallIcon(int id) {
    return static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
}

// A row that became selected: a change of focus alone, or a row losing its
// selection, loads nothing (a folder is loaded once per choice).
bool BecameSelected(const NMLISTVIEW& change) {
    return (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_SELECTED) &&
           !(change.uOldState & LVIS_SELECTED);
}

// The system's own text editor, not one found first on the search path.
std::string EditorProgram() {
    char folder[MAX_PATH] = {};
    const UINT length = GetSystemDirectoryA(folder, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return std::string();
    return std::string(folder) + "\\notepad.exe";
}

}  // namespace

CCoachingPage::CCoachingPage(Profile& profile, EventLog& log)
    : CSkinDialog(IDD_COACHING_PAGE, nullptr),
      profile_(profile),
      log_(log),
      gameLink_(profile),
      loggedMessages_(messages_, log),
      library_(loggedMessages_) {
    SetToolTipOffset(IDS_COACHING_TIPS);
    settings_.Load(profile_);
}

CCoachingPage::~CCoachingPage() {
    if (images_) ImageList_Destroy(images_);
}

// The options go into the controls before OnInitDialog and come back from
// them at every change. The boxes first: a field's text set while loading
// reads every option back (EN_CHANGE), which would take a box not yet set as
// off; a field not yet set holds no number and so leaves its value alone.
void CCoachingPage::DoDataExchange(DataExchange& exchange) {
    exchange.Check(IDC_ENABLE_COACHING, settings_.coachingEnabled);
    exchange.Check(IDC_WAIT_KEY, settings_.waitForF9);
    exchange.Check(IDC_PACE_BY_SUPPLY, settings_.paceBySupply);
    exchange.Check(IDC_SHOW_NEXT_GOALS, settings_.showNextGoals);
    exchange.Text(IDC_REPLAY_FOLDER, settings_.replayFolder);
    exchange.IntAsTyped(IDC_ADVANCE, settings_.announceAhead, kNumberFields[0].read);
    exchange.IntAsTyped(IDC_SUPPLY_AHEAD, settings_.supplyAhead, kNumberFields[1].read);
}

bool CCoachingPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    FollowEdges(kAnchors);
    gameLink_.Attach(Handle());
    SetUpLists();
    // The folder is loaded before the game link starts, which runs inside the
    // program's message loop: a faulty file's message belongs to the
    // program's window, still hidden while it is being made.
    messages_.SetOwner(Handle());
    FillFolderList();
    ApplyCoachingEnabled();
    SetCueBanner(Item(IDC_REPLAY_FOLDER), gameReplayFolder_);
    ShowReplayFolderInUse();
    return true;
}

// The training list, or the folder list when the folder has no training file
// (the training list is hidden then).
void CCoachingPage::OnShown() { SetFocus(Item(library_.files.empty() ? IDC_FOLDER_LIST : IDC_TRAINING_LIST)); }

// The controls follow the page's edges; a wider training list gives its room
// to the descriptions.
void CCoachingPage::OnSize(int width, int height) {
    CSkinDialog::OnSize(width, height);
    if (!trainings_.Handle()) return;
    RECT list{};
    GetClientRect(trainings_.Handle(), &list);
    const int descriptions = std::max<int>(kDescriptionWidth, list.right - kOtherTrainingColumns);
    ListView_SetColumnWidth(trainings_.Handle(), 1, descriptions);
}

void CCoachingPage::SetUpLists() {
    folders_.Attach(Item(IDC_FOLDER_LIST));
    trainings_.Attach(Item(IDC_TRAINING_LIST));
    StyleSkinList(folders_);
    StyleSkinList(trainings_);
    trainings_.AddColumn("Training file", 158);
    trainings_.AddColumn("Description", kDescriptionWidth);
    trainings_.AddColumn("Author", 100);
    trainings_.AddColumn("Date", 85);
    folders_.AddColumn("Folder", 135);

    // One image list for both lists (they share it and leave it to the page).
    images_ = ImageList_Create(16, 16, ILC_COLOR4 | ILC_MASK, 3, 3);
    ImageList_SetBkColor(images_, kSkinListBackground);
    for (int icon : {IDI_FILE_ON, IDI_FILE_OFF, IDI_FOLDER}) {
        HICON image = SmallIcon(icon);
        ImageList_AddIcon(images_, image);
        DestroyIcon(image);
    }
    folders_.SetImageList(images_);
    trainings_.SetImageList(images_);
}

// Each row keeps in its data whether it is the training folder itself, which
// it shows under a label of its own; the others show their names.
void CCoachingPage::FillFolderList() {
    folders_.Clear();
    for (const std::string& name : TrainingFolderRows())
        folders_.AddRow(TrainingFolderLabel(name), kImageFolder, name == "." ? 1 : 0);
    // The list sorts its rows itself; the choice is found by its folder there.
    std::vector<std::string> rows;
    for (int row = 0; row < folders_.RowCount(); ++row) rows.push_back(FolderOfRow(row));
    folders_.Select(FolderRowToSelect(rows, settings_.LibraryFolder()));
}

std::string CCoachingPage::FolderOfRow(int row) const {
    return folders_.Data(row) != 0 ? std::string(".") : folders_.Text(row, 0);
}

void CCoachingPage::OnFolderSelected() {
    const int row = folders_.Selected();
    if (row < 0) return;
    settings_.folder = FolderOfRow(row);
    settings_.Save(profile_);
    LoadFolder();
}

// A folder read (chosen, or read again) puts in use the file in use when the
// program last closed, when it is there, else its first file.
void CCoachingPage::LoadFolder() {
    library_.LoadFolder(settings_.LibraryFolder());
    library_.SelectFile(library_.IndexOfFile(settings_.file));
    FillTrainingList();
}

// One row per file of the library, in its order, the file in use selected.
void CCoachingPage::FillTrainingList() {
    trainings_.Clear();
    for (const auto& file : library_.files) {
        // A file without a title (a faulty one, often) is known by its name.
        const std::string& name = file->title.empty() ? file->fileName : file->title;
        const int row = trainings_.AddRow(name, kImageOn);
        ShowFileRow(row, *file);
    }
    ShowWhenFolderIsEmpty();
    SelectCurrentRow();
}

// Selects the row of the library's file in use. The list reports the
// selection as it reports a click; the page knows it for the library's own
// (OnTrainingSelected) and only shows the file.
void CCoachingPage::SelectCurrentRow() {
    const int row = library_.CurrentFile() != nullptr ? library_.currentFile : -1;
    const int shown = trainings_.Selected();
    if (row < 0 || row == shown) {
        ShowSelectedFile();
        return;
    }
    if (shown >= 0) trainings_.Deselect(shown);
    trainings_.Select(row);
}

void CCoachingPage::ShowFileRow(int row, const TrainingFile& file) {
    trainings_.SetImage(row, file.off ? kImageOff : kImageOn);
    trainings_.SetText(row, 1, file.description);
    trainings_.SetText(row, 2, file.author);
    trainings_.SetText(row, 3, file.date);
}

// A row became selected: one the user picked puts its file in use; the row
// of the file already in use (selected by the page itself) changes nothing.
void CCoachingPage::OnTrainingSelected() {
    const int row = trainings_.Selected();
    if (row < 0) return;
    library_.PickFile(row);
    ShowSelectedFile();
}

void CCoachingPage::ShowSelectedFile() {
    const TrainingFile* file = library_.CurrentFile();
    SetItemText(IDC_FILE_NAME, file ? file->title : std::string());
    SetItemText(IDC_FILE_DESCRIPTION, file ? file->description : std::string());
    SetItemText(IDC_FILE_MATCHUPS, file ? MatchupsText(*file) : std::string());
    EnableFileControls();
}

// A folder without training files shows, in the list's place, where they go.
void CCoachingPage::ShowWhenFolderIsEmpty() {
    const bool empty = library_.files.empty();
    if (empty) SetItemText(IDC_NO_TRAINING_FILES, EmptyTrainingListText(TrainingFolderPath(library_.folder)));
    ShowWindow(Item(IDC_NO_TRAINING_FILES), empty ? SW_SHOW : SW_HIDE);
    ShowWindow(Item(IDC_TRAINING_LIST), empty ? SW_HIDE : SW_SHOW);
}

void CCoachingPage::ShowCurrentFile() {
    if (Handle()) SelectCurrentRow();
}

// "Enable coaching" counts and is kept at once.
void CCoachingPage::ApplyCoachingEnabled() {
    ReadOptions();
    settings_.Save(profile_);
    EnableFileControls();
}

void CCoachingPage::EnableFileControls() {
    const FileControls usable =
        EnabledFileControls(settings_.coachingEnabled, library_.files.size(), library_.CurrentFile());
    EnableItem(IDC_TRAINING_LIST, usable.list);
    for (int id : kMoveButtons) EnableItem(id, usable.move);
    EnableItem(IDC_ON_OFF, usable.onOff);
    EnableItem(IDC_EDIT_FILE, usable.edit);
    EnableItem(IDC_SIMULATE, usable.simulate);
    EnableItem(IDC_BUILD_ORDERS, usable.buildOrders);
    EnableItem(IDC_STRATEGY, usable.strategy);
}

// The game loop always sees what the page shows. A field that holds no
// number (while the user retypes it) leaves the last number in use, and its
// text turns red until it holds one.
void CCoachingPage::ReadOptions() { UpdateData(true); }

// The file in use moves; it stays in use at its new place.
void CCoachingPage::MoveSelected(MoveTo where) {
    if (!library_.CurrentFile()) return;
    const int index = MoveTrainingFile(library_, library_.currentFile, where);
    if (index < 0) return;
    library_.SelectFile(index);
    FillTrainingList();
    EnableItem(IDC_SAVE_ORDER, true);
}

// Written at once, in the order shown, whether or not that order was saved.
void CCoachingPage::ToggleSelected() {
    TrainingFile* file = library_.CurrentFile();
    if (!file) return;
    file->off = !file->off;
    library_.WriteConfig();
    ShowFileRow(library_.currentFile, *file);
}

void CCoachingPage::SaveOrder() {
    library_.WriteConfig();
    EnableItem(IDC_SAVE_ORDER, false);
}

void CCoachingPage::Refresh() {
    LoadFolder();
    EnableItem(IDC_SAVE_ORDER, false);
}

// The editor gets the file's path as one quoted argument and no shell sees
// it; the page waits until the editor is ready, at most five seconds.
void CCoachingPage::EditSelected() {
    const TrainingFile* file = library_.CurrentFile();
    if (!file) return;
    std::string command = EditorCommandLine(RecordPath(*file, false));
    const std::string program = EditorProgram();
    if (command.empty() || program.empty()) return;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessA(program.c_str(), &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process))
        return;
    WaitForInputIdle(process.hProcess, 5000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
}

// The simulation announces as far ahead as the field says now, not as the
// last game did. Its F6 steps through the files for the rehearsal only: the
// file the page shows stays the one in use afterwards.
void CCoachingPage::Simulate() {
    if (!library_.CurrentFile()) return;
    ReadOptions();
    const int inUse = library_.currentFile;
    CSimulationDlg simulation(Handle(), library_, settings_.announceAhead, profile_);
    simulation.DoModal();
    library_.currentFile = inUse;
}

// The build orders of the selected file as timelines, in the build-order view.
void CCoachingPage::ShowBuildOrders() {
    const TrainingFile* file = library_.CurrentFile();
    if (!file) return;
    CBuildOrderViewDlg view(Handle(), *file);
    view.DoModal();
}

void CCoachingPage::ShowStrategy() {
    const TrainingFile* file = library_.CurrentFile();
    if (!file) return;
    CStrategyDlg guide(Handle(), file->strategy);
    guide.DoModal();
}

// The folder the page shows, with a separator at its end.
std::string CCoachingPage::ShownFolderPath() const {
    const std::string folder = settings_.LibraryFolder();
    return DataFolder("training", true) + (folder == "." ? std::string() : folder + kPathSeparator);
}

// A replay (its players chosen in a dialog) or a results file becomes a new
// training file in the folder shown, never over another file; the list is
// read again with the new file selected, and the event log says what was
// written. A file that cannot be imported says why, in a box and in the
// event log, and nothing is written.
void CCoachingPage::Import() {
    std::string path;
    if (AskFileToOpen(Handle(), "Replays and results (*.rep;*.res)|*.rep;*.res|All Files (*.*)|*.*||", "rep",
                      settings_.ReplayFolderInUse(gameReplayFolder_), path, "Import a replay or results file"))
        ImportFile(path);
}

bool CCoachingPage::ImportFile(const std::string& path, const std::string& playerFilter) {
    replay::ImportRequest request;
    std::string error;
    std::vector<int> chosen{0};
    int untilFrame = replay::kDefaultUntilFrames;
    replay::ImportOptions options;
    if (request.Load(path, error) && !request.IsResults()) {
        CImportPlayersDlg players(Handle(), request.Players(), request.GameSummary(),
                                  replay::PlayerToPreselect(request.Players(), playerFilter));
        if (players.DoModal() != IDOK) return false;
        chosen = players.Chosen();
        untilFrame = players.UntilFrame();
        options.workers = players.Workers();
    }
    std::string text, fileName;
    if (error.empty() && !request.Write(chosen, untilFrame, text, fileName, error, options))
        error = "Cannot import " + request.FileName() + ": " + error + ".";
    if (error.empty()) WriteNewTrainingFile(fileName, text, error);
    if (!error.empty()) {
        loggedMessages_.Show(error, "Tempora");  // in a box and in the event log
        return false;
    }
    log_.Log(replay::ImportedLine(static_cast<int>(chosen.size()), request.FileName(), fileName));
    return true;
}

// The same plan made again finds the file made before, selected, not a copy.
bool CCoachingPage::AddTrainingFile(const std::string& name, const std::string& text, std::string& error) {
    bool alreadyThere = false;
    std::string fileName = replay::FileNameForText(ShownFolderPath(), name, text, alreadyThere);
    if (!WriteNewTrainingFile(fileName, text, error, !alreadyThere)) return false;
    log_.Log(replay::MadePlanLine(fileName, alreadyThere));
    return true;
}

bool CCoachingPage::WriteNewTrainingFile(std::string& fileName, const std::string& text, std::string& error,
                                         bool write) {
    const std::string folder = ShownFolderPath();
    if (write) fileName = replay::UnusedFileName(folder, fileName);
    if (write && !WriteWholeFile(folder + fileName, text)) {
        error = "The training file cannot be written in " + folder + ".";
        return false;
    }
    library_.LoadFolder(settings_.LibraryFolder());
    int added = 0;
    for (std::size_t index = 0; index < library_.files.size(); ++index) {
        if (library_.files[index]->fileName == fileName) added = static_cast<int>(index);
    }
    library_.SelectFile(added);
    FillTrainingList();
    EnableItem(IDC_SAVE_ORDER, false);
    return true;
}

void CCoachingPage::ShowGameReplayFolder(const std::string& folder) {
    gameReplayFolder_ = folder;
    if (!Handle()) return;
    SetCueBanner(Item(IDC_REPLAY_FOLDER), gameReplayFolder_);
    ShowReplayFolderInUse();
}

void CCoachingPage::ShowReplayFolderInUse() {
    SetItemText(IDC_REPLAY_FOLDER_IN_USE, ReplayFolderInUseLine(settings_.replayFolder, gameReplayFolder_));
}

// The folder chosen goes into the field, which tells the settings (EN_CHANGE).
void CCoachingPage::BrowseReplayFolder() {
    std::string chosen;
    if (!BrowseForFolder(GetAncestor(Handle(), GA_ROOT), "Select the folder where the game saves its replays",
                         settings_.ReplayFolderInUse(gameReplayFolder_), chosen))
        return;
    SetItemText(IDC_REPLAY_FOLDER, chosen);
}

// A field that holds what it does not take shows it in its text's colour.
INT_PTR CCoachingPage::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    const INT_PTR answer = CSkinDialog::OnMessage(message, wParam, lParam);
    if (message != WM_CTLCOLOREDIT) return answer;
    const HWND field = reinterpret_cast<HWND>(lParam);
    if (!RefusalOf(field, GetDlgCtrlID(field)).empty()) SetTextColor(reinterpret_cast<HDC>(wParam), kNoNumberText);
    return answer;
}

// A field left for another control of the program while it holds what it
// does not take says so, naming the field, and gets the focus back; leaving
// for another program, or the program closing, says nothing, and neither
// does leaving the replay folder for its "..." button, which mends it.
void CCoachingPage::OnFieldLeft(int id) {
    const HWND next = GetFocus();
    if (refusing_ || !next || GetAncestor(next, GA_ROOT) != GetAncestor(Handle(), GA_ROOT)) return;
    if (next == Item(IDC_BROWSE_REPLAY_FOLDER)) return;
    const std::string refusal = RefusalOf(Item(id), id);
    if (refusal.empty()) return;
    refusing_ = true;
    ReportBadField(Handle(), id, refusal);
    refusing_ = false;
}

bool CCoachingPage::OnCommand(int id, int code) {
    if (id == IDC_ADVANCE || id == IDC_SUPPLY_AHEAD || id == IDC_REPLAY_FOLDER) {
        if (code == EN_KILLFOCUS) OnFieldLeft(id);
        if (code != EN_CHANGE) return false;
        ReadOptions();
        InvalidateRect(Item(id), nullptr, TRUE);  // its colour says whether it holds what it takes
        if (id == IDC_REPLAY_FOLDER) ShowReplayFolderInUse();
        return true;
    }
    if (code != BN_CLICKED) return false;
    switch (id) {
    case IDC_ENABLE_COACHING: ApplyCoachingEnabled(); return true;
    case IDC_WAIT_KEY:
    case IDC_PACE_BY_SUPPLY:
    case IDC_SHOW_NEXT_GOALS: ReadOptions(); return true;
    case IDC_MOVE_TOP: MoveSelected(MoveTo::Top); return true;
    case IDC_MOVE_UP: MoveSelected(MoveTo::Up); return true;
    case IDC_MOVE_DOWN: MoveSelected(MoveTo::Down); return true;
    case IDC_MOVE_BOTTOM: MoveSelected(MoveTo::Bottom); return true;
    case IDC_ON_OFF: ToggleSelected(); return true;
    case IDC_SAVE_ORDER: SaveOrder(); return true;
    case IDC_REFRESH: Refresh(); return true;
    case IDC_EDIT_FILE: EditSelected(); return true;
    case IDC_SIMULATE: Simulate(); return true;
    case IDC_STRATEGY: ShowStrategy(); return true;
    case IDC_BUILD_ORDERS: ShowBuildOrders(); return true;
    case IDC_IMPORT: Import(); return true;
    case IDC_BROWSE_REPLAY_FOLDER: BrowseReplayFolder(); return true;
    case IDC_GAME_LINK_BUTTON: gameLink_.EditOptions(); return true;
    case IDC_PLACE_OVERLAY: gameLink_.PlaceOverlay(); return true;
    }
    return false;
}

bool CCoachingPage::OnNotify(int id, NMHDR& header, LRESULT&) {
    if (id == IDC_FOLDER_LIST && header.code == LVN_ITEMCHANGED) {
        if (BecameSelected(reinterpret_cast<NMLISTVIEW&>(header))) OnFolderSelected();
        return true;
    }
    if (id == IDC_TRAINING_LIST && header.code == LVN_ITEMCHANGED) {
        if (BecameSelected(reinterpret_cast<NMLISTVIEW&>(header))) OnTrainingSelected();
        return true;
    }
    if (id == IDC_TRAINING_LIST && header.code == NM_DBLCLK) {
        EditSelected();
        return true;
    }
    return false;
}

void CCoachingPage::OnDestroy() {
    ReadOptions();
    if (const TrainingFile* file = library_.CurrentFile()) settings_.file = file->fileName;
    settings_.Save(profile_);
}

}  // namespace tempora
