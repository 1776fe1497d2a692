/*
 * Runs the dialog layer on real windows, all made from one dialog template. ScriptedDialog runs
 * modally and works itself from a timer, leaving snapshots in its members that the test reads
 * after DoModal returns. The other dialogs are modeless and are driven by messages sent straight
 * to them, so each result can be checked on the next line. Between them they cover the exchange of
 * members and controls, the list view and button wrappers, the unpacking of messages and the tie
 * between object and window.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "ui/win32/DataExchange.h"
#include "ui/win32/Dialog.h"
#include "ui/win32/ListView.h"
#include "ui/win32/OwnerDrawButton.h"

using namespace tempora;

namespace {

// The test program's resources must hold this template, with controls 101 to 104 and an OK button,
// and no control 4242.
constexpr int kTemplate = 9101;

// The message box of this thread over `dialog`, or null.
HWND MessageBoxOver(HWND dialog) {
    // The callback has to be a plain function pointer, so the lambda captures nothing and reaches
    // this struct through the LPARAM.
    struct Search { HWND dialog, box; } search = {dialog, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), [](HWND window, LPARAM context) -> BOOL {
        auto* s = reinterpret_cast<Search*>(context);
        char name[32] = {};
        GetClassNameA(window, name, sizeof name);
        // Message boxes and dialogs share the window class "#32770", so the dialog itself has to
        // be ruled out by its handle.
        if (window != s->dialog && IsWindowVisible(window) && std::string(name) == "#32770") {
            s->box = window;
            return FALSE;
        }
        return TRUE;
    }, reinterpret_cast<LPARAM>(&search));
    return search.box;
}
constexpr int kNumber = 101, kName = 102, kFlag = 103, kList = 104;

// A modal dialog that plays a user from a timer: it types a wrong number and
// presses OK, reads and closes the message box that answers, then types a
// good number and presses OK again.
class ScriptedDialog : public Dialog {
public:
    ScriptedDialog() : Dialog(kTemplate, nullptr) {}

    // The starting values differ from all that the script enters, so a loaded value can't be
    // mistaken for a saved one.
    int number = 5;
    std::string name = "first";
    bool flag = true;

    std::string loadedNumber, loadedName;
    bool loadedFlag = false;
    std::string messageText;
    bool focusOnNumberAfterMessage = false;
    // Starts at 0, so a script that never reaches its last step can't pass for an untouched 5.
    int numberWhileInvalid = 0;
    std::string nameWhileInvalid;

protected:
    // The order counts: the number comes first, so when it is refused the name and the flag have
    // not been saved yet.
    void DoDataExchange(DataExchange& exchange) override {
        exchange.Int(kNumber, number);
        exchange.Text(kName, name);
        exchange.Check(kFlag, flag);
    }
    bool OnInitDialog() override {
        // Read before the script touches anything: the controls must already hold the members'
        // values when OnInitDialog is called.
        loadedNumber = ItemText(kNumber);
        loadedName = ItemText(kName);
        loadedFlag = IsChecked(kFlag);
        // DoModal blocks the test, so the script lives on timer ticks. The message box's own loop
        // dispatches them too, which lets the script go on while the box is up.
        SetTimer(Handle(), 1, 30, nullptr);
        return true;
    }
    bool OnTimer(UINT_PTR) override {
        Step();
        return true;
    }

private:
    void Step() {
        // 300 ticks of 30 ms are 9 seconds. An open message box is told to close as well, since
        // its loop runs inside the dialog's, and IDABORT then fails the check for IDOK.
        if (++ticks_ > 300) {  // about ten seconds: give up rather than hang the test run
            KillTimer(Handle(), 1);
            if (HWND box = MessageBoxOver(Handle())) PostMessageA(box, WM_COMMAND, IDOK, 0);
            EndDialog(IDABORT);
            return;
        }
        switch (step_) {
        case 0:
            SetItemText(kNumber, "12x");
            SetItemText(kName, "second");
            SetChecked(kFlag, false);
            ++step_;
            // Posted, not sent: a send would come back only after the message box had closed, and
            // this tick would hang until then.
            PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        case 1: {
            HWND box = MessageBoxOver(Handle());
            if (!box) return;  // not up yet
            char text[256] = {};
            // 0xFFFF is the control ID of a message box's text, the 16-bit form of -1.
            GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
            messageText = text;
            ++step_;
            PostMessageA(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
        case 2:
            // The box holds the focus while it is open, so the focus on the field can be judged
            // only once it is gone.
            if (MessageBoxOver(Handle())) return;  // not closed yet
            focusOnNumberAfterMessage = GetFocus() == Item(kNumber);
            // Taken before the second OK, to show what the refused one left in the members.
            numberWhileInvalid = number;
            nameWhileInvalid = name;
            SetItemText(kNumber, " -12 ");
            // Step 3 has no case, so later ticks just count until the dialog has ended.
            ++step_;
            PostMessageA(Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            return;
        }
    }
    int step_ = 0;
    int ticks_ = 0;
};

}  // namespace

TEST(DialogLayer, AWrongIntegerIsRefusedWithAMessageAndTheDialogStaysOpen) {
    ScriptedDialog dialog;
    // Returns after the whole script has run; every check below reads what it left behind.
    INT_PTR result = dialog.DoModal();

    // Loading filled the controls from the members.
    EXPECT_EQ(dialog.loadedNumber, "5");
    EXPECT_EQ(dialog.loadedName, "first");
    EXPECT_TRUE(dialog.loadedFlag);

    // "12x": the message, the focus back on the field, nothing saved.
    EXPECT_EQ(dialog.messageText, "Please enter an integer.");
    EXPECT_TRUE(dialog.focusOnNumberAfterMessage);
    EXPECT_EQ(dialog.numberWhileInvalid, 5);
    EXPECT_EQ(dialog.nameWhileInvalid, "first") << "the fields after the wrong one keep their values";

    // " -12 ": accepted; the dialog ends with IDOK and every member saved.
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dialog.number, -12);
    // Name and flag were entered before the refused OK and not typed again: the controls kept
    // them, and the second OK saved them.
    EXPECT_EQ(dialog.name, "second");
    EXPECT_FALSE(dialog.flag);
    EXPECT_EQ(dialog.Handle(), nullptr) << "the window is gone after the modal run";
}

namespace {

// A page-like child: Enter and Esc that reach it must not end it.
class ChildDialog : public Dialog {
public:
    ChildDialog() : Dialog(kTemplate, nullptr) {}
    using Dialog::OnMessage;
};

// Paints nothing; it counts the draw requests that reach the button object.
class CountingButton : public OwnerDrawButton {
public:
    int draws = 0;
    void Draw(const DRAWITEMSTRUCT&) override { ++draws; }
};

}  // namespace

TEST(DialogLayer, ListViewRowsAndTextsAndSelection) {
    ChildDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    ListView list(dialog.Item(kList));
    list.AddColumn("Training file", 120);
    list.AddColumn("Author", 80);
    std::string longText(700, 'w');
    // AddRow returns the new row's index, and its last argument is the value that Data gives back
    // for that row.
    EXPECT_EQ(list.AddRow("PvZ.trn", -1, 7), 0);
    EXPECT_EQ(list.AddRow("TvT.trn", -1, 8), 1);
    list.SetText(0, 1, "someone");
    list.SetText(1, 1, longText);

    EXPECT_EQ(list.RowCount(), 2);
    EXPECT_EQ(list.Text(0, 0), "PvZ.trn");
    EXPECT_EQ(list.Text(0, 1), "someone");
    EXPECT_EQ(list.Text(1, 1), longText) << "texts longer than the first buffer come whole";
    EXPECT_EQ(list.Data(1), 8);
    // -1 means that no row is selected, as on a freshly filled list.
    EXPECT_EQ(list.Selected(), -1);
    list.Select(1);
    EXPECT_EQ(list.Selected(), 1);
    list.Clear();
    EXPECT_EQ(list.RowCount(), 0);
}

TEST(DialogLayer, OwnerDrawButtonKeepsItsStyleAndTellsTheDialogWhetherItIsTheDefault) {
    ChildDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    CountingButton ok;
    ASSERT_TRUE(ok.SubclassItem(dialog.Handle(), IDOK));
    EXPECT_FALSE(ok.SubclassItem(dialog.Handle(), IDOK)) << "a button object takes one control";
    CountingButton missing;
    EXPECT_FALSE(missing.SubclassItem(dialog.Handle(), 4242));

    // Push button, default button and owner-draw are values of one style field, so an owner-drawn
    // button can't show in its style that it is the default. The object has to remember that and
    // answer WM_GETDLGCODE with it.
    auto type = [&] { return GetWindowLongPtrA(ok.Handle(), GWL_STYLE) & BS_TYPEMASK; };
    EXPECT_EQ(type(), BS_OWNERDRAW);
    EXPECT_TRUE(ok.IsDefault());
    EXPECT_TRUE(SendMessageA(ok.Handle(), WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);

    // The dialog moves the default style away (focus on another button)...
    SendMessageA(ok.Handle(), BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    // Passed on unchanged, BM_SETSTYLE would replace the owner-draw type and the button would no
    // longer be asked to draw itself.
    EXPECT_EQ(type(), BS_OWNERDRAW);
    EXPECT_FALSE(ok.IsDefault());
    EXPECT_TRUE(SendMessageA(ok.Handle(), WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
    // ...and back.
    SendMessageA(ok.Handle(), BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(type(), BS_OWNERDRAW);
    EXPECT_TRUE(ok.IsDefault());

    // The dialog base hands WM_DRAWITEM to the button.
    ShowWindow(dialog.Handle(), SW_SHOWNOACTIVATE);
    // No message loop runs here, so the paint is forced now instead of waiting in the queue.
    UpdateWindow(dialog.Handle());
    EXPECT_GT(ok.draws, 0);
    EXPECT_EQ(OwnerDrawButton::FromHandle(ok.Handle()), &ok);
}

TEST(DialogLayer, AChildDialogIgnoresOkAndCancel) {
    ChildDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    // A top-level modeless dialog ends on them; make it a child first.
    HWND parent = CreateWindowExA(0, "STATIC", "parent", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr, nullptr, nullptr);
    // SetParent does not change the styles, so WS_POPUP is exchanged for WS_CHILD first.
    SetWindowLongPtrA(dialog.Handle(), GWL_STYLE, (GetWindowLongPtrA(dialog.Handle(), GWL_STYLE) & ~WS_POPUP) | WS_CHILD);
    SetParent(dialog.Handle(), parent);
    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    SendMessageA(dialog.Handle(), WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
    EXPECT_TRUE(IsWindow(dialog.Handle()));
    // Windows destroys the child along with its parent, and the object must then drop its handle.
    DestroyWindow(parent);
    EXPECT_EQ(dialog.Handle(), nullptr) << "destroyed with its parent";
}

namespace {

// Records what its typed handlers were given.
class HandlerDialog : public Dialog {
public:
    HandlerDialog() : Dialog(kTemplate, nullptr) {}

    // No client area has a negative size, so -1 shows that OnSize has not been called.
    int width = -1, height = -1;
    std::vector<UINT_PTR> timers;
    int paints = 0;
    std::vector<UINT> notifications;

protected:
    void OnSize(int w, int h) override {
        width = w;
        height = h;
    }
    bool OnTimer(UINT_PTR id) override {
        timers.push_back(id);
        return true;
    }
    bool OnPaint() override {
        PaintScope paint(Handle());
        if (paint.Dc()) ++paints;
        return true;
    }
    // False leaves other controls' notifications unhandled; for the list, the 1 in result is the
    // answer that must reach the sender.
    bool OnNotify(int id, NMHDR& header, LRESULT& result) override {
        if (id != kList) return false;
        notifications.push_back(header.code);
        result = 1;
        return true;
    }
};

}  // namespace

TEST(DialogLayer, TypedHandlersGetTheirMessagesUnpacked) {
    HandlerDialog dialog;
    ASSERT_TRUE(dialog.Create(nullptr));
    HWND hwnd = dialog.Handle();

    // 400 by 300 is the outer size. OnSize gets the client area, so the expected values are asked
    // from the window.
    SetWindowPos(hwnd, nullptr, 0, 0, 400, 300, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    RECT client{};
    GetClientRect(hwnd, &client);
    EXPECT_EQ(dialog.width, client.right);
    EXPECT_EQ(dialog.height, client.bottom);

    // No timer is set: the message is sent by hand, and its ID 7 must arrive as the handler's
    // argument.
    SendMessageA(hwnd, WM_TIMER, 7, 0);
    EXPECT_EQ(dialog.timers, std::vector<UINT_PTR>{7});

    ShowWindow(hwnd, SW_SHOWNA);
    InvalidateRect(hwnd, nullptr, FALSE);
    UpdateWindow(hwnd);
    EXPECT_GE(dialog.paints, 1);

    // The handler's answer goes back to the control that asked.
    NMHDR header{dialog.Item(kList), static_cast<UINT_PTR>(kList), NM_DBLCLK};
    // A dialog procedure's own return value just says "handled"; the answer travels in
    // DWLP_MSGRESULT, and SendMessage returns it from there. So the handler's 1 shows up in both
    // places.
    EXPECT_EQ(SendMessageA(hwnd, WM_NOTIFY, kList, reinterpret_cast<LPARAM>(&header)), TRUE);
    EXPECT_EQ(GetWindowLongPtrA(hwnd, DWLP_MSGRESULT), 1);
    ASSERT_FALSE(dialog.notifications.empty());  // the list view tells of its own drawing too
    EXPECT_EQ(dialog.notifications.back(), static_cast<UINT>(NM_DBLCLK));

    // A control's rectangle in the dialog's client coordinates.
    RECT screen{};
    GetWindowRect(dialog.Item(kName), &screen);
    POINT topLeft{screen.left, screen.top};
    // Moving to client coordinates shifts the rectangle without resizing it, so one corner and the
    // size are enough to compare.
    ScreenToClient(hwnd, &topLeft);
    RECT item = dialog.ItemRect(kName);
    EXPECT_EQ(item.left, topLeft.x);
    EXPECT_EQ(item.top, topLeft.y);
    EXPECT_EQ(item.right - item.left, screen.right - screen.left);
    EXPECT_EQ(dialog.ItemText(kName), "");
}

TEST(DialogLayer, DeletingTheObjectDestroysItsWindowAndCutsItsWayBack) {
    auto dialog = std::make_unique<HandlerDialog>();
    ASSERT_TRUE(dialog->Create(nullptr));
    // Copied out first, because the object that knows the handle is gone after the reset.
    HWND hwnd = dialog->Handle();
    dialog.reset();
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Dialog::FromHandle(hwnd), nullptr);
}
