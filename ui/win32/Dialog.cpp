/*
 * Ties a dialog window to its object through DWLP_USER and turns window messages into virtual
 * calls. DialogProc stores the pointer at WM_INITDIALOG and clears it at WM_NCDESTROY; between the
 * two, messages reach OnMessage. UpdateData runs DoDataExchange in either direction: into the
 * controls before OnInitDialog, and back out of them in OnOK.
 */
#include "ui/win32/Dialog.h"

#include "ui/win32/DataExchange.h"
#include "ui/win32/OwnerDrawButton.h"
#include "ui/win32/WindowQueries.h"

namespace tempora {

Dialog::Dialog(int templateId, HWND parent) : templateId_(templateId), parent_(parent) {}

Dialog::~Dialog() {
    // A modal window is gone by the time DoModal returns, and hwnd_ is null once WM_NCDESTROY has
    // come, so only a live modeless window is left to destroy.
    if (hwnd_ && !modal_) {
        // The derived parts of this object are gone already: the window's last
        // messages get the default handling instead of reaching them.
        HWND hwnd = hwnd_;
        SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        hwnd_ = nullptr;
        DestroyWindow(hwnd);
    }
}

INT_PTR Dialog::DoModal() {
    // Set before the window exists, because OnInitDialog may already call EndDialog, which chooses
    // by this flag.
    modal_ = true;
    return DialogBoxParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent_,
                           DialogProc, reinterpret_cast<LPARAM>(this));
}

bool Dialog::Create(HWND parent) {
    modal_ = false;
    parent_ = parent;
    return CreateDialogParamA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(templateId_), parent,
                              DialogProc, reinterpret_cast<LPARAM>(this)) != nullptr;
}

void Dialog::EndDialog(INT_PTR result) {
    if (!hwnd_) return;
    // The modal loop ends only through the system's EndDialog, which also carries the result. A
    // modeless window has no one waiting for a result, so it is dropped.
    if (modal_)
        ::EndDialog(hwnd_, result);
    else
        DestroyWindow(hwnd_);
}

// Null before WM_INITDIALOG and after WM_NCDESTROY. The stored value is cast unchecked, so pass
// only windows that belong to this class.
Dialog* Dialog::FromHandle(HWND hwnd) {
    return reinterpret_cast<Dialog*>(GetWindowLongPtrA(hwnd, DWLP_USER));
}

INT_PTR CALLBACK Dialog::DialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    Dialog* dialog = nullptr;
    if (message == WM_INITDIALOG) {
        dialog = reinterpret_cast<Dialog*>(lParam);
        dialog->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
    } else {
        dialog = FromHandle(hwnd);
    }
    // Messages that come before WM_INITDIALOG (WM_SETFONT, WM_NCCREATE...)
    // get the default handling.
    if (!dialog) return FALSE;
    // The object must still exist when this returns, even for WM_NCDESTROY, since hwnd_ is cleared
    // afterwards.
    INT_PTR result = dialog->OnMessage(message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, DWLP_USER, 0);
        dialog->hwnd_ = nullptr;
    }
    return result;
}

INT_PTR Dialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        // Filling an edit field can send EN_CHANGE, so OnCommand may run before OnInitDialog does.
        UpdateData(false);
        return OnInitDialog() ? TRUE : FALSE;
    case WM_COMMAND: {
        int id = LOWORD(wParam);
        int code = HIWORD(wParam);
        if (OnCommand(id, code)) return TRUE;
        // Enter and Esc arrive as IDOK and IDCANCEL with code 0, the value of BN_CLICKED, and so
        // take the same path as the buttons.
        if (id == IDOK && code == BN_CLICKED) {
            OnOK();
            return TRUE;
        }
        if (id == IDCANCEL && code == BN_CLICKED) {
            OnCancel();
            return TRUE;
        }
        return FALSE;
    }
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
        if (item->CtlType != ODT_BUTTON) return FALSE;
        OwnerDrawButton* button = OwnerDrawButton::FromHandle(item->hwndItem);
        if (!button) return FALSE;
        button->Draw(*item);
        return TRUE;
    }
    case WM_DESTROY:
        OnDestroy();
        return FALSE;
    case WM_PAINT:
        return OnPaint() ? TRUE : FALSE;
    case WM_SIZE:
        OnSize(LOWORD(lParam), HIWORD(lParam));
        return FALSE;
    case WM_NOTIFY: {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        LRESULT result = 0;
        // A dialog procedure's return value only says that the message was handled; the answer
        // itself has to travel through SetResult.
        if (OnNotify(static_cast<int>(header->idFrom), *header, result)) return SetResult(result);
        return FALSE;
    }
    case WM_TIMER:
        return OnTimer(wParam) ? TRUE : FALSE;
    }
    return FALSE;
}

bool Dialog::OnCommand(int, int) { return false; }

void Dialog::OnSize(int width, int height) {
    // A minimised dialog reports 0 x 0, for which no layout is worth computing; the controls keep
    // their places.
    if (width != 0 && height != 0) layout_.Apply(width, height);
}

// Needs the window and its controls to exist, and takes their present places as the design.
void Dialog::FollowEdges(const AnchorTable& anchors) { layout_.Take(hwnd_, anchors); }

// A child dialog (a page) is part of its parent's window and never ends on
// its own; Enter and Esc belong to the top-level dialog.
void Dialog::OnOK() {
    if (IsChildWindow()) return;
    // A refused field keeps the dialog open, with the user already told.
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() {
    if (IsChildWindow()) return;
    EndDialog(IDCANCEL);
}

// Reads the window's style instead of modal_, because a modeless dialog can also be a top-level
// window.
bool Dialog::IsChildWindow() const { return (GetWindowLongPtrA(hwnd_, GWL_STYLE) & WS_CHILD) != 0; }

void Dialog::DoDataExchange(DataExchange&) {}

bool Dialog::UpdateData(bool save) {
    DataExchange exchange(hwnd_, save);
    DoDataExchange(exchange);
    return !exchange.Failed();
}

INT_PTR Dialog::SetResult(LRESULT result) {
    // Return this from the handler at once: messages sent in between could overwrite the stored
    // answer.
    SetWindowLongPtrA(hwnd_, DWLP_MSGRESULT, result);
    return TRUE;
}

std::string Dialog::ItemText(int id) const { return WindowText(Item(id)); }

RECT Dialog::ItemRect(int id) const { return ChildRectInParent(Item(id)); }

void Dialog::SetItemText(int id, const std::string& text) { SetDlgItemTextA(hwnd_, id, text.c_str()); }

// The third state of a three-state box counts as not checked.
bool Dialog::IsChecked(int id) const { return IsDlgButtonChecked(hwnd_, id) == BST_CHECKED; }

void Dialog::SetChecked(int id, bool checked) {
    CheckDlgButton(hwnd_, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void Dialog::MoveItem(int id, int x, int y) {
    SetWindowPos(Item(id), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Dialog::Show(bool visible) { ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE); }

void Dialog::Invalidate(bool erase) { InvalidateRect(hwnd_, nullptr, erase ? TRUE : FALSE); }

void Dialog::EnableItem(int id, bool enabled) { EnableWindow(Item(id), enabled ? TRUE : FALSE); }

void Dialog::OnShown() {
    // With no starting control this finds the first visible, enabled tab stop; if there is none,
    // the focus stays where it was.
    HWND first = GetNextDlgTabItem(hwnd_, nullptr, FALSE);
    if (first) SetFocus(first);
}

}  // namespace tempora
