/*
 * Moves the coaching options between their struct and the profile's "MAIN" section. Load and Save
 * each hand a generic visitor to ForEachKey, which calls it with each key's name, field and
 * default; the visitor picks text, flag or number access from the field's type. Load then brings
 * the supply ahead into its range, while ReadSupplyAhead refuses a typed value outside that same
 * range.
 */
#include "coaching/CoachingSettings.h"

#include <algorithm>
#include <type_traits>

#include "base/IntegerField.h"
#include "platform/Profile.h"

namespace tempora {

namespace {

constexpr const char* kSection = "MAIN";

// The one list of the keys: Load and Save both walk it, so a key is named once.
template <class Settings, class Visit>
void ForEachKey(Settings& settings, Visit&& visit) {
    // A fresh object carries the header's initial values, so each default is written in one place.
    const CoachingSettings defaults;
    visit("ENCOACHING", settings.coachingEnabled, defaults.coachingEnabled);
    visit("WAITKEY", settings.waitForF9, defaults.waitForF9);
    visit("ADVANCE", settings.announceAhead, defaults.announceAhead);
    visit("SUPPLYPACE", settings.paceBySupply, defaults.paceBySupply);
    visit("SUPPLYADVANCE", settings.supplyAhead, defaults.supplyAhead);
    visit("SHOWNEXT", settings.showNextGoals, defaults.showNextGoals);
    visit("FOLDER", settings.folder, defaults.folder);
    visit("FILE", settings.file, defaults.file);
    visit("REPLAYFOLDER", settings.replayFolder, defaults.replayFolder);
}

}  // namespace

void CoachingSettings::Load(Profile& profile) {
    ForEachKey(*this, [&profile](const char* key, auto& value, const auto& fallback) {
        using Value = std::decay_t<decltype(value)>;
        // One lambda body serves fields of three types, so the branch is chosen at compile time.
        // Flags are stored as numbers, and a number other than 0 reads as true.
        if constexpr (std::is_same_v<Value, std::string>)
            value = profile.GetString(kSection, key, fallback);
        else if constexpr (std::is_same_v<Value, bool>)
            value = profile.GetInt(kSection, key, fallback ? 1 : 0) != 0;
        else
            value = profile.GetInt(kSection, key, fallback);
    });
    // The profile may hold any number: 500 becomes 199 and -3 becomes 0.
    supplyAhead = std::clamp(supplyAhead, 0, kMaxSupplyAhead);
}

void CoachingSettings::Save(Profile& profile) const {
    ForEachKey(*this, [&profile](const char* key, const auto& value, const auto&) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::string>)
            profile.WriteString(kSection, key, value);
        else if constexpr (std::is_same_v<Value, bool>)
            profile.WriteInt(kSection, key, value ? 1 : 0);
        else
            profile.WriteInt(kSection, key, value);
    });
}

bool CoachingSettings::ReadSupplyAhead(const std::string& fieldText, int& supplyAhead) {
    int value = 0;
    // The parse goes into a local, so `supplyAhead` changes only after every test has passed;
    // "200" is refused, not cut to 199.
    if (!ParseIntegerField(fieldText, value) || value < 0 || value > kMaxSupplyAhead) return false;
    supplyAhead = value;
    return true;
}

}  // namespace tempora
