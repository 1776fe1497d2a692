#pragma once
#include "alerts/AlertsSettings.h"
#include "skin/win/SkinDialog.h"

namespace tempora {

class Profile;
class SoundPlayer;

// The Live Alerts page: the six alert monitors' switches and thresholds and the three display switches.
// A child dialog of the main window, shown when its page button is selected. It owns the settings the
// game loop reads.
class CAlertsPage : public CSkinDialog {
public:
    CAlertsPage(Profile& profile, SoundPlayer& sounds);

    AlertsSettings& Settings() { return settings_; }

private:
    AlertsSettings settings_;
};

}  // namespace tempora
