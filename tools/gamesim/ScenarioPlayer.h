#pragma once
// Plays a scenario on the simulated game's memory as real time passes: the
// frame counter runs at the scenario's speed and the commands run in order,
// each wait holding the ones after it.
#include <cstdint>

#include "tools/gamesim/GameImage.h"
#include "tools/gamesim/GameRecording.h"
#include "tools/gamesim/Scenario.h"

namespace tempora::gamesim {

// What a step of play asks of the simulator's window.
struct PlayRequests {
    bool foreground = false;
    bool dump = false;
    bool repaint = false;
    bool exit = false;
    int exitCode = 0;
    bool wroteMinerals = false;   // the scenario set the minerals
    bool wroteChatIndex = false;  // the scenario set the chat index
    bool gameStarted = false;     // the frame counter was set to 0: the recording starts
    bool gameEnded = false;       // the end watch changed: the game writes its replay
    int press = 0;                // a key the player presses (virtual-key code), 0 for none
};

class ScenarioPlayer {
public:
    ScenarioPlayer(const Scenario& scenario, GameImage& image);

    // Lets `elapsedMs` of real time pass: the frame counter advances, then
    // the commands run until one waits or the scenario ends.
    PlayRequests Advance(std::uint32_t elapsedMs);

    bool Finished() const { return next_ >= scenario_.steps.size(); }
    double Speed() const { return speed_; }
    // What the game played so far has recorded for its replay.
    GameRecording& Recording() { return recording_; }

private:
    void AdvanceFrames(std::uint32_t elapsedMs);
    // Runs one step; false when it must wait.
    bool Run(const Step& step, std::uint32_t elapsedMs, PlayRequests& requests);

    const Scenario& scenario_;
    GameImage& image_;
    std::size_t next_ = 0;
    double speed_ = 1.0;
    double pendingFrames_ = 0;   // fraction of a frame not yet counted
    double waitLeftMs_ = -1;     // the running wait's rest; < 0 while none runs
    GameRecording recording_;
};

}  // namespace tempora::gamesim
