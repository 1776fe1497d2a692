#pragma once
#include <string>

#include "ui/win32/BrowserControl.h"
#include "ui/win32/Dialog.h"

namespace tempora {

// The strategy guide (108): writes the training file's strategy text to
// dossier.html beside the executable (or in the user's temporary folder when
// the executable's folder cannot be written) and shows that page in the system's
// browser control, with scripts, ActiveX, Java and downloads refused. Where
// the system has no browser engine it shows the page's text in a read-only
// field instead. A plain modal dialog that can be resized; "Close" ends it.
class CStrategyDlg : public Dialog {
public:
    // `strategy` must stay valid while the dialog is open.
    CStrategyDlg(HWND parent, const std::string& strategy);

    // The view's place in a client area of that size: 8 pixels inside every
    // side, 48 below the top (the hint and "Close" are above it).
    static RECT ViewRect(int clientWidth, int clientHeight);

protected:
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnInitDialog() override;
    void OnSize(int width, int height) override;

private:
    void CreateTextView();
    void LayoutView(int clientWidth, int clientHeight);

    const std::string& strategy_;
    BrowserControl browser_;
    HWND view_ = nullptr;
};

}  // namespace tempora
