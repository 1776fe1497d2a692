#include "alerts/AlertMonitor.h"

#include "base/Folders.h"
#include "alerts/TimedMessage.h"
#include "platform/Profile.h"
#include "platform/SoundPlayer.h"

namespace tempora {

bool alertSoundsOn = true;

namespace {

// Game seconds against a limit in minutes, compared as unsigned 32-bit numbers:
// a negative limit becomes huge, so a negative start never lets the alert fire
// and a negative end sets no end. The product wraps instead of overflowing.
std::uint32_t MinutesAsSeconds(int minutes) { return static_cast<std::uint32_t>(minutes) * 60u; }

}  // namespace

bool AlertMonitor::Evaluate(int value, std::uint32_t gameSeconds, TimedMessage& message) {
    if (enable == 0 || !IsTriggered(value) || gameSeconds <= MinutesAsSeconds(timeMin) ||
        gameSeconds >= MinutesAsSeconds(timeMax)) {
        countdown = -1;
        return false;
    }
    if (useText != 0 && !text.empty()) message.Set(text);
    if (useSound == 0) return true;

    if (countdown == -1) countdown = 0;
    if (countdown != 0) {
        --countdown;
    } else {
        if (alertSoundsOn) PlayAlertSound();
        // The countdown runs its cycle even while the alert sounds are off.
        countdown = static_cast<int>(static_cast<std::uint32_t>(beepFreq) * 4u);
    }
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
    } ints[] = {
        {"limit", limit, defaults.limit},       {"beepFreq", beepFreq, defaults.beepFreq},
        {"enable", enable, defaults.enable},    {"useText", useText, defaults.useText},
        {"useSound", useSound, defaults.useSound}, {"timeMin", timeMin, defaults.timeMin},
        {"timeMax", timeMax, defaults.timeMax},
    };
    if (load) {
        sound = profile_.GetString(kSection, prefix + "sound", defaults.sound);
        text = profile_.GetString(kSection, prefix + "text", defaults.text);
        for (auto& setting : ints)
            setting.field = profile_.GetInt(kSection, prefix + setting.suffix, setting.fallback);
    } else {
        profile_.WriteString(kSection, prefix + "sound", sound);
        profile_.WriteString(kSection, prefix + "text", text);
        for (auto& setting : ints) profile_.WriteInt(kSection, prefix + setting.suffix, setting.field);
    }
}

}  // namespace tempora
