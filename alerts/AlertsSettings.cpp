/*
 * Reads the three switches and the alert monitors from the profile at construction and writes them
 * back singly or all together. The save methods store what is in memory, so a caller changes the
 * value first and then saves.
 */
#include "alerts/AlertsSettings.h"

#include <iterator>

#include "platform/Profile.h"

namespace tempora {

namespace {

// The one list of the switches' keys, in AlertSwitch order.
constexpr const char* kSwitchKeys[] = {"mshowapm", "mshowtimer", "menableAlerts"};
constexpr int kSwitchDefault = 1;

}  // namespace

AlertsSettings::AlertsSettings(Profile& profile) : profile_(profile), monitors_(LoadAlertMonitors(profile)) {
    // Any stored number but 0 reads as on, and a later save writes it as 1.
    for (std::size_t i = 0; i < std::size(kSwitchKeys); ++i)
        switches_[i] = profile_.GetInt(AlertMonitor::kSection, kSwitchKeys[i], kSwitchDefault) != 0;
}

void AlertsSettings::SaveSwitch(AlertSwitch which) {
    profile_.WriteInt(AlertMonitor::kSection, kSwitchKeys[Index(which)], switches_[Index(which)] ? 1 : 0);
}

void AlertsSettings::SaveSwitches() {
    for (std::size_t i = 0; i < std::size(kSwitchKeys); ++i) SaveSwitch(static_cast<AlertSwitch>(i));
}

void AlertsSettings::SaveMonitor(AlertKind kind) const { Monitor(kind).Save(profile_); }

void AlertsSettings::SaveAllMonitors() const {
    for (const AlertMonitor& monitor : monitors_) monitor.Save(profile_);
}

}  // namespace tempora
