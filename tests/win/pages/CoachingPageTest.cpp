// The Coaching page made from the program's own template, as a child of a
// plain window: its lists' shared image list, the empty training folder, and
// the announce-ahead field that holds no number.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>
#include <utility>
#include <vector>

#include "base/Folders.h"
#include "coaching/win/CoachingPage.h"
#include "fakes/TempProgramFolder.h"
#include "platform/EventLog.h"
#include "platform/MemoryProfile.h"
#include "res/resource.h"
#include "ui/win32/CueBanner.h"

using namespace tempora;

namespace {

constexpr char kTrainingFile[] = "[main]\r\ntitle=Pool first\r\n[ZvZ]\r\nmatchup=ZvZ\r\nat=01:00,Build Spawning Pool\r\n";

class NoLog : public EventLog {
public:
    void Log(const std::string&) override {}
};

// Furnishes the program folder's training folder with `files` training
// files, or takes the folder away.
void FurnishTraining(const TempProgramFolder& folder, bool withTrainingFolder, int files) {
    if (!withTrainingFolder) folder.Remove("training");
    for (int i = 0; i < files; ++i) folder.Write("training/f" + std::to_string(i) + ".trn", kTrainingFile);
}

// The page as the main window makes it: a child window of another.
class Page {
public:
    // `stored` holds the settings the page finds at its start.
    using Settings = std::vector<std::pair<std::string, std::string>>;
    explicit Page(const Settings& stored = {})
        : profile_(Stored(stored)), page_(profile_, log_) {
        INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&controls);
        parent_ = CreateWindowExA(0, "STATIC", "parent", WS_POPUP, 0, 0, 700, 600, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
        created_ = page_.Create(parent_);
    }
    ~Page() {
        // The page's window goes with its parent; the page object after it.
        DestroyWindow(parent_);
    }
    bool Created() const { return created_; }
    CCoachingPage& operator*() { return page_; }
    HWND Item(int id) const { return page_.Item(id); }
    bool Enabled(int id) const { return IsWindowEnabled(Item(id)) != FALSE; }
    bool Visible(int id) const { return (GetWindowLongPtrA(Item(id), GWL_STYLE) & WS_VISIBLE) != 0; }
    std::string Text(int id) const { return page_.ItemText(id); }
    MemoryProfile& Profile() { return profile_; }

private:
    static MemoryProfile Stored(const std::vector<std::pair<std::string, std::string>>& stored) {
        MemoryProfile profile;
        for (const auto& value : stored) profile.WriteString("MAIN", value.first, value.second);
        return profile;
    }

    MemoryProfile profile_;
    NoLog log_;
    CCoachingPage page_;
    HWND parent_ = nullptr;
    bool created_ = false;
};

HIMAGELIST SmallImages(HWND list) {
    return reinterpret_cast<HIMAGELIST>(SendMessageA(list, LVM_GETIMAGELIST, LVSIL_SMALL, 0));
}

}  // namespace

// Both lists show one image list; neither may destroy it with itself, or the
// other list and the page's destructor would use and free it again.
TEST(CoachingPageWin, TheSharedImageListOutlivesEitherList) {
    TempProgramFolder folder;
    FurnishTraining(folder, true, 2);
    Page page;
    ASSERT_TRUE(page.Created());
    HIMAGELIST images = SmallImages(page.Item(IDC_FOLDER_LIST));
    ASSERT_NE(images, nullptr);
    EXPECT_EQ(SmallImages(page.Item(IDC_TRAINING_LIST)), images);
    ASSERT_EQ(ImageList_GetImageCount(images), 3);

    DestroyWindow(page.Item(IDC_FOLDER_LIST));
    EXPECT_EQ(ImageList_GetImageCount(images), 3) << "the folder list took the shared image list with it";
    DestroyWindow(page.Item(IDC_TRAINING_LIST));
    EXPECT_EQ(ImageList_GetImageCount(images), 3) << "the training list took the shared image list with it";
}

