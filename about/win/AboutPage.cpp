/*
 * Runs the About page: the constructor takes the sounds folder from the settings, OnInitDialog
 * fills in the version and web address, and OnCommand sends each button to its own method. A newly
 * chosen folder goes through settings_, which saves it and puts it to use, before it returns to
 * the field by way of soundsFolder_. The update check may finish by calling endProgram_.
 */
#include "about/win/AboutPage.h"

#include "about/win/SoundsDlg.h"
#include "about/win/UpdateCheckBox.h"
#include "base/Anchor.h"
#include "base/Folders.h"
#include "app/Version.h"
#include "app/WebAddresses.h"
#include "ui/win32/DataExchange.h"
#include "ui/win32/FolderBrowser.h"
#include "res/resource.h"
#include "skin/SkinStyle.h"
#include "skin/win/SkinTheme.h"

namespace tempora {

namespace {
const POINT kLogoPosition = {10, 30};

// On a larger page the frames and the fields widen, the sounds folder's
// buttons keep to the right edge; the logo and the texts stay where they are.
const AnchorTable kAnchors{
    {Follow::Near, Follow::Near},
    {
        {IDC_LOGO_FRAME, {Follow::Both, Follow::Near}},
        {IDC_WEB_SITE, {Follow::Both, Follow::Near}},
        {IDC_ABOUT_OPTIONS_GROUP, {Follow::Both, Follow::Near}},
        {IDC_SOUNDS_FOLDER, {Follow::Both, Follow::Near}},
        {IDC_CHOOSE_SOUNDS, {Follow::Far, Follow::Near}},
        {IDC_SOUNDS_DETAILS, {Follow::Far, Follow::Near}},
    }};
}  // namespace

// settings_ is declared before soundsFolder_ in the class and so is built first; soundsFolder_
// copies its text, so that declaration order must stay.
CAboutPage::CAboutPage(Profile& profile, SoundPlayer& sound, std::function<void()> endProgram)
    : CSkinDialog(IDD_ABOUT_PAGE, nullptr),
      profile_(profile),
      sound_(sound),
      endProgram_(std::move(endProgram)),
      settings_(profile),
      soundsFolder_(settings_.SoundsFolderText()) {
    SetToolTipOffset(IDS_ABOUT_TIPS);
    // Zero sizes keep the bitmap's own dimensions. Without LR_SHARED the handle belongs to this
    // page, so the destructor deletes it.
    logo_ = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDB_LOGO), IMAGE_BITMAP,
                                            0, 0, LR_LOADMAP3DCOLORS | LR_LOADTRANSPARENT));
}

CAboutPage::~CAboutPage() {
    if (logo_) DeleteObject(logo_);
}

void CAboutPage::DoDataExchange(DataExchange& exchange) {
    exchange.Text(IDC_WEB_SITE, webSite_);
    exchange.Text(IDC_SOUNDS_FOLDER, soundsFolder_);
}

bool CAboutPage::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    FollowEdges(kAnchors);
    SetItemText(IDC_VERSION, std::string("Tempora ") + kProgramVersion);
    SendMessageA(Item(IDC_VERSION), WM_SETFONT, reinterpret_cast<WPARAM>(SkinTheme::Instance().Font(kFontVersion)), TRUE);
    SendMessageA(Item(IDC_UPDATES_LABEL), WM_SETFONT, reinterpret_cast<WPARAM>(SkinTheme::Instance().Font(kFontBold)),
                 TRUE);
    webSite_ = WebAddressOf(profile_, WebAddress::WebSite);
    SetItemText(IDC_WEB_SITE, webSite_);
    return true;
}

bool CAboutPage::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return CSkinDialog::OnCommand(id, code);
    switch (id) {
    case IDC_CHOOSE_SOUNDS: ChooseSoundsFolder(); return true;
    case IDC_SOUNDS_DETAILS: ShowSoundsPackage(); return true;
    case IDC_CHECK_UPDATE: CheckForUpdate(); return true;
    }
    return CSkinDialog::OnCommand(id, code);
}

void CAboutPage::ChooseSoundsFolder() {
    // The exchange covers both fields, so reading them first keeps UpdateData(false) below from
    // putting an older web address back.
    UpdateData(true);
    std::string chosen;
    // Browsing starts from the folder in use. Cancelling returns before anything is saved or
    // changed.
    if (!BrowseForFolder(GetAncestor(Handle(), GA_ROOT), "Select sound path", SoundsFolder(), chosen)) return;
    settings_.ChooseSoundsFolder(chosen);
    soundsFolder_ = settings_.SoundsFolderText();
    UpdateData(false);
}

void CAboutPage::ShowSoundsPackage() {
    CSoundsDlg sounds(Handle(), sound_);
    sounds.DoModal();
}

void CAboutPage::CheckForUpdate() {
    // The check holds the window (up to its time-outs against a silent
    // server): the button shows greyed while it runs, painted before it starts,
    // and a second click cannot queue another check.
    EnableItem(IDC_CHECK_UPDATE, false);
    UpdateWindow(Item(IDC_CHECK_UPDATE));
    const bool ending = RunUpdateCheck(profile_);
    EnableItem(IDC_CHECK_UPDATE, true);
    // Comes last, after the button is enabled again, because the callback ends the program. An
    // empty std::function would throw if called, hence the test.
    if (ending && endProgram_) endProgram_();
}

bool CAboutPage::OnPaint() {
    PaintScope paint(Handle());
    HDC dc = paint.Dc();
    BITMAP size = {};
    // GetObjectA returns zero on failure, in which case no logo is drawn; otherwise it supplies
    // the width and height for the copy.
    if (logo_ && GetObjectA(logo_, sizeof size, &size)) {
        HDC memory = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(memory, logo_);
        BitBlt(dc, kLogoPosition.x, kLogoPosition.y, size.bmWidth, size.bmHeight, memory, 0, 0, SRCCOPY);
        // The logo must leave the memory DC before that is deleted: a bitmap still selected into a
        // DC cannot be selected into another at the next paint, nor deleted by the destructor.
        SelectObject(memory, old);
        DeleteDC(memory);
    }
    return true;
}

}  // namespace tempora
