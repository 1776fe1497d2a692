/*
 * Gives a dialog's child controls the skin's fonts, colours and generated push buttons, and
 * answers the messages that keep up that look. Initialising first skins the children, then
 * registers them with a tool tip window that asks for its texts on demand. After that, OnMessage
 * sends erase, colour, tip and click messages to the methods here, and clicks carry on to the base
 * class. The list of taken-over buttons is shared by these steps: it is filled at initialisation,
 * consulted for colours and clicks, and emptied when the window goes away.
 */
#include "skin/win/SkinDialog.h"

#include <algorithm>
#include <commctrl.h>

#include <string>

#include "skin/DialogChild.h"
#include "skin/win/SkinPaint.h"
#include "skin/win/SkinTheme.h"

namespace tempora {
namespace {

RECT ToRect(const Rect& r) { return {r.left, r.top, r.right, r.bottom}; }

std::string ClassName(HWND hwnd) {
    // Starts zeroed, so a failed call yields an empty name, which is classified as a control to
    // leave alone. Names longer than 32 characters are cut.
    char name[33] = {};
    GetClassNameA(hwnd, name, sizeof name);
    return name;
}

}  // namespace

// The theme's colours are copied here, so the theme must already hold them when the dialog object
// is constructed.
CSkinDialog::CSkinDialog(int templateId, HWND parent) : Dialog(templateId, parent) {
    const SkinColours& colours = SkinTheme::Instance().Colours();
    background_.baseColour = colours.base;
    background_.headerColour = colours.caption;
}

CSkinDialog::~CSkinDialog() = default;

// Returns null for an ID that was not taken over. The list keeps ownership, so the pointer must
// not be used after WM_NCDESTROY has emptied it.
CSkinButton* CSkinDialog::SkinButton(int id) const {
    for (const auto& button : buttons_) {
        if (button->Handle() && GetDlgCtrlID(button->Handle()) == id) return button.get();
    }
    return nullptr;
}

bool CSkinDialog::IsSkinButton(HWND control) const {
    const CSkinButton* button = control ? SkinButton(GetDlgCtrlID(control)) : nullptr;
    // The ID alone is not enough: another control may share it, so the window handles must match
    // too.
    return button && button->Handle() == control;
}

bool CSkinDialog::OnInitDialog() {
    SkinChildren();
    EnableToolTips();
    return true;
}

void CSkinDialog::SkinChildren() {
    SkinTheme& theme = SkinTheme::Instance();
    // Visits the direct children of the dialog; windows nested inside a control are not skinned.
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const int id = GetDlgCtrlID(child);
        const auto style = static_cast<unsigned>(GetWindowLongPtrA(child, GWL_STYLE));
        switch (ClassifyDialogChild(ClassName(child), id, style)) {
        case ChildSkin::SkinnedButton:
            TakeOverButton(child, id);
            break;
        case ChildSkin::EditFont:
            SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(theme.Font(kFontEdit)), FALSE);
            break;
        case ChildSkin::LabelFont:
            SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(theme.Font(kFontLabel)), FALSE);
            break;
        case ChildSkin::LeaveAlone:
            break;
        }
    }
}

void CSkinDialog::TakeOverButton(HWND child, int id) {
    // A push button beyond the 64th keeps the system look; so does one whose ID
    // another control answers to first, since the button is found by its ID.
    if (buttons_.size() >= kMaxSkinnedButtons || GetDlgItem(Handle(), id) != child) return;
    auto button = std::make_unique<CSkinButton>();
    button->SetLatchedMode(false);
    button->SetLatched(0);
    // On failure the new object is destroyed on return and does not enter the list.
    if (!button->SubclassItem(Handle(), id)) return;
    // Must follow SubclassItem, because the faces are sized from the window rectangle of the
    // button's handle.
    button->GenerateFaces(kDialogButtonFaces);
    // Sets the control's own font; the caption is drawn in the label font that GenerateFaces has
    // just stored.
    SendMessageA(child, WM_SETFONT, reinterpret_cast<WPARAM>(SkinTheme::Instance().Font(kFontEdit)), TRUE);
    buttons_.push_back(std::move(button));
}

