#include "alerts/AlertMonitor.h"

#include <algorithm>
#include <climits>

#include "alerts/AlertRanges.h"
#include "base/Folders.h"
#include "alerts/TimedMessage.h"
#include "platform/Profile.h"
#include "platform/SoundPlayer.h"

namespace tempora {

namespace {

// Game seconds against a limit in minutes, compared as unsigned 32-bit numbers:
// a negative limit becomes huge, so a negative start never lets the alert fire
// and a negative end sets no end. The product wraps instead of overflowing.
std::uint32_t MinutesAsSeconds(int minutes) { return static_cast<std::uint32_t>(minutes) * 60u; }

// The evaluations until the sound comes again: 4 x beepFreq, worked out wide
// and held inside int, so that no repeat (the registry can hold any number)
// turns the countdown negative or lets a later count overflow.
int CountdownAfterSound(int beepFreq) {
    const long long evaluations = static_cast<long long>(beepFreq) * 4;
    return static_cast<int>(std::clamp<long long>(evaluations, INT_MIN + 1LL, INT_MAX));
}

}  // namespace

bool AlertMonitor::Evaluate(int value, std::uint32_t gameSeconds, TimedMessage& message, bool soundsOn) {
    if (enable == 0 || !IsTriggered(value) || gameSeconds <= MinutesAsSeconds(timeMin) ||
        gameSeconds >= MinutesAsSeconds(timeMax)) {
        countdown = -1;
        return false;
    }
    if (useText != 0 && !text.empty()) message.Set(text);
    if (useSound == 0) return true;

    if (countdown == -1) countdown = 0;
    if (countdown > 0) {
        --countdown;
    } else if (countdown == 0) {
        if (soundsOn) PlayAlertSound();
        // The countdown runs its cycle even while the alert sounds are off.
        countdown = CountdownAfterSound(beepFreq);
    }
    // A countdown below zero (a negative repeat) holds: the sound came once in this episode.
    return true;
}

void AlertMonitor::PlayAlertSound() {
    if (!sound.empty()) sounds_.PlayFile(SoundsFolder() + sound);
}

void AlertMonitor::PersistWith(bool load, const Defaults& defaults) {
    const std::string prefix = AlertKeyPrefix(defaults.kind);
    struct IntSetting {
        const char* suffix;
        int& field;
        int fallback;
        IntegerRange range;
    } ints[] = {
        {"limit", limit, defaults.limit, alert_range::kLimit},
        {"beepFreq", beepFreq, defaults.beepFreq, alert_range::kRepeat},
        {"enable", enable, defaults.enable, alert_range::kSwitch},
        {"useText", useText, defaults.useText, alert_range::kSwitch},
        {"useSound", useSound, defaults.useSound, alert_range::kSwitch},
        {"timeMin", timeMin, defaults.timeMin, alert_range::kStart},
        {"timeMax", timeMax, defaults.timeMax, alert_range::kStop},
    };
    if (load) {
        sound = profile_.GetString(kSection, prefix + "sound", defaults.sound);
        text = profile_.GetString(kSection, prefix + "text", defaults.text);
        // Anyone can edit the registry: a value the options dialog would refuse
        // reads as the setting's default.
        for (auto& setting : ints) {
            const int stored = profile_.GetInt(kSection, prefix + setting.suffix, setting.fallback);
            setting.field = setting.range.Holds(stored) ? stored : setting.fallback;
        }
        if (timeMax <= timeMin) {
            timeMin = defaults.timeMin;
            timeMax = defaults.timeMax;
        }
    } else {
        profile_.WriteString(kSection, prefix + "sound", sound);
        profile_.WriteString(kSection, prefix + "text", text);
        for (auto& setting : ints) profile_.WriteInt(kSection, prefix + setting.suffix, setting.field);
    }
}

}  // namespace tempora
