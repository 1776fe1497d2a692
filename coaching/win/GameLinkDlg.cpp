/*
 * Fills the link options' controls from a private copy of the settings and reads them back into
 * that copy on OK. The caller's settings stay untouched while the dialog is open; CGameLinkPart
 * takes the copy and saves it once DoModal returns IDOK. The two combo boxes work by row number,
 * so filling and reading must agree on the order of the rows.
 */
#include "coaching/win/GameLinkDlg.h"

#include "res/resource.h"
#include "review/ClockedReplay.h"

namespace tempora {

namespace {

// The empty case returns first, so the usual delay is asked for only when at least one delay is
// learnt. With three delays the text ends in "over the last 3 game(s).".
std::string DelayText(const ClockLinkSettings& settings) {
    if (settings.delaysMs.empty()) return "No delay learnt yet: it is learnt from each game's replay.";
    return "Your usual delay: " + review::SecondsText(settings.UsualDelayMs()) + ", over the last " + std::to_string(settings.delaysMs.size()) + " game(s).";
}

// Gives -1 (CB_ERR) when no row is selected.
int ComboIndex(HWND combo) { return static_cast<int>(SendMessageA(combo, CB_GETCURSEL, 0, 0)); }

void AddItem(HWND combo, const std::string& text) {
    SendMessageA(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

}  // namespace

CGameLinkDlg::CGameLinkDlg(HWND parent, const ClockLinkSettings& settings)
    : CSkinDialog(IDD_GAME_LINK, parent), settings_(settings) {}

bool CGameLinkDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    HWND mode = Item(IDC_LINK_MODE);
    AddItem(mode, "Automatic");
    AddItem(mode, "Clock only");
    SendMessageA(mode, CB_SETCURSEL, settings_.mode == GameLinkMode::ClockOnly ? 1 : 0, 0);
    HWND keys = Item(IDC_START_KEY);
    const auto& choices = StartKeyChoices();
    // Row i must stay choice i, since OnOK uses the row as an index into the same list. A start
    // key that is not among the choices leaves the combo without a selection.
    for (std::size_t i = 0; i < choices.size(); ++i) {
        AddItem(keys, KeyName(choices[i]));
        if (choices[i] == settings_.startKey) SendMessageA(keys, CB_SETCURSEL, i, 0);
    }
    SetChecked(IDC_USUAL_DELAY, settings_.startByUsualDelay);
    SetItemText(IDC_USUAL_DELAY_TEXT, DelayText(settings_));
    SetItemText(IDC_CLOCK_KEYS,
                "Automatic reads the game when Tempora knows its version, else waits for the start key. "
                "While the clock runs: " + KeyName(clock_key::kPauseResume) + " pauses and resumes it, " +
                    KeyName(clock_key::kLater) + " sets it a second later, " + KeyName(clock_key::kEarlier) +
                    " a second earlier, " + KeyName(clock_key::kStop) +
                    " or F11 ends the game. The game's replay ends it by itself.");
    return true;
}

void CGameLinkDlg::OnOK() {
    settings_.mode = ComboIndex(Item(IDC_LINK_MODE)) == 1 ? GameLinkMode::ClockOnly : GameLinkMode::Automatic;
    const int key = ComboIndex(Item(IDC_START_KEY));
    // Row -1, nothing selected, fails the range check and the earlier start key stays.
    if (key >= 0 && key < static_cast<int>(StartKeyChoices().size())) settings_.startKey = StartKeyChoices()[key];
    settings_.startByUsualDelay = IsChecked(IDC_USUAL_DELAY);
    EndDialog(IDOK);
}

}  // namespace tempora