// An empty or missing training folder: nothing that acts on a file can be
// used, and the list's place says where training files go.
TEST(CoachingPageWin, AnEmptyFolderSaysWhereTrainingFilesGoAndDisablesWhatNeedsAFile) {
    struct Case {
        const char* what;
        bool trainingFolder;
        int files;
    } cases[] = {{"empty folder", true, 0}, {"missing folder", false, 0}, {"two files", true, 2}};
    const int needAFile[] = {IDC_EDIT_FILE, IDC_SIMULATE, IDC_ON_OFF, IDC_BUILD_ORDERS,
                             IDC_MOVE_TOP,  IDC_MOVE_UP,  IDC_MOVE_DOWN, IDC_MOVE_BOTTOM};
    for (const Case& c : cases) {
        TempProgramFolder folder;
        FurnishTraining(folder, c.trainingFolder, c.files);
        Page page;
        ASSERT_TRUE(page.Created()) << c.what;
        const bool empty = c.files == 0;
        for (int id : needAFile) EXPECT_EQ(page.Enabled(id), !empty) << c.what << ": control " << id;
        EXPECT_FALSE(page.Enabled(IDC_STRATEGY)) << c.what << ": no file has a strategy page";
        EXPECT_TRUE(page.Enabled(IDC_REFRESH)) << c.what;
        EXPECT_EQ(page.Visible(IDC_NO_TRAINING_FILES), empty) << c.what;
        EXPECT_EQ(page.Visible(IDC_TRAINING_LIST), !empty) << c.what;
        if (empty) {
            EXPECT_EQ(page.Text(IDC_NO_TRAINING_FILES),
                      "No training files in this folder.\r\n\r\nPut training files (*.trn) into\r\n" +
                          folder.Path() + "training\\\r\nand click Refresh, or make one from a replay with \"Import...\".")
                << c.what;
        }
    }
}

// A field that holds no number keeps the last number in use and says so by
// its red text, until it holds one again.
TEST(CoachingPageWin, TheAnnounceFieldTurnsRedWhileItHoldsNoNumber) {
    TempProgramFolder folder;
    FurnishTraining(folder, true, 1);
    Page page;
    ASSERT_TRUE(page.Created());
    struct Case {
        const char* text;
        bool number;
        int inUse;
    } cases[] = {{"12", true, 12}, {"ab7", false, 12}, {"", false, 12}, {" 7 ", true, 7}, {"7s", false, 7}};
    HWND field = page.Item(IDC_ADVANCE);
    HDC dc = GetDC(field);
    for (const Case& c : cases) {
        SetWindowTextA(field, c.text);  // the field tells the page as typing does (EN_CHANGE)
        SetTextColor(dc, RGB(1, 2, 3));
        SendMessageA(GetParent(field), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(field));
        EXPECT_EQ(GetTextColor(dc) == RGB(255, 0, 0), !c.number) << '"' << c.text << '"';
        EXPECT_EQ((*page).Settings().announceAhead, c.inUse) << '"' << c.text << '"';
    }
    ReleaseDC(field, dc);
}

