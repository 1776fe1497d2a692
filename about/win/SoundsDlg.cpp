#include "about/win/SoundsDlg.h"

#include <algorithm>

#include "about/SoundsPackage.h"
#include "base/Folders.h"
#include "platform/SoundPlayer.h"
#include "res/resource.h"
#include "skin/win/SkinList.h"

namespace tempora {

namespace {
constexpr int kFileColumn = 2;
constexpr int kHeadingMargin = 16;  // pixels around a heading's text
}  // namespace

CSoundsDlg::CSoundsDlg(HWND parent, SoundPlayer& sound) : CSkinDialog(IDD_SOUNDS, parent), sound_(sound) {
    SetToolTipOffset(IDS_SOUNDS_TIPS);
}

bool CSoundsDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    list_.Attach(Item(IDC_SOUND_LIST));
    StyleSkinList(list_);
    list_.AddColumn("Action", 157);
    // The durations are narrow, but the heading is not cut in a larger font.
    int headingWidth = ListView_GetStringWidth(list_.Handle(), "Duration") + kHeadingMargin;
    list_.AddColumn("Duration", std::max(58, headingWidth));
    list_.AddColumn("Sound file", 298);
    for (const SoundPackageRow& sound : SoundPackageRows(SoundsFolder())) {
        int row = list_.AddRow(sound.action);
        list_.SetText(row, 1, std::to_string(sound.duration));
        list_.SetText(row, kFileColumn, sound.file);
    }
    return true;
}

void CSoundsDlg::OnItemChanged(const NMLISTVIEW& change) {
    // Only a row that became focused or selected changes the choice; a row
    // that merely lost its state does not.
    if (!(change.uNewState & (LVIS_FOCUSED | LVIS_SELECTED))) return;
    int row = list_.Selected();
    if (row >= 0) selectedFile_ = list_.Text(row, kFileColumn);
}

bool CSoundsDlg::OnCommand(int id, int code) {
    if (id == IDC_LISTEN && code == BN_CLICKED) {
        // "<missing>" and no selection are handed over as they are: they name
        // no file of the package, so the system's default sound answers.
        sound_.PlayFile(selectedFile_);
        return true;
    }
    return CSkinDialog::OnCommand(id, code);
}

bool CSoundsDlg::OnNotify(int id, NMHDR& header, LRESULT& result) {
    if (id != IDC_SOUND_LIST || header.code != LVN_ITEMCHANGED) return false;
    OnItemChanged(reinterpret_cast<const NMLISTVIEW&>(header));
    result = 0;
    return true;
}

}  // namespace tempora
