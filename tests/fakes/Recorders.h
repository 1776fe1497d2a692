#pragma once
#include <string>
#include <vector>

#include "fakes/VirtualClock.h"
#include "platform/EventLog.h"
#include "platform/InputHook.h"
#include "platform/SoundPlayer.h"

namespace tempora {

// The event log, keeping its lines and, when given a clock, the virtual time
// (milliseconds from the clock's start) of each.
class RecordingLog : public EventLog {
public:
    explicit RecordingLog(const VirtualClock* clock = nullptr) : clock_(clock) {}
    void Log(const std::string& text) override {
        lines.push_back(text);
        times.push_back(clock_ != nullptr ? clock_->Elapsed() : 0);
    }
    std::vector<std::string> lines;
    std::vector<std::uint32_t> times;

private:
    const VirtualClock* clock_;
};

// Sound playing that keeps the paths played and, when given a clock, holds it
// for the length of a sound as the synchronous call does.
class RecordingSoundPlayer : public SoundPlayer {
public:
    explicit RecordingSoundPlayer(VirtualClock* clock = nullptr, std::uint32_t soundMs = 0)
        : clock_(clock), soundMs_(soundMs) {}
    void PlayFile(const std::string& fullPath) override {
        played.push_back(fullPath);
        if (clock_ != nullptr) clock_->Sleep(soundMs_);
    }
    std::vector<std::string> played;

private:
    VirtualClock* clock_;
    std::uint32_t soundMs_;
};

// The input hook, keeping whether it is installed and how often it was.
class RecordingInputHook : public InputHook {
public:
    void Install() override {
        installed = true;
        ++installs;
    }
    void Remove() override {
        installed = false;
        ++removals;
    }
    bool installed = false;
    int installs = 0;
    int removals = 0;
};

}  // namespace tempora
