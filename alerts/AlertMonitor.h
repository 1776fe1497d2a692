#pragma once
#include <vector>

#include "alerts/AlertKind.h"
#include "alerts/AlertOptions.h"

namespace tempora {

class Profile;
struct AlertRow;

// The settings of one live alert: its switch and its options (a threshold in
// the kind's direction, a time window in minutes from the start of the game,
// an optional text for the shared in-game message and an optional sound
// repeated at a fixed rhythm while the alert holds). They live in the profile
// section "MEASURE" under the kind's key prefix. What a game has seen of the
// alert is not here: the game loop keeps it (AlertWatch).
class AlertMonitor {
public:
    static constexpr const char* kSection = "MEASURE";

    // A monitor with the kind's defaults.
    explicit AlertMonitor(AlertKind kind);

    AlertKind Kind() const { return kind_; }
    const AlertRow& Row() const;

    // Whether the value is beyond the limit in the kind's direction (strict).
    bool IsTriggered(int value) const;

    // Reads the nine settings; a stored value no alert can use reads as its default.
    void Load(Profile& profile);
    // Writes the nine settings, in the order sound, text, limit, beepFreq,
    // enable, useText, useSound, timeMin, timeMax; flags as 0 or 1.
    void Save(Profile& profile) const;

    bool enable;
    AlertOptions options;

private:
    AlertKind kind_;
};

// The six monitors in kind order, their settings loaded.
std::vector<AlertMonitor> LoadAlertMonitors(Profile& profile);

}  // namespace tempora
