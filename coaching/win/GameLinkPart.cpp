#include "coaching/win/GameLinkPart.h"

#include "coaching/win/GameLinkDlg.h"
#include "res/resource.h"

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

}  // namespace tempora
