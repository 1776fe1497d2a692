#include "alerts/AlertWatch.h"

#include <algorithm>
#include <climits>

#include "alerts/AlertMonitor.h"
#include "alerts/AlertOptions.h"
#include "alerts/TimedMessage.h"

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

bool AlertWatch::Evaluate(const AlertMonitor& monitor, int value, std::uint32_t gameSeconds,
                          TimedMessage& message, bool soundsOn) {
    int& countdown = countdowns_[static_cast<std::size_t>(monitor.Kind())];
    const AlertOptions& options = monitor.options;
    if (!monitor.enable || !monitor.IsTriggered(value) || gameSeconds <= MinutesAsSeconds(options.timeMin) ||
        gameSeconds >= MinutesAsSeconds(options.timeMax)) {
        countdown = kIdle;
        return false;
    }
    if (options.useText && !options.text.empty()) message.Set(options.text);
    if (!options.useSound) return true;

    if (countdown == kIdle) countdown = 0;
    if (countdown > 0) {
        --countdown;
    } else if (countdown == 0) {
        if (soundsOn) PlayAlertSound(sounds_, options.sound);
        // The countdown runs its cycle even while the alert sounds are off.
        countdown = CountdownAfterSound(options.beepFreq);
    }
    // A countdown below zero (a negative repeat) holds: the sound came once in this episode.
    return true;
}

}  // namespace tempora
