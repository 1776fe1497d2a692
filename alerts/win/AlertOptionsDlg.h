#pragma once
#include <string>

#include "alerts/AlertOptions.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class AlertMonitor;
class SoundPlayer;

// The Alerting options dialog (dialog 109) of one alert: threshold, sound and
// its repeat, text and time window. It edits a copy of the monitor's options;
// OK gives the copy to the monitor, Cancel leaves the monitor as it was.
class CAlertOptionsDlg : public CSkinDialog {
public:
    CAlertOptionsDlg(AlertMonitor& monitor, const std::string& title, SoundPlayer& sounds, HWND parent);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnOK() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void ChooseSound();
    void Listen();

    AlertMonitor& monitor_;
    std::string title_;
    SoundPlayer& sounds_;
    AlertOptions options_;
};

}  // namespace tempora
