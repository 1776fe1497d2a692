/*
 * Shows a replay's players in a list and turns the user's selection into indices, an end frame and
 * a workers flag. The rows are added in the order of the players, so a row number is also an index
 * into the caller's vector. The results are read after DoModal returns IDOK; a refused OK leaves
 * the dialog open for another try.
 */
#include "coaching/win/ImportPlayersDlg.h"

#include <utility>

#include "replay/OpeningModel.h"
#include "res/resource.h"
#include "skin/win/SkinList.h"

namespace tempora {

// The players are held by reference, so the caller's vector must outlive the dialog; the game text
// is owned.
CImportPlayersDlg::CImportPlayersDlg(HWND parent, const std::vector<replay::ImportablePlayer>& players,
                                     std::string game, int preselected)
    : CSkinDialog(IDD_IMPORT, parent), players_(players), game_(std::move(game)), preselected_(preselected) {
    SetToolTipOffset(IDS_IMPORT_TIPS);
}

bool CImportPlayersDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    SetItemText(IDC_IMPORT_GAME_SUMMARY, game_);
    list_.Attach(Item(IDC_IMPORT_PLAYERS));
    StyleSkinList(list_);
    list_.AddColumn("Player", 190);
    list_.AddColumn("Race", 70);
    list_.AddColumn("APM", 50, LVCFMT_RIGHT);
    for (const replay::ImportablePlayer& player : players_) {
        const int row = list_.AddRow(player.name);
        list_.SetText(row, 1, player.race);
        list_.SetText(row, 2, std::to_string(player.apm));
    }
    if (!players_.empty()) list_.Select(preselected_);
    SetItemText(IDC_IMPORT_UNTIL, "07:00");
    SetFocus(list_.Handle());
    return false;  // the focus is set
}

bool CImportPlayersDlg::OnNotify(int id, NMHDR& header, LRESULT& result) {
    if (id != IDC_IMPORT_PLAYERS || header.code != LVN_KEYDOWN) return false;
    const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
    // GetKeyState is negative while the key is down, so an A without Ctrl goes on to the list's
    // default handling.
    if (key.wVKey != 'A' || GetKeyState(VK_CONTROL) >= 0) return false;
    list_.SelectAll();
    result = 0;
    return true;
}

void CImportPlayersDlg::OnOK() {
    // An OK refused over the time below has already filled this list; without the clearing, the
    // next try would add the same rows again.
    chosen_.clear();
    // Each search starts after the row given, and -1 starts it at the top. With rows 0 and 2
    // selected the calls return 0, 2 and then -1, which ends the loop.
    for (int row = -1; (row = static_cast<int>(SendMessageA(list_.Handle(), LVM_GETNEXTITEM, row, LVNI_SELECTED))) >= 0;)
        chosen_.push_back(row);
    if (chosen_.empty()) {
        MessageBoxA(Handle(), "Choose the players whose build orders to import.", "Tempora", MB_OK | MB_ICONWARNING);
        SetFocus(list_.Handle());
        return;
    }
    if (!replay::ParseGameClock(ItemText(IDC_IMPORT_UNTIL), untilFrame_)) {
        MessageBoxA(Handle(), "Until takes a game time as MM:SS, for example 07:00, or minutes, for example 7.",
                    "Tempora", MB_OK | MB_ICONWARNING);
        SetFocus(Item(IDC_IMPORT_UNTIL));
        return;
    }
    workers_ = IsChecked(IDC_IMPORT_WORKERS);
    EndDialog(IDOK);
}

}  // namespace tempora
