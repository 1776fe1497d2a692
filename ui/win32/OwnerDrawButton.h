#pragma once
#include <windows.h>

namespace tempora {

// A push button of a dialog template that draws itself. SubclassItem takes the
// control over, remembers whether it was the default push button and switches
// its style to owner-draw; the dialog base (Dialog) passes WM_DRAWITEM on to
// Draw. The button keeps its owner-draw style when the dialog moves the default
// push-button style around (BM_SETSTYLE) and still tells the dialog whether it
// is the default button, so that Enter keeps working.
class OwnerDrawButton {
public:
    OwnerDrawButton() = default;
    virtual ~OwnerDrawButton();
    OwnerDrawButton(const OwnerDrawButton&) = delete;
    OwnerDrawButton& operator=(const OwnerDrawButton&) = delete;

    // Takes over control `id` of `dialog`; false when there is no such control.
    bool SubclassItem(HWND dialog, int id);
    HWND Handle() const { return hwnd_; }
    bool IsDefault() const { return default_; }

    // Draws the whole button; called for every WM_DRAWITEM of the button.
    virtual void Draw(const DRAWITEMSTRUCT& item) = 0;

    static OwnerDrawButton* FromHandle(HWND hwnd);

protected:
    // Every message of the button comes here first; pass what is not handled
    // to the base, which keeps the owner-draw style and the default flag.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The button's original window procedure.
    LRESULT CallOriginal(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK SubclassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR data);
    void Release();

    HWND hwnd_ = nullptr;
    bool default_ = false;
};

}  // namespace tempora
