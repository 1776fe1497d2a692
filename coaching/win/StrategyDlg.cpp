#include "coaching/win/StrategyDlg.h"

#include <algorithm>

#include "coaching/Dossier.h"
#include "coaching/HtmlText.h"
#include "platform/win32/ModulePath.h"
#include "res/resource.h"

namespace tempora {

namespace {

constexpr int kMargin = 8;
constexpr int kTop = 48;
// The smallest window still shows "Close", the hint and some of the page.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 200;

// The user's temporary folder, with a separator at its end; empty when the
// system names none.
std::string TemporaryFolder() {
    char folder[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof folder, folder);
    return length == 0 || length > MAX_PATH ? std::string() : std::string(folder, length);
}

}  // namespace

CStrategyDlg::CStrategyDlg(HWND parent, const std::string& strategy)
    : Dialog(IDD_STRATEGY, parent), strategy_(strategy) {}

RECT CStrategyDlg::ViewRect(int clientWidth, int clientHeight) {
    RECT rect = {kMargin, kTop, clientWidth - kMargin, clientHeight - kMargin};
    rect.right = std::max(rect.right, rect.left);
    rect.bottom = std::max(rect.bottom, rect.top);
    return rect;
}

// The page is written where it can be; when it cannot be written anywhere,
// the page's text is shown rather than an empty browser.
bool CStrategyDlg::OnInitDialog() {
    const std::string path = WriteDossierWhereWritable(ExecutablePath(), TemporaryFolder(), strategy_);
    if (!path.empty() && BrowserControl::EngineAvailable() && browser_.Create(Handle(), IDC_BROWSER)) {
        view_ = browser_.Handle();
        browser_.Navigate(path);
    } else {
        CreateTextView();
    }
    RECT client;
    GetClientRect(Handle(), &client);
    LayoutView(client.right, client.bottom);
    return true;
}

// Without a browser engine the page is shown as its text, which needs
// nothing of the page to be run or fetched.
void CStrategyDlg::CreateTextView() {
    view_ = CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "",
                            WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_READONLY |
                                ES_AUTOVSCROLL,
                            0, 0, 0, 0, Handle(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(IDC_BROWSER)),
                            GetModuleHandleA(nullptr), nullptr);
    SendMessageA(view_, WM_SETFONT, SendMessageA(Handle(), WM_GETFONT, 0, 0), FALSE);
    // An edit holds 30000 characters unless told otherwise.
    SendMessageA(view_, EM_SETLIMITTEXT, 0, 0);
    SetWindowTextA(view_, HtmlPageText(strategy_).c_str());
}

void CStrategyDlg::OnSize(int width, int height) { LayoutView(width, height); }

void CStrategyDlg::LayoutView(int clientWidth, int clientHeight) {
    if (!view_) return;  // the first size message comes before the view exists
    const RECT place = ViewRect(clientWidth, clientHeight);
    SetWindowPos(view_, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CStrategyDlg::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // The page's text reads as a page: black on white, though read-only.
    if (message == WM_CTLCOLORSTATIC && view_ && reinterpret_cast<HWND>(lParam) == view_ && !browser_.Handle()) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(dc, GetSysColor(COLOR_WINDOW));
        return reinterpret_cast<INT_PTR>(GetSysColorBrush(COLOR_WINDOW));
    }
    if (message == WM_GETMINMAXINFO) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize.x = kMinimumWidth;
        info->ptMinTrackSize.y = kMinimumHeight;
        return FALSE;
    }
    return Dialog::OnMessage(message, wParam, lParam);
}

}  // namespace tempora
