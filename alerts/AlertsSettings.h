#pragma once
#include <memory>
#include <vector>

#include "alerts/AlertKind.h"
#include "alerts/AlertMonitor.h"

namespace tempora {

class Profile;
class SoundPlayer;

// The three switches of the Live Alerts page, each saved under its own key of
// "MEASURE" (on by default).
enum class AlertSwitch { ShowApm, ShowTimer, EnableAlerts };

// What the Live Alerts page owns and the game loop reads at the moment of use:
// the three switches and the six monitors in kind order. Every change made
// through it is saved at once, so nothing waits for the page's window to go.
class AlertsSettings {
public:
    // Loads the switches and the six monitors from the profile.
    AlertsSettings(Profile& profile, SoundPlayer& sounds);

    bool IsOn(AlertSwitch which) const;
    void SetSwitch(AlertSwitch which, bool on);   // and saves it
    void SaveSwitches();

    AlertMonitor& Monitor(AlertKind kind) { return *monitors_.at(static_cast<std::size_t>(kind)); }
    const AlertMonitor& Monitor(AlertKind kind) const { return *monitors_.at(static_cast<std::size_t>(kind)); }
    // Switches one alert on or off and saves its monitor.
    void SetAlertEnabled(AlertKind kind, bool on);
    void SaveMonitor(AlertKind kind) { Monitor(kind).Persist(false); }
    void SaveAllMonitors();

private:
    Profile& profile_;
    bool switches_[3] = {true, true, true};
    std::vector<std::unique_ptr<AlertMonitor>> monitors_;
};

}  // namespace tempora
