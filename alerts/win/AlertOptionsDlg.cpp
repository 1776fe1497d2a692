#include "alerts/win/AlertOptionsDlg.h"

#include "alerts/AlertMonitor.h"
#include "alerts/AlertRanges.h"
#include "base/Folders.h"
#include "ui/win32/DataExchange.h"
#include "ui/win32/OpenFileDialog.h"
#include "res/resource.h"

namespace tempora {

CAlertOptionsDlg::CAlertOptionsDlg(AlertMonitor& monitor, const std::string& title, SoundPlayer& sounds,
                                   HWND parent)
    : CSkinDialog(IDD_ALERT_OPTIONS, parent),
      monitor_(monitor),
      title_(title),
      sounds_(sounds),
      options_(monitor.options) {
    SetToolTipOffset(IDS_ALERT_OPTIONS_TIPS);
}

void CAlertOptionsDlg::DoDataExchange(DataExchange& exchange) {
    exchange.Int(IDC_OPT_REPEAT, options_.beepFreq);
    exchange.Text(IDC_OPT_SOUND, options_.sound);
    exchange.Text(IDC_OPT_TEXT, options_.text);
    exchange.Check(IDC_OPT_USE_SOUND, options_.useSound);
    exchange.Check(IDC_OPT_USE_TEXT, options_.useText);
    exchange.Int(IDC_OPT_STOP, options_.timeMax);
    exchange.Int(IDC_OPT_START, options_.timeMin);
    exchange.Int(IDC_OPT_LIMIT, options_.limit);
}

bool CAlertOptionsDlg::OnInitDialog() {
    CSkinDialog::OnInitDialog();
    SetWindowTextA(Handle(), ("Alerts options for " + title_).c_str());
    SendMessageA(Item(IDC_OPT_TEXT), EM_LIMITTEXT, AlertOptions::kMaxTextLength, 0);
    return true;
}

bool CAlertOptionsDlg::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return false;
    switch (id) {
    case IDC_OPT_CHOOSE_SOUND: ChooseSound(); return true;
    case IDC_OPT_LISTEN: Listen(); return true;
    }
    return false;
}

void CAlertOptionsDlg::ChooseSound() {
    std::string path;
    if (!AskFileToOpen(Handle(), "Waveform (*.wav)|*.wav|All Files (*.*)|*.*||", "wav", SoundsFolder(), path)) return;
    // Alert sounds are looked for in the sounds folder: only the name is kept.
    options_.sound = SoundNameOf(path);
    UpdateData(false);
}

void CAlertOptionsDlg::Listen() {
    // The sound chosen so far, not a name typed but not yet confirmed; it plays
    // whatever "Use sound :" and the in-game sound switch say.
    PlayAlertSound(sounds_, options_.sound);
}

namespace {

int FieldId(AlertField field) {
    switch (field) {
    case AlertField::Limit: return IDC_OPT_LIMIT;
    case AlertField::Repeat: return IDC_OPT_REPEAT;
    case AlertField::Start: return IDC_OPT_START;
    case AlertField::Stop: return IDC_OPT_STOP;
    }
    return IDC_OPT_LIMIT;
}

}  // namespace

void CAlertOptionsDlg::OnOK() {
    // A field that holds no integer, or a number no alert can use, is
    // reported and keeps the focus; the dialog stays open.
    if (!UpdateData(true)) return;
    if (const auto problem = FindAlertFieldProblem(options_)) {
        ReportBadField(Handle(), FieldId(problem->field), problem->message);
        return;
    }
    monitor_.options = options_.Fitted();
    EndDialog(IDOK);
}

}  // namespace tempora