// The library's current file is the one record of the file in use. A row the
// user selects puts its file in use; when the game loop moves the file (F6)
// the page selects its row, and the list's report of that selection, which
// comes as a click's does, changes nothing in the library.
TEST(CoachingPageWin, TheListShowsTheFileInUseAndTellsTheLibraryOnlyTheUsersPick) {
    TempProgramFolder folder;
    FurnishTraining(folder, true, 3);
    Page page;
    ASSERT_TRUE(page.Created());
    TrainingLibrary& library = (*page).Library();
    ASSERT_EQ(library.files.size(), 3u);
    HWND list = page.Item(IDC_TRAINING_LIST);
    auto selectedRow = [list] {
        return static_cast<int>(SendMessageA(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
    };
    auto selectedCount = [list] { return static_cast<int>(SendMessageA(list, LVM_GETSELECTEDCOUNT, 0, 0)); };
    EXPECT_EQ(library.currentFile, 0);
    EXPECT_EQ(selectedRow(), 0);

    // The user clicks the third row: the first loses the selection, the third gets it.
    LVITEMA pick = {};
    pick.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&pick));
    pick.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(list, LVM_SETITEMSTATE, 2, reinterpret_cast<LPARAM>(&pick));
    EXPECT_EQ(library.currentFile, 2);
    EXPECT_EQ(selectedCount(), 1);

    // F6 during a game: the library moves on (wrapping to the first file) and
    // the page shows it. Its goals' state is left as the loop made it.
    ASSERT_TRUE(library.NextFile());
    ASSERT_EQ(library.currentFile, 0);
    library.CurrentFile()->buildOrders.front().goals.front().status = GoalStatus::Done;
    (*page).ShowCurrentFile();
    EXPECT_EQ(selectedRow(), 0);
    EXPECT_EQ(selectedCount(), 1) << "one row highlighted";
    EXPECT_EQ(library.currentFile, 0);
    EXPECT_EQ(library.CurrentFile()->buildOrders.front().goals.front().status, GoalStatus::Done)
        << "the list's report did not choose the file anew";
    EXPECT_EQ(page.Text(IDC_FILE_NAME), "Pool first");
}

// "Replay folder": the stored folder is shown, what the user types or picks
// is the setting and is stored with the page; an empty field shows the game's
// own folder greyed once the game is found, and leaves the setting empty.
TEST(CoachingPageWin, TheReplayFolderIsExchangedWithItsField) {
    TempProgramFolder folder;
    FurnishTraining(folder, true, 1);
    Page page(Page::Settings{{"REPLAYFOLDER", "D:\\My replays"}});
    ASSERT_TRUE(page.Created());
    EXPECT_EQ(page.Text(IDC_REPLAY_FOLDER), "D:\\My replays");
    EXPECT_EQ((*page).Settings().replayFolder, "D:\\My replays");
    EXPECT_EQ(page.Text(IDC_BROWSE_REPLAY_FOLDER), "Bro&wse...");

    SetWindowTextA(page.Item(IDC_REPLAY_FOLDER), "E:\\BW\\maps\\replays");  // as typing does (EN_CHANGE)
    EXPECT_EQ((*page).Settings().replayFolder, "E:\\BW\\maps\\replays");

    SetWindowTextA(page.Item(IDC_REPLAY_FOLDER), "");
    EXPECT_EQ((*page).Settings().replayFolder, "");
    EXPECT_EQ(CueBanner(page.Item(IDC_REPLAY_FOLDER)), "") << "the game's folder is not known yet";
    EXPECT_EQ(page.Text(IDC_REPLAY_FOLDER_IN_USE),
              "Replays are looked for in the game's own folder, once the game is found.");
    (*page).ShowGameReplayFolder("C:\\Games\\BW\\maps\\replays");
    EXPECT_EQ(CueBanner(page.Item(IDC_REPLAY_FOLDER)), "C:\\Games\\BW\\maps\\replays");
    EXPECT_EQ(page.Text(IDC_REPLAY_FOLDER_IN_USE),
              "Replays are looked for in the game's own folder: C:\\Games\\BW\\maps\\replays")
        << "the line under the field names the folder found";
    EXPECT_EQ(page.Text(IDC_REPLAY_FOLDER), "") << "the game's folder is only shown, not chosen";
    EXPECT_EQ((*page).Settings().replayFolder, "");

    SetWindowTextA(page.Item(IDC_REPLAY_FOLDER), "F:\\Replays");
    DestroyWindow(GetParent(page.Item(IDC_REPLAY_FOLDER)));  // the page stores its settings as it goes
    EXPECT_EQ(page.Profile().GetString("MAIN", "REPLAYFOLDER", "none"), "F:\\Replays");
}
