#include "coaching/win/GameLinkPart.h"

#include "coaching/win/GameLinkDlg.h"
#include "gamelink/OverlaySamples.h"
#include "platform/win32/Win32Desktop.h"
#include "platform/win32/Win32Overlay.h"
#include "res/resource.h"
#include "skin/win/SkinTheme.h"

namespace tempora {

CGameLinkPart::CGameLinkPart(Profile& profile) : profile_(profile) { settings_.Load(profile_); }

void CGameLinkPart::Attach(HWND page) {
    page_ = page;
    SetDlgItemTextA(page_, IDC_LINK_STATUS, status_.c_str());
}

void CGameLinkPart::KeepStartDelay(int ms) {
    settings_.AddDelay(ms);
    settings_.Save(profile_);
}

void CGameLinkPart::ShowStatus(const std::string& text) {
    if (text == status_) return;
    status_ = text;
    if (page_ != nullptr) SetDlgItemTextA(page_, IDC_LINK_STATUS, status_.c_str());
}

void CGameLinkPart::EditOptions() {
    CGameLinkDlg dialog(page_, settings_);
    if (dialog.DoModal() != IDOK) return;
    settings_ = dialog.Settings();
    settings_.Save(profile_);
}

void CGameLinkPart::PlaceOverlay() {
    // A game of a later version is known only once its start key is pressed:
    // the frame then stands over the monitor, which a game in windowed full
    // screen covers.
    const WindowRef game = Win32Desktop(nullptr).FindGameWindow();
    Win32Overlay frame(SkinTheme::Instance().Font(kFontGameText));
    int x = settings_.overlayX, y = settings_.overlayY;
    if (!frame.PlaceByHand(GetAncestor(page_, GA_ROOT), game, OverlaySampleLines(), x, y)) return;
    settings_.overlayX = x;
    settings_.overlayY = y;
    settings_.Save(profile_);
}

}  // namespace tempora
