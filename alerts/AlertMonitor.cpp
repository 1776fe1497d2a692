#include "alerts/AlertMonitor.h"

#include <string>

#include "alerts/AlertRanges.h"
#include "alerts/AlertTable.h"
#include "platform/Profile.h"

namespace tempora {

namespace {

// The stored settings, once, in the order they are written: the key's suffix
// after the kind's prefix, the monitor's field and the field's default in the
// kind's row (and for a number, the values an alert can use). Loading and
// saving both walk this list, so a new setting is added here and nowhere else.
template <class Monitor, class Visitor>
void ForEachSetting(Monitor& monitor, Visitor&& visit) {
    const AlertRow& row = monitor.Row();
    auto& options = monitor.options;
    const AlertOptions& defaults = row.defaults;
    visit("sound", options.sound, defaults.sound);
    visit("text", options.text, defaults.text);
    visit("limit", options.limit, defaults.limit, alert_range::kLimit);
    visit("beepFreq", options.beepFreq, defaults.beepFreq, alert_range::kRepeat);
    visit("enable", monitor.enable, row.enable);
    visit("useText", options.useText, defaults.useText);
    visit("useSound", options.useSound, defaults.useSound);
    visit("timeMin", options.timeMin, defaults.timeMin, alert_range::kStart);
    visit("timeMax", options.timeMax, defaults.timeMax, alert_range::kStop);
}

// Anyone can edit the registry: a value the options dialog would refuse reads
// as the setting's default.
struct Loader {
    Profile& profile;
    std::string prefix;

    void operator()(const char* suffix, std::string& field, const std::string& fallback) const {
        field = profile.GetString(AlertMonitor::kSection, prefix + suffix, fallback);
    }
    void operator()(const char* suffix, int& field, int fallback, IntegerRange range) const {
        const int stored = profile.GetInt(AlertMonitor::kSection, prefix + suffix, fallback);
        field = range.Holds(stored) ? stored : fallback;
    }
    // A flag is stored as 0 or 1.
    void operator()(const char* suffix, bool& field, bool fallback) const {
        const int stored = profile.GetInt(AlertMonitor::kSection, prefix + suffix, fallback ? 1 : 0);
        field = alert_range::kSwitch.Holds(stored) ? stored != 0 : fallback;
    }
};

struct Saver {
    Profile& profile;
    std::string prefix;

    void operator()(const char* suffix, const std::string& field, const std::string&) const {
        profile.WriteString(AlertMonitor::kSection, prefix + suffix, field);
    }
    void operator()(const char* suffix, int field, int, IntegerRange) const {
        profile.WriteInt(AlertMonitor::kSection, prefix + suffix, field);
    }
    void operator()(const char* suffix, bool field, bool) const {
        profile.WriteInt(AlertMonitor::kSection, prefix + suffix, field ? 1 : 0);
    }
};

}  // namespace

AlertMonitor::AlertMonitor(AlertKind kind)
    : enable(AlertRowOf(kind).enable), options(AlertRowOf(kind).defaults), kind_(kind) {}

const AlertRow& AlertMonitor::Row() const { return AlertRowOf(kind_); }

bool AlertMonitor::IsTriggered(int value) const {
    return Row().direction == AlertDirection::Above ? value > options.limit : value < options.limit;
}

void AlertMonitor::Load(Profile& profile) {
    ForEachSetting(*this, Loader{profile, Row().keyPrefix});
    if (options.timeMax <= options.timeMin) {
        options.timeMin = Row().defaults.timeMin;
        options.timeMax = Row().defaults.timeMax;
    }
}

void AlertMonitor::Save(Profile& profile) const { ForEachSetting(*this, Saver{profile, Row().keyPrefix}); }

std::vector<AlertMonitor> LoadAlertMonitors(Profile& profile) {
    std::vector<AlertMonitor> monitors;
    for (int index = 0; index < kAlertKindCount; ++index) {
        monitors.emplace_back(static_cast<AlertKind>(index));
        monitors.back().Load(profile);
    }
    return monitors;
}

}  // namespace tempora
