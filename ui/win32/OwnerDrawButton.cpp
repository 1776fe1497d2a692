/*
 * Makes an existing dialog button owner-drawn by subclassing it. SubclassItem ties window and
 * object both ways: the object's address goes to SubclassProc, which forwards messages to the
 * virtual WindowProc, and into a window property that FromHandle reads. Release cuts both ties, on
 * destruction of the object or of the window, whichever comes first.
 */
#include "ui/win32/OwnerDrawButton.h"

#include <commctrl.h>

namespace tempora {

namespace {
const char kButtonProperty[] = "tempora.OwnerDrawButton";
const UINT_PTR kSubclassId = 0x7E3B;
}  // namespace

OwnerDrawButton::~OwnerDrawButton() { Release(); }

bool OwnerDrawButton::SubclassItem(HWND dialog, int id) {
    HWND button = GetDlgItem(dialog, id);
    // An object holds one button at a time, so a second call fails too while the first is
    // attached.
    if (!button || hwnd_) return false;
    if (!SetWindowSubclass(button, SubclassProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this)))
        return false;
    hwnd_ = button;
    SetPropA(button, kButtonProperty, this);
    LONG_PTR style = GetWindowLongPtrA(button, GWL_STYLE);
    // Read before the style changes: default and owner-draw are values of the same type field, so
    // the next line erases this information.
    default_ = (style & BS_TYPEMASK) == BS_DEFPUSHBUTTON;
    SetWindowLongPtrA(button, GWL_STYLE, (style & ~static_cast<LONG_PTR>(BS_TYPEMASK)) | BS_OWNERDRAW);
    InvalidateRect(button, nullptr, TRUE);
    return true;
}

void OwnerDrawButton::Release() {
    if (!hwnd_) return;
    RemoveWindowSubclass(hwnd_, SubclassProc, kSubclassId);
    RemovePropA(hwnd_, kButtonProperty);
    hwnd_ = nullptr;
}

OwnerDrawButton* OwnerDrawButton::FromHandle(HWND hwnd) {
    return static_cast<OwnerDrawButton*>(GetPropA(hwnd, kButtonProperty));
}

LRESULT OwnerDrawButton::CallOriginal(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(hwnd_, message, wParam, lParam);
}

LRESULT OwnerDrawButton::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_GETDLGCODE:
        return CallOriginal(message, wParam, lParam) | (default_ ? DLGC_DEFPUSHBUTTON : DLGC_UNDEFPUSHBUTTON);
    case BM_SETSTYLE: {
        // The requested type only updates the flag; BS_OWNERDRAW replaces it in what the control
        // receives, or the button would go back to drawing itself.
        UINT type = static_cast<UINT>(wParam) & BS_TYPEMASK;
        if (type == BS_DEFPUSHBUTTON) default_ = true;
        if (type == BS_PUSHBUTTON) default_ = false;
        WPARAM style = (wParam & ~static_cast<WPARAM>(BS_TYPEMASK)) | BS_OWNERDRAW;
        return CallOriginal(message, style, lParam);
    }
    }
    return CallOriginal(message, wParam, lParam);
}

LRESULT CALLBACK OwnerDrawButton::SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                               UINT_PTR, DWORD_PTR data) {
    auto* button = reinterpret_cast<OwnerDrawButton*>(data);
    if (message == WM_NCDESTROY) {
        // Default handling runs first, while the subclass is still installed. Release then clears
        // the handle, so the object's destructor does not touch a dead window.
        LRESULT result = DefSubclassProc(hwnd, message, wParam, lParam);
        button->Release();
        return result;
    }
    return button->WindowProc(message, wParam, lParam);
}

}  // namespace tempora
