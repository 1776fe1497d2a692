#pragma once
#include <cstdint>

#include <chrono>

#include "platform/Clock.h"

namespace tempora {

// A clock that only moves when someone waits or sleeps on it, so whole games
// run in microseconds. It starts far from 0 because a tick count of 0 means
// "no game" to the game loop.
class VirtualClock : public Clock {
public:
    static constexpr std::uint32_t kStart = 1000000;

    std::uint32_t TickCount() override { return now_; }
    void Sleep(std::uint32_t milliseconds) override {
        now_ += milliseconds;
        slept_ += milliseconds;
    }

    std::uint32_t Now() const { return now_; }
    // Virtual milliseconds since the clock was made.
    std::uint32_t Elapsed() const { return now_ - kStart; }
    void AdvanceTo(std::uint32_t when) {
        if (when > now_) now_ = when;
    }
    // The file system's time and the time of day move with the virtual clock,
    // from the real ones when the clock was made.
    std::filesystem::file_time_type FileTimeNow() override {
        return fileTimeAtStart_ + std::chrono::milliseconds(Elapsed());
    }
    long long UnixMsNow() override { return unixMsAtStart_ + Elapsed(); }
    // Milliseconds spent in Sleep, the pauses that pump no messages.
    std::uint32_t Slept() const { return slept_; }

private:
    std::uint32_t now_ = kStart;
    std::uint32_t slept_ = 0;
    std::filesystem::file_time_type fileTimeAtStart_ = Clock::FileTimeNow();
    long long unixMsAtStart_ = Clock::UnixMsNow();
};

}  // namespace tempora
