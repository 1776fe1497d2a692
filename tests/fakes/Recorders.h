#pragma once
#include <string>
#include <vector>

#include "fakes/VirtualClock.h"
#include "platform/EventLog.h"
#include "platform/InputHook.h"
#include "platform/Overlay.h"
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

// The overlay of a clocked game: what it was last told to show, and how often.
class RecordingOverlay : public Overlay {
public:
    void Open(WindowRef window, int, int) override {
        open = true;
        gameWindow = window;
        ++opens;
    }
    void Close() override { open = false; }
    void Show(const std::vector<OverlayLine>& shown) override {
        lines = shown;
        ++repaints;
    }
    void SetVisible(bool isVisible) override { visible = isVisible; }
    bool ExclusiveFullScreen() override { return exclusiveFullScreen; }

    // The text shown at `area`'s top-left corner, or empty.
    std::string TextAt(const Rect& area) const {
        for (const OverlayLine& line : lines)
            if (line.area.left == area.left && line.area.top == area.top) return line.text;
        return "";
    }
    bool open = false;
    bool visible = false;
    bool exclusiveFullScreen = false;
    WindowRef gameWindow = 0;
    int opens = 0;
    int repaints = 0;
    std::vector<OverlayLine> lines;
};

}  // namespace tempora
