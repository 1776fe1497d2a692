#pragma once
#include <vector>

#include "alerts/AlertKind.h"
#include "alerts/AlertMonitor.h"

namespace tempora {

class Profile;

// The three switches of the Live Alerts page, each saved under its own key of
// "MEASURE" (on by default).
enum class AlertSwitch { ShowApm, ShowTimer, EnableAlerts };

// What the Live Alerts page owns and the game loop reads at the moment of use:
// the three switches and the six monitors in kind order. The page changes a
// value and saves it at once, so nothing waits for the page's window to go.
class AlertsSettings {
public:
    // Loads the switches and the six monitors from the profile.
    explicit AlertsSettings(Profile& profile);

    bool IsOn(AlertSwitch which) const { return switches_[Index(which)]; }
    bool& Switch(AlertSwitch which) { return switches_[Index(which)]; }
    void SaveSwitch(AlertSwitch which);
    void SaveSwitches();

    AlertMonitor& Monitor(AlertKind kind) { return monitors_.at(static_cast<std::size_t>(kind)); }
    const AlertMonitor& Monitor(AlertKind kind) const { return monitors_.at(static_cast<std::size_t>(kind)); }
    void SaveMonitor(AlertKind kind) const;
    void SaveAllMonitors() const;

private:
    static std::size_t Index(AlertSwitch which) { return static_cast<std::size_t>(which); }

    Profile& profile_;
    bool switches_[3] = {true, true, true};
    std::vector<AlertMonitor> monitors_;
};

}  // namespace tempora