void CSkinDialog::EnableToolTips() {
    // The dialog is passed as owner of this popup, so the system destroys the tool tip along with
    // it.
    toolTip_ = CreateWindowExA(0, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, Handle(), nullptr,
                               GetModuleHandleA(nullptr), nullptr);
    if (!toolTip_) return;
    // With a maximum width set, a tip longer than 320 pixels wraps onto further lines.
    SendMessageA(toolTip_, TTM_SETMAXTIPWIDTH, 0, 320);
    for (HWND child = GetWindow(Handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        // A static text lets the mouse through to the dialog, and the tool tip
        // would never see it; one with a tip of its own must catch the mouse.
        const int id = GetDlgCtrlID(child);
        // Room for one character and the terminator: the call just tests whether the string
        // exists, and its text is not used.
        char tipText[2];
        if (lstrcmpiA(ClassName(child).c_str(), "static") == 0 && id != 0 &&
            LoadStringA(GetModuleHandleA(nullptr), static_cast<UINT>(id + toolTipOffset_), tipText,
                        sizeof tipText) > 0) {
            SetWindowLongPtrA(child, GWL_STYLE, GetWindowLongPtrA(child, GWL_STYLE) | SS_NOTIFY);
        }
        // The tool is identified by its window handle, and TTF_SUBCLASS lets the tool tip watch
        // that window's mouse messages itself. The callback text makes it send a TTN_GETDISPINFO
        // request when it needs the words, so children without a tip can be registered as well.
        TTTOOLINFOA tool{};
        tool.cbSize = sizeof tool;
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(child);
        tool.lpszText = LPSTR_TEXTCALLBACKA;
        SendMessageA(toolTip_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&tool));
    }
}

void CSkinDialog::EraseBackground(HDC dc) {
    RECT client{};
    GetClientRect(Handle(), &client);
    // A client rectangle starts at (0, 0), so its right and bottom are the width and height.
    const BackgroundPaint paint = PlanBackground(background_, client.right, client.bottom);
    if (paint.fillsBase) FillSolidRect(dc, ToRect(paint.baseRect), paint.baseColour);
    if (!paint.hasHeader) return;
    if (paint.hasHeaderTop) {
        FillGradientRect(dc, ToRect(paint.headerTop.rect), paint.headerTop.top, paint.headerTop.bottom,
                         GradientDirection::Vertical);
    }
    FillGradientRect(dc, ToRect(paint.headerBody.rect), paint.headerBody.top, paint.headerBody.bottom,
                     GradientDirection::Vertical);
    // Comes last, since the frame lies over the bottom rows of the body gradient.
    Draw3dFrame(dc, ToRect(paint.bevel), paint.bevelTopLeft, paint.bevelBottomRight);
}

// Sets the text colours in the control's DC and returns the brush for its background. The two must
// agree, or the cells behind the text would stand out from the area around them.
INT_PTR CSkinDialog::OnControlColour(UINT message, HDC dc, HWND control) {
    SkinTheme& theme = SkinTheme::Instance();
    const SkinColours& colours = theme.Colours();
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
        SetBkColor(dc, colours.window);
        SetTextColor(dc, colours.windowText);
        return reinterpret_cast<INT_PTR>(theme.ControlBrush(SkinTheme::Brush::Window));
    // Read-only and disabled edit controls send this message too, so they take the base colour
    // instead of the window colour.
    case WM_CTLCOLORSTATIC:
        SetBkColor(dc, colours.base);
        SetTextColor(dc, colours.windowText);
        return reinterpret_cast<INT_PTR>(theme.ControlBrush(SkinTheme::Brush::Base));
    default:  // dialog, button, scroll bar, message box
        // A skinned button paints all of itself: nothing to fill behind it.
        if (message == WM_CTLCOLORBTN && IsSkinButton(control)) {
            return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
        }
        SetBkColor(dc, colours.panel);
        SetTextColor(dc, colours.buttonText);
        return reinterpret_cast<INT_PTR>(theme.ControlBrush(SkinTheme::Brush::Panel));
    }
}

namespace {

// Points a tool-tip request at the string resource with the control's ID (plus
// the dialog's offset); the tool tip loads it itself. The ANSI and the wide
// request differ in layout from their text buffer on (80 characters of one or
// two bytes), so each is answered through its own.
template <typename DispInfo>
bool PointAtControlString(DispInfo& info, int stringOffset) {
    // Without this flag idFrom is a plain number and must not be used as a window handle.
    if (!(info.uFlags & TTF_IDISHWND)) return false;
    const int id = GetDlgCtrlID(reinterpret_cast<HWND>(info.hdr.idFrom));
    if (id == 0) return false;
    info.hinst = GetModuleHandleA(nullptr);
    // Control ID 1001 with an offset of 5000 names string 6001. The number travels in the pointer
    // itself, the way MAKEINTRESOURCE does it, and hinst tells the tool tip which module to load
    // it from.
    const auto stringId = static_cast<WORD>(id + stringOffset);
    info.lpszText = reinterpret_cast<decltype(info.lpszText)>(static_cast<ULONG_PTR>(stringId));
    return true;
}

}  // namespace

