#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "alerts/AlertsSettings.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

// One value as the profile is told to write it: section and key as spelled
// (the registry keeps the case it was given), DWORD or string, and the value.
struct StoredValue {
    std::string section;
    std::string key;
    bool dword;
    std::string value;

    bool operator==(const StoredValue& other) const {
        return section == other.section && key == other.key && dword == other.dword && value == other.value;
    }
    friend std::ostream& operator<<(std::ostream& out, const StoredValue& v) {
        return out << v.section << '\\' << v.key << (v.dword ? " DWORD " : " SZ ") << '"' << v.value << '"';
    }
};

StoredValue Dword(const char* key, int value) { return {"MEASURE", key, true, std::to_string(value)}; }
StoredValue Sz(const char* key, const char* value) { return {"MEASURE", key, false, value}; }

// A profile that keeps every write in order, and reads what was written.
class RecordingProfile : public Profile {
public:
    int GetInt(const std::string& section, const std::string& key, int fallback) override {
        return memory.GetInt(section, key, fallback);
    }
    std::string GetString(const std::string& section, const std::string& key, const std::string& fallback) override {
        return memory.GetString(section, key, fallback);
    }
    void WriteInt(const std::string& section, const std::string& key, int value) override {
        writes.push_back({section, key, true, std::to_string(value)});
        memory.WriteInt(section, key, value);
    }
    void WriteString(const std::string& section, const std::string& key, const std::string& value) override {
        writes.push_back({section, key, false, value});
        memory.WriteString(section, key, value);
    }

    MemoryProfile memory;
    std::vector<StoredValue> writes;
};

// What the Live Alerts page stores with every value off its default, as the
// settings wrote it before the alerts became one table: the three switches,
// then each monitor in kind order. These keys, their case, their types and
// their values are what existing installations hold in the registry.
const std::vector<StoredValue> kStoredAlerts = {
    Dword("mshowapm", 0), Dword("mshowtimer", 0), Dword("menableAlerts", 0),

    Sz("apmsound", "horn.wav"), Sz("apmtext", "Faster!"), Dword("apmlimit", 70), Dword("apmbeepFreq", 7),
    Dword("apmenable", 0), Dword("apmuseText", 0), Dword("apmuseSound", 0), Dword("apmtimeMin", 3),
    Dword("apmtimeMax", 50),

    Sz("minlowsound", "mlow.wav"), Sz("minlowtext", "Minerals low"), Dword("minlowlimit", 150),
    Dword("minlowbeepFreq", 12), Dword("minlowenable", 0), Dword("minlowuseText", 0),
    Dword("minlowuseSound", 1), Dword("minlowtimeMin", 6), Dword("minlowtimeMax", 80),

    Sz("minhisound", "mhigh.wav"), Sz("minhitext", "Minerals high"), Dword("minhilimit", 1800),
    Dword("minhibeepFreq", 15), Dword("minhienable", 0), Dword("minhiuseText", 0),
    Dword("minhiuseSound", 1), Dword("minhitimeMin", 7), Dword("minhitimeMax", 40),

    Sz("gaslowsound", "glow.wav"), Sz("gaslowtext", "Gas low"), Dword("gaslowlimit", 120),
    Dword("gaslowbeepFreq", 20), Dword("gaslowenable", 0), Dword("gaslowuseText", 0),
    Dword("gaslowuseSound", 1), Dword("gaslowtimeMin", 8), Dword("gaslowtimeMax", 90),

    Sz("gashisound", "ghigh.wav"), Sz("gashitext", "Gas high"), Dword("gashilimit", 1700),
    Dword("gashibeepFreq", 25), Dword("gashienable", 0), Dword("gashiuseText", 0),
    Dword("gashiuseSound", 1), Dword("gashitimeMin", 9), Dword("gashitimeMax", 35),

    Sz("splysound", ""), Sz("splytext", "Supply!"), Dword("splylimit", 10), Dword("splybeepFreq", 30),
    Dword("splyenable", 0), Dword("splyuseText", 0), Dword("splyuseSound", 1), Dword("splytimeMin", 1),
    Dword("splytimeMax", 70),
};

std::vector<StoredValue> SaveEverything(AlertsSettings& settings, RecordingProfile& profile) {
    profile.writes.clear();
    settings.SaveSwitches();
    settings.SaveAllMonitors();
    return profile.writes;
}

TEST(AlertsProfileFormat, EditedSettingsAreStoredUnderTheKeysAndTypesInstallationsHold) {
    RecordingProfile profile;
    AlertsSettings settings(profile);
    for (AlertSwitch which : {AlertSwitch::ShowApm, AlertSwitch::ShowTimer, AlertSwitch::EnableAlerts})
        settings.Switch(which) = false;

    struct Edit {
        AlertKind kind;
        bool enable;
        AlertOptions options;  // limit, use sound, sound, repeat, use text, text, start, stop
    } edits[] = {
        {AlertKind::ApmLow, false, {70, false, "horn.wav", 7, false, "Faster!", 3, 50}},
        {AlertKind::MineralLow, false, {150, true, "mlow.wav", 12, false, "Minerals low", 6, 80}},
        {AlertKind::MineralHigh, false, {1800, true, "mhigh.wav", 15, false, "Minerals high", 7, 40}},
        {AlertKind::GasLow, false, {120, true, "glow.wav", 20, false, "Gas low", 8, 90}},
        {AlertKind::GasHigh, false, {1700, true, "ghigh.wav", 25, false, "Gas high", 9, 35}},
        {AlertKind::SupplyLow, false, {10, true, "", 30, false, "Supply!", 1, 70}},
    };
    for (const Edit& e : edits) {
        settings.Monitor(e.kind).enable = e.enable;
        settings.Monitor(e.kind).options = e.options;
    }

    EXPECT_EQ(SaveEverything(settings, profile), kStoredAlerts);
}

TEST(AlertsProfileFormat, StoredSettingsReadBackAndAreWrittenAgainUnchanged) {
    RecordingProfile profile;
    for (const StoredValue& v : kStoredAlerts) {
        if (v.dword)
            profile.memory.WriteInt(v.section, v.key, std::stoi(v.value));
        else
            profile.memory.WriteString(v.section, v.key, v.value);
    }
    AlertsSettings settings(profile);
    EXPECT_TRUE(profile.writes.empty()) << "loading writes nothing";

    // Every stored value is off its default, so a key read wrongly would be
    // written back as the default.
    EXPECT_EQ(SaveEverything(settings, profile), kStoredAlerts);
}

}  // namespace
}  // namespace tempora
