#include "alerts/AlertsSettings.h"

#include <iterator>

#include "alerts/AlertMonitors.h"
#include "platform/Profile.h"

namespace tempora {

namespace {

// The one list of the switches' keys, in AlertSwitch order.
constexpr const char* kSwitchKeys[] = {"mshowapm", "mshowtimer", "menableAlerts"};
constexpr int kSwitchDefault = 1;

std::size_t IndexOf(AlertSwitch which) { return static_cast<std::size_t>(which); }

}  // namespace

AlertsSettings::AlertsSettings(Profile& profile, SoundPlayer& sounds)
    : profile_(profile), monitors_(MakeAlertMonitors(profile, sounds)) {
    for (std::size_t i = 0; i < std::size(kSwitchKeys); ++i)
        switches_[i] = profile_.GetInt(AlertMonitor::kSection, kSwitchKeys[i], kSwitchDefault) != 0;
}

bool AlertsSettings::IsOn(AlertSwitch which) const { return switches_[IndexOf(which)]; }

void AlertsSettings::SetSwitch(AlertSwitch which, bool on) {
    switches_[IndexOf(which)] = on;
    profile_.WriteInt(AlertMonitor::kSection, kSwitchKeys[IndexOf(which)], on ? 1 : 0);
}

void AlertsSettings::SaveSwitches() {
    for (std::size_t i = 0; i < std::size(kSwitchKeys); ++i)
        profile_.WriteInt(AlertMonitor::kSection, kSwitchKeys[i], switches_[i] ? 1 : 0);
}

void AlertsSettings::SetAlertEnabled(AlertKind kind, bool on) {
    Monitor(kind).enable = on ? 1 : 0;
    SaveMonitor(kind);
}

void AlertsSettings::SaveAllMonitors() {
    for (auto& monitor : monitors_) monitor->Persist(false);
}

}  // namespace tempora
