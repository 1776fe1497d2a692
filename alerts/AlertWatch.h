#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "alerts/AlertKind.h"

namespace tempora {

class AlertMonitor;
class SoundPlayer;
struct TimedMessage;

// What one game has seen of the six alerts: for each kind whether an episode
// (a stretch of evaluations in which the alert holds) is under way, and when
// its sound comes again. The game loop keeps one for each game; the monitors
// it evaluates hold only settings.
class AlertWatch {
public:
    explicit AlertWatch(SoundPlayer& sounds) : sounds_(sounds) {}

    // One evaluation of the monitor, about once a second during a game: true
    // when the alert is on, its condition holds and the game time lies inside
    // its window. Its text goes into the message; its sound plays at the start
    // of an episode and then at the monitor's rhythm while `soundsOn`.
    bool Evaluate(const AlertMonitor& monitor, int value, std::uint32_t gameSeconds, TimedMessage& message,
                  bool soundsOn);

    // kIdle while no episode is under way; otherwise a positive value counts
    // the evaluations left before the sound comes again.
    int Countdown(AlertKind kind) const { return countdowns_[static_cast<std::size_t>(kind)]; }
    static constexpr int kIdle = -1;

private:
    SoundPlayer& sounds_;
    std::array<int, kAlertKindCount> countdowns_{kIdle, kIdle, kIdle, kIdle, kIdle, kIdle};
};

}  // namespace tempora
