/*
 * Drives skinned dialogs with real window messages and reads the outcome back from button styles,
 * fonts, focus, the tool tip window and painted pixels. The dialogs are modeless, so no modal loop
 * runs: most input is sent straight to a window, and the test that waits for a tip pumps the queue
 * itself. The painting tests pass a Surface's device context to the drawing code and compare
 * pixels with theme, style or system colours. Controls exist only once the dialog has been
 * created, so each test asserts Created before it asks for them.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "skin/ScaleBrightness.h"
#include "skin/win/SkinDialog.h"
#include "skin/win/SkinTheme.h"

#include "MemorySurface.h"

using namespace tempora;

namespace {

// Its controls as the tests use them: push buttons IDOK (the default) and 1002, list box 1001,
// check box 1008, edit field 1010 and label 1011, besides a push button and a group box with ID
// -1.
constexpr int kSkinnedTemplate = 9001;
constexpr int kManyButtonsTemplate = 9002;

// A skinned dialog as the program makes them, shown modeless for the test.
class SkinnedDialog {
public:
    explicit SkinnedDialog(int templateId, int headerHeight = 0) : dialog_(templateId, nullptr) {
        // Set before Create, so that the height is already in place for any painting that creation
        // sets off.
        dialog_.Background().headerHeight = headerHeight;
        created_ = dialog_.Create(nullptr);
    }
    CSkinDialog* operator->() { return &dialog_; }
    bool Created() const { return created_; }
    HWND Item(int id) const { return dialog_.Item(id); }

private:
    CSkinDialog dialog_;
    bool created_ = false;
};

// The result is null for a control that was given no font and draws with the system font.
HFONT FontOf(HWND control) { return reinterpret_cast<HFONT>(SendMessageA(control, WM_GETFONT, 0, 0)); }
// The button type is a number in the low bits of the style, not a set of flags, so it is masked
// out and compared whole.
LONG_PTR ButtonType(HWND control) { return GetWindowLongPtrA(control, GWL_STYLE) & BS_TYPEMASK; }

// Finds a direct child by its exact caption. This is the way to the controls with ID -1, which
// share that ID and so cannot be told apart by it. A caption of more than 63 characters is cut by
// the buffer and would not match.
HWND ControlWithText(HWND dialog, const char* text) {
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        char buffer[64] = {};
        GetWindowTextA(child, buffer, sizeof buffer);
        if (std::string(buffer) == text) return child;
    }
    return nullptr;
}

// A tool tip is a top-level window owned by the dialog, not its child, so the search goes through
// the desktop's children and compares owner and class. Null means that the dialog has no tip
// window.
HWND ToolTipOf(HWND dialog) {
    for (HWND w = GetWindow(GetDesktopWindow(), GW_CHILD); w; w = GetWindow(w, GW_HWNDNEXT)) {
        char name[64] = {};
        GetClassNameA(w, name, sizeof name);
        if (GetWindow(w, GW_OWNER) == dialog && lstrcmpiA(name, TOOLTIPS_CLASSA) == 0) return w;
    }
    return nullptr;
}

// Keeps messages and timers of this thread running for about the given time; the short sleep keeps
// the wait from using a whole processor.
void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    MSG msg;
    // The unsigned difference stays right when the tick count wraps: from 0xFFFFFFF0 to 0x10 it
    // gives 32.
    while (GetTickCount() - start < milliseconds) {
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessageA(&msg);
        }
        Sleep(5);
    }
}

// Each channel of a gradient pixel lies between the channels of its two ends.
bool Between(COLORREF c, COLORREF a, COLORREF b) {
    // Either end may be the larger one, and one step of slack allows for rounding: ends of 100 and
    // 68 accept 67 to 101.
    auto in = [](int v, int x, int y) { return v >= std::min(x, y) - 1 && v <= std::max(x, y) + 1; };
    return in(GetRValue(c), GetRValue(a), GetRValue(b)) && in(GetGValue(c), GetGValue(a), GetGValue(b)) &&
           in(GetBValue(c), GetBValue(a), GetBValue(b));
}

}  // namespace

TEST(SkinDialog, TakesOverPushButtonsAndGivesTheOtherControlsTheSkinFonts) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    SkinTheme& theme = SkinTheme::Instance();

    EXPECT_EQ(dialog->SkinButtonCount(), 2);
    for (int id : {IDOK, 1002}) {
        ASSERT_NE(dialog->SkinButton(id), nullptr) << id;
        EXPECT_EQ(ButtonType(dialog.Item(id)), BS_OWNERDRAW) << id;
        EXPECT_EQ(FontOf(dialog.Item(id)), theme.Font(kFontEdit)) << id;
        RECT rect{};
        GetWindowRect(dialog.Item(id), &rect);
        // The face is made to the size of the whole button window, so both sides are compared with
        // the window rectangle.
        EXPECT_EQ(dialog->SkinButton(id)->NormalFace().Width(), rect.right - rect.left) << id;
        EXPECT_EQ(dialog->SkinButton(id)->NormalFace().Height(), rect.bottom - rect.top) << id;
    }
    EXPECT_TRUE(dialog->SkinButton(IDOK)->IsDefault());
    EXPECT_FALSE(dialog->SkinButton(1002)->IsDefault());

    HWND plain = ControlWithText(dialog->Handle(), "Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(ButtonType(plain), BS_PUSHBUTTON) << "a button with ID -1 keeps the system look";
    EXPECT_NE(FontOf(plain), theme.Font(kFontEdit));

    EXPECT_EQ(ButtonType(dialog.Item(1008)), BS_AUTOCHECKBOX);
    EXPECT_EQ(FontOf(dialog.Item(1008)), theme.Font(kFontLabel));
    EXPECT_EQ(FontOf(dialog.Item(1030)), theme.Font(kFontLabel));
    // Compared with the untouched button rather than with a font of the theme: both must still
    // have the font the dialog gave them.
    EXPECT_EQ(FontOf(ControlWithText(dialog->Handle(), "Group")), FontOf(plain))
        << "a group box with ID -1 is left alone";
    EXPECT_EQ(FontOf(dialog.Item(1010)), theme.Font(kFontEdit));
    EXPECT_EQ(FontOf(dialog.Item(1011)), theme.Font(kFontLabel));
    EXPECT_NE(FontOf(dialog.Item(1001)), theme.Font(kFontEdit)) << "list boxes keep the dialog font";
    EXPECT_NE(FontOf(dialog.Item(1001)), theme.Font(kFontLabel));
}

TEST(SkinDialog, SkinsNoMoreThanSixtyFourPushButtons) {
    SkinnedDialog dialog(kManyButtonsTemplate);
    ASSERT_TRUE(dialog.Created());
    EXPECT_EQ(dialog->SkinButtonCount(), CSkinDialog::kMaxSkinnedButtons);
    // The 64 places are used up by 2063, the last button taken over; the one after it stays an
    // ordinary push button without a skin object.
    EXPECT_EQ(ButtonType(dialog.Item(2063)), BS_OWNERDRAW);
    EXPECT_EQ(ButtonType(dialog.Item(2064)), BS_PUSHBUTTON) << "the 65th keeps the system look";
    EXPECT_EQ(dialog->SkinButton(2064), nullptr);
}

TEST(SkinDialog, DefaultButtonAnswersTheDialogCodeAndKeepsOwnerDrawThroughSetStyle) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    HWND ok = dialog.Item(IDOK), apply = dialog.Item(1002);
    // The dialog manager learns from this answer which button Enter presses. BS_OWNERDRAW and
    // BS_DEFPUSHBUTTON are values of the same type field, so an owner-drawn button cannot show in
    // its style that it is the default and has to answer for itself.
    EXPECT_TRUE(SendMessageA(ok, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    EXPECT_TRUE(SendMessageA(apply, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);

    // These are the messages a dialog sends when the default moves from one button to another.
    // Taken literally they would replace BS_OWNERDRAW and end the skin's drawing, so only the
    // default state may follow them.
    SendMessageA(apply, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    SendMessageA(ok, BM_SETSTYLE, BS_PUSHBUTTON, TRUE);
    EXPECT_EQ(ButtonType(apply), BS_OWNERDRAW);
    EXPECT_EQ(ButtonType(ok), BS_OWNERDRAW);
    EXPECT_TRUE(SendMessageA(apply, WM_GETDLGCODE, 0, 0) & DLGC_DEFPUSHBUTTON);
    EXPECT_TRUE(SendMessageA(ok, WM_GETDLGCODE, 0, 0) & DLGC_UNDEFPUSHBUTTON);
}

TEST(SkinDialog, LatchedButtonFlipsOnEveryClickAndDoubleClicksCount) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    CSkinButton* apply = dialog->SkinButton(1002);
    apply->SetLatchedMode(true);
    apply->SetLatched(0);

    // BM_CLICK acts as a press and a release, so one message makes one full click.
    SendMessageA(apply->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(apply->Latched(), 1);
    EXPECT_EQ(GetFocus(), apply->Handle()) << "the clicked button takes the focus";
    SendMessageA(apply->Handle(), BM_CLICK, 0, 0);
    EXPECT_EQ(apply->Latched(), 0);

    // A quick second click arrives as a double click; it counts as a click too.
    SendMessageA(apply->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(apply->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // Windows sends this in place of the second WM_LBUTTONDOWN, so a button that handled only the
    // latter would miss the press.
    SendMessageA(apply->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageA(apply->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    // The latch goes 0, 1, 0; with the double click ignored it would stay at 1.
    EXPECT_EQ(apply->Latched(), 0) << "two clicks flip it twice";
}

TEST(SkinDialog, DisablingAButtonMovesOnlyItsOwnFocus) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    ShowWindow(dialog->Handle(), SW_SHOW);
    HWND apply = dialog.Item(1002), edit = dialog.Item(1010);

    SetFocus(edit);
    // EnableWindow sends WM_ENABLE before it returns, so the focus can be checked at once without
    // pumping messages.
    EnableWindow(apply, FALSE);
    EXPECT_EQ(GetFocus(), edit) << "disabling a button elsewhere leaves the focus where it is";
    // A disabled window cannot take the focus, so the button is enabled again before the second
    // half.
    EnableWindow(apply, TRUE);

    SetFocus(apply);
    EnableWindow(apply, FALSE);
    // FALSE asks for the following item, not the preceding one; the search starts at the disabled
    // button itself.
    EXPECT_EQ(GetFocus(), GetNextDlgTabItem(dialog->Handle(), apply, FALSE))
        << "the focus the button held went on to the next tab item";
    // Without this check, a lost focus and a search that found nothing would both be null and pass
    // as equal.
    EXPECT_NE(GetFocus(), nullptr);
}

TEST(SkinDialog, ToolTipsComeFromTheStringWithTheControlsId) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    HWND tip = ToolTipOf(dialog->Handle());
    ASSERT_NE(tip, nullptr);

    struct Case {
        int id;
        const char* text;
    } cases[] = {{1002, "Applies the changes without closing."}, {1011, "A label with a tip of its own."},
                 {1010, ""}};
    for (const Case& c : cases) {
        // The preset text shows that the tip really answered: for 1010, which has no tip text, the
        // buffer must become empty and not stay as it was.
        char text[128] = "unchanged";
        TTTOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.hwnd = dialog->Handle();
        // The tools are known to the tip by the control's window handle, not by its ID.
        tool.uId = reinterpret_cast<UINT_PTR>(dialog.Item(c.id));
        tool.lpszText = text;
        SendMessageA(tip, TTM_GETTEXTA, sizeof text, reinterpret_cast<LPARAM>(&tool));
        EXPECT_STREQ(text, c.text) << c.id;
    }
}

// A tool tip may ask in either form; the wide request has a text buffer twice
// as long, so its instance and flags lie further on than in the ANSI one.
template <typename DispInfo>
void ExpectAnsweredWithTheControlsString(HWND dialog, HWND tip, HWND control, UINT code) {
    DispInfo info{};
    info.hdr.hwndFrom = tip;
    info.hdr.idFrom = reinterpret_cast<UINT_PTR>(control);
    info.hdr.code = code;
    // Tells the dialog that idFrom holds a window handle, from which it has to get the control ID.
    info.uFlags = TTF_IDISHWND;
    SendMessageA(dialog, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&info));
    const char* form = code == TTN_GETDISPINFOW ? "wide" : "ANSI";
    EXPECT_EQ(info.hinst, GetModuleHandleA(nullptr)) << form;
    // With an instance set, the text pointer may carry a string resource's number instead of an
    // address; here that number is the control's own ID.
    EXPECT_EQ(reinterpret_cast<ULONG_PTR>(info.lpszText), static_cast<ULONG_PTR>(GetDlgCtrlID(control))) << form;
    // An ANSI answer to a wide request would put the instance 80 bytes into this buffer, which is
    // 160 bytes long there, and the zeros it started with would be gone.
    for (auto c : info.szText) ASSERT_EQ(c, 0) << "the text buffer was written over, " << form;
}

TEST(SkinDialog, AnswersBothFormsOfTheToolTipRequestInTheirOwnLayout) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    HWND tip = ToolTipOf(dialog->Handle());
    ASSERT_NE(tip, nullptr);
    ExpectAnsweredWithTheControlsString<NMTTDISPINFOA>(dialog->Handle(), tip, dialog.Item(1002), TTN_GETDISPINFOA);
    ExpectAnsweredWithTheControlsString<NMTTDISPINFOW>(dialog->Handle(), tip, dialog.Item(1002), TTN_GETDISPINFOW);
}

// Static texts let the mouse through to the dialog unless they are made to
// catch it; a label with a tip must, or its tip never shows.
TEST(SkinDialog, ShowsTheTipOfALabelUnderTheMouse) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    ShowWindow(dialog->Handle(), SW_SHOW);
    HWND tip = ToolTipOf(dialog->Handle());
    ASSERT_NE(tip, nullptr);

    RECT label{};
    GetWindowRect(dialog.Item(1011), &label);
    POINT centre{(label.left + label.right) / 2, (label.top + label.bottom) / 2};
    SetCursorPos(centre.x, centre.y);
    // WindowFromPoint passes over a static control that lets the mouse through, so getting the
    // label back shows that it catches the mouse.
    EXPECT_EQ(WindowFromPoint(centre), dialog.Item(1011));
    // The cursor was placed in screen coordinates, but WM_MOUSEMOVE carries client coordinates of
    // the label.
    ScreenToClient(dialog.Item(1011), &centre);
    // One move: every further move would start the tip's delay again.
    PostMessageA(dialog.Item(1011), WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    // The tip appears after a delay run by a timer, which needs the pumping. The wait ends as soon
    // as the tip shows and gives up after 60 rounds of 50 ms, about 3 seconds.
    for (int i = 0; i < 60 && !IsWindowVisible(tip); ++i) PumpFor(50);
    ASSERT_TRUE(IsWindowVisible(tip));
    char text[128] = {};
    GetWindowTextA(tip, text, sizeof text);
    EXPECT_STREQ(text, "A label with a tip of its own.");
}

TEST(SkinDialog, PaintsTheHeaderBandOverTheBaseColour) {
    SkinnedDialog withHeader(kSkinnedTemplate, 54);
    SkinnedDialog flat(kSkinnedTemplate, 0);
    ASSERT_TRUE(withHeader.Created() && flat.Created());
    const BackgroundStyle& style = withHeader->Background();
    // The gradient runs from the header colour down to c68 and then back up towards c90; the bevel
    // under it uses the same two shades.
    const COLORREF c68 = ScaleBrightness(style.headerColour, 0.68), c90 = ScaleBrightness(style.headerColour, 0.9);

    RECT client{};
    GetClientRect(withHeader->Handle(), &client);
    Surface surface(client.right, client.bottom);
    withHeader->EraseBackground(surface.Dc());
    EXPECT_TRUE(Between(surface.At(10, 1), style.headerColour, c68));
    EXPECT_TRUE(Between(surface.At(10, 30), c68, c90));
    // With a height of 54 the band covers rows 0 to 53: the bevel takes the last two, 52 and 53,
    // and the base colour starts at row 54.
    EXPECT_EQ(surface.At(10, 52), c68) << "bevel, top line";
    EXPECT_EQ(surface.At(10, 53), c90) << "bevel, bottom line";
    EXPECT_EQ(surface.At(10, 54), style.baseColour);
    EXPECT_EQ(surface.At(client.right - 1, client.bottom - 1), style.baseColour);

    // Painted over the picture with the header on the same surface, so a row that the flat
    // background failed to cover would still show the old band.
    flat->EraseBackground(surface.Dc());
    for (int y : {0, 1, 30, 53, 54, 100}) EXPECT_EQ(surface.At(10, y), style.baseColour) << y;
}

TEST(SkinButton, DrawsItsFaceItsBorderAndShowsAPressWithoutShiftingTheFace) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    CSkinButton* apply = dialog->SkinButton(1002);
    const PaletteImage& face = apply->NormalFace();
    ASSERT_FALSE(face.Empty());
    const int w = face.Width(), h = face.Height();
    auto faceColour = [&](int x, int y) {  // y from the top, as on screen
        // The image counts its rows from the bottom: with a height of 20, screen row 3 is image
        // row 16. Pixel takes the row first and gives a palette index, not a colour.
        const ColorRef c = face.PaletteEntry(face.Pixel(h - 1 - y, x));
        return RGB(RedOf(c), GreenOf(c), BlueOf(c));
    };

    Surface surface(w, h);
    // Filled in by hand as the system does for WM_DRAWITEM, so the button draws on the surface and
    // nothing depends on what is on screen.
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.CtlID = 1002;
    item.hwndItem = apply->Handle();
    item.hDC = surface.Dc();
    item.rcItem = {0, 0, w, h};
    item.itemAction = ODA_DRAWENTIRE;

    apply->Draw(item);
    // The raised border is two pixels wide, light at the top left and dark at the bottom right;
    // the four checks take its outer and inner line at opposite corners.
    EXPECT_EQ(surface.At(0, 0), GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(surface.At(1, 1), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(surface.At(w - 1, h - 1), GetSysColor(COLOR_3DDKSHADOW));
    EXPECT_EQ(surface.At(w - 2, h - 2), GetSysColor(COLOR_BTNSHADOW));
    // Points near the four corners but inside the border, where the bare face must show.
    for (auto [x, y] : {std::pair{3, 3}, {4, h - 4}, {w - 4, 3}, {w - 4, h - 4}})
        EXPECT_EQ(surface.At(x, y), faceColour(x, y)) << x << "," << y;

    item.itemState = ODS_SELECTED;
    apply->Draw(item);
    EXPECT_EQ(surface.At(0, 0), GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(surface.At(w - 1, h - 1), GetSysColor(COLOR_BTNSHADOW));
    // The pressed border is a single line, so the pixel at 1,1, part of the border before, now
    // belongs to the face.
    EXPECT_EQ(surface.At(1, 1), faceColour(1, 1)) << "pressed but not hovered: the face stays in place";
    EXPECT_EQ(surface.At(w - 4, h - 4), faceColour(w - 4, h - 4));
}

// Pressed captions are drawn in the accent colour until the system colours
// change; the dialog passes the change on to its buttons, which fall back to
// the system's button text.
TEST(SkinButton, DropsTheAccentColourWhenTheSystemColoursChange) {
    SkinnedDialog dialog(kSkinnedTemplate);
    ASSERT_TRUE(dialog.Created());
    CSkinButton* apply = dialog->SkinButton(1002);
    const int w = apply->NormalFace().Width(), h = apply->NormalFace().Height();
    Surface surface(w, h);
    DRAWITEMSTRUCT item{};
    item.CtlType = ODT_BUTTON;
    item.hwndItem = apply->Handle();
    item.hDC = surface.Dc();
    item.rcItem = {0, 0, w, h};
    item.itemState = ODS_SELECTED;
    // Counts exact matches only. The tests below ask for more than 5 instead of a fixed number,
    // because the caption's pixels depend on the font and its smoothing.
    auto pixelsOf = [&](COLORREF colour) {
        int count = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) count += surface.At(x, y) == colour;
        return count;
    };
    const ColorRef accent = SkinTheme::Instance().Colours().accent;
    // The theme keeps colours in its own type, so the channels are taken apart and put together
    // again for GDI.
    const COLORREF accentColour = RGB(RedOf(accent), GreenOf(accent), BlueOf(accent));

    apply->Draw(item);
    EXPECT_GT(pixelsOf(accentColour), 5) << "the pressed caption in the accent colour";

    // Windows sends this message to top-level windows only, so it goes to the dialog here and
    // reaches the button only if the dialog passes it on.
    SendMessageA(dialog->Handle(), WM_SYSCOLORCHANGE, 0, 0);
    apply->Draw(item);
    // The item is still pressed and is drawn over the earlier picture, so zero also means that the
    // old caption was painted over completely.
    EXPECT_EQ(pixelsOf(accentColour), 0);
    EXPECT_GT(pixelsOf(GetSysColor(COLOR_BTNTEXT)), 5) << "the caption in the system's button text colour";
}
