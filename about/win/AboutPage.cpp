#include "about/win/AboutPage.h"

#include "app/Version.h"
#include "app/WebAddresses.h"
#include "res/resource.h"
#include "skin/SkinStyle.h"
#include "skin/win/SkinTheme.h"

namespace tempora {

namespace {
const POINT kLogoPosition = {10, 30};
}

CAboutPage::CAboutPage(Profile& profile) : CSkinDialog(IDD_ABOUT_PAGE, nullptr), profile_(profile) {
    logo_ = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_LOGO), IMAGE_BITMAP,
                                            0, 0, LR_DEFAULTCOLOR));
}

CAboutPage::~CAboutPage() {
    if (logo_) DeleteObject(logo_);
}

bool CAboutPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    SetItemText(IDC_VERSION, std::string("Tempora ") + kProgramVersion);
    SendMessageA(Item(IDC_VERSION), WM_SETFONT, reinterpret_cast<WPARAM>(SkinTheme::Instance().Font(kFontVersion)), TRUE);
    SendMessageA(Item(IDC_UPDATES_LABEL), WM_SETFONT, reinterpret_cast<WPARAM>(SkinTheme::Instance().Font(kFontBold)),
                 TRUE);
    SetItemText(IDC_WEB_SITE, WebAddressOf(profile_, WebAddress::WebSite));
    return true;
}

bool CAboutPage::OnPaint() {
    PaintScope paint(Handle());
    HDC dc = paint.Dc();
    BITMAP size = {};
    if (logo_ && GetObjectA(logo_, sizeof size, &size)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, logo_);
        BitBlt(dc, kLogoPosition.x, kLogoPosition.y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    return true;
}

}  // namespace tempora