bool CSkinDialog::OnToolTipText(NMHDR& header) {
    auto& info = reinterpret_cast<NMTTDISPINFOA&>(header);
    tipNow_ = (info.uFlags & TTF_IDISHWND) ? ToolTipNow(reinterpret_cast<HWND>(header.idFrom)) : std::string();
    if (!tipNow_.empty()) {
        if (header.code == TTN_GETDISPINFOW) {
            // Passing -1 counts the terminator as well, so the buffer needs no extra character. A
            // failed conversion returns 0, and the minimum of 1 then leaves an empty, terminated
            // string.
            const int length = MultiByteToWideChar(CP_ACP, 0, tipNow_.c_str(), -1, nullptr, 0);
            tipNowWide_.assign(static_cast<size_t>(std::max(length, 1)), L'\0');
            MultiByteToWideChar(CP_ACP, 0, tipNow_.c_str(), -1, &tipNowWide_[0], length);
            // The tool tip reads the text after this method has returned, so it must live in a
            // member, not in a local. A null hinst marks the pointer as text and not as a resource
            // number.
            reinterpret_cast<NMTTDISPINFOW&>(header).lpszText = &tipNowWide_[0];
            reinterpret_cast<NMTTDISPINFOW&>(header).hinst = nullptr;
        } else {
            info.lpszText = &tipNow_[0];
            info.hinst = nullptr;
        }
        return true;
    }
    if (header.code == TTN_GETDISPINFOW)
        return PointAtControlString(reinterpret_cast<NMTTDISPINFOW&>(header), toolTipOffset_);
    return PointAtControlString(reinterpret_cast<NMTTDISPINFOA&>(header), toolTipOffset_);
}

// Makes the tool tip redraw the current tool, for use when the text behind a visible tip has
// changed.
void CSkinDialog::UpdateToolTip() {
    if (toolTip_) SendMessageA(toolTip_, TTM_UPDATE, 0, 0);
}

void CSkinDialog::ForwardSysColorChange() {
    // Only top-level windows hear of it; their controls must be told.
    if (GetWindowLongPtrA(Handle(), GWL_STYLE) & WS_CHILD) return;
    // Reaches nested descendants as well, so a child dialog that also forwarded the message would
    // tell its controls twice.
    EnumChildWindows(
        Handle(),
        [](HWND child, LPARAM) -> BOOL {
            SendMessageA(child, WM_SYSCOLORCHANGE, 0, 0);
            return TRUE;
        },
        0);
}

INT_PTR CSkinDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        EraseBackground(reinterpret_cast<HDC>(wParam));
        return SetResult(TRUE);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORMSGBOX:
        // Colour messages are an exception among dialog messages: the brush is returned directly
        // as the procedure's result.
        return OnControlColour(message, reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        if (header->hwndFrom == toolTip_ && (header->code == TTN_GETDISPINFOA || header->code == TTN_GETDISPINFOW))
            return OnToolTipText(*header) ? TRUE : FALSE;
        break;
    }
    case WM_COMMAND:
        // BN_CLICKED is 0, so menu commands pass this test too, but they carry no control handle
        // and IsSkinButton rejects null. Taken-over IDs lie between 0 and 65000, so the low word
        // holds them whole.
        if (HIWORD(wParam) == BN_CLICKED) {
            HWND control = reinterpret_cast<HWND>(lParam);
            if (IsSkinButton(control)) SkinButton(LOWORD(wParam))->OnClicked();
        }
        // Carries on to the base class, so by the time a command is handled there, the button has
        // taken the focus and a latched one has flipped.
        break;
    case WM_SYSCOLORCHANGE:
        ForwardSysColorChange();
        break;
    // The last message a window gets. Its child windows are already destroyed by now, so no button
    // object is deleted while its window still exists.
    case WM_NCDESTROY:
        // The buttons belong to this window; a dialog object that is shown
        // again takes its buttons over anew.
        buttons_.clear();
        toolTip_ = nullptr;
        break;
    }
    return Dialog::OnMessage(message, wParam, lParam);
}

}  // namespace tempora
