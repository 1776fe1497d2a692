#pragma once
#include "alerts/AlertsSettings.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;
class SoundPlayer;

// The Live Alerts page (dialog 103): for each of the six alerts a check box,
// its threshold (changed only through "Options...") and its "Options..."
// button; and the three switches "Display APM during game", "Display timer"
// and "Enable alerts". A child dialog of the main window. It owns the settings
// the game loop reads, and every click changes and saves them at once.
class CAlertsPage : public CSkinDialog {
public:
    CAlertsPage(Profile& profile, SoundPlayer& sounds);

    AlertsSettings& Settings() { return settings_; }
    // A game coached by the clock began or ended: the page says why the
    // alerts that need the game's memory are off in it.
    void ShowClockedGame(bool clocked);

protected:
    bool OnInitDialog() override;
    bool OnCommand(int id, int code) override;
    void OnDestroy() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    void OnAlertChecked(AlertKind kind);
    void OnOptions(AlertKind kind);
    // The threshold field and "Options..." are usable while the alert is on.
    void EnableAlertControls(AlertKind kind);
    void ShowMemoryAlertsNote();

    SoundPlayer& sounds_;
    AlertsSettings settings_;
    bool clockedGame_ = false;
};

}  // namespace tempora
