#pragma once
// What the game writes as its replay: the players and the build orders the
// scenario gave, kept while a game runs and written as a replay of the 1.21
// form when it ends, as the game itself does.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/gamesim/GameImage.h"

namespace tempora::gamesim {

// Something a player can order, as the replay's commands name it.
struct Orderable {
    enum class Kind { Build, Train, UnitMorph, BuildingMorph, Research, Upgrade } kind = Kind::Build;
    int id = 0;
    std::uint8_t placing = 0;  // a Build's order: the race's way of placing, or an add-on
};

// The thing the game calls `name` ("Pylon", "Probe", "Singularity Charge"),
// ignoring letter case; false for a name no build order can give.
bool FindOrderable(const std::string& name, Orderable& found);

class GameRecording {
public:
    // A new game starts (frame 0): what was recorded goes.
    void Start();
    // When it started, as the replay's header says (Unix seconds).
    void SetStartTime(std::uint32_t unixSeconds) { startTime_ = unixSeconds; }
    // The local player orders `name` (FindOrderable) at `frame`.
    void Order(std::uint32_t frame, const std::string& name);
    bool Started() const { return started_; }

    // The replay of the game so far: the occupied slots of the image's player
    // table (all human, the local player the one whose name the image
    // holds, else slot 0), the game's length in frames and its start time.
    std::vector<std::uint8_t> Replay(const GameImage& image, std::uint32_t frames) const;

private:
    struct Recorded {
        std::uint32_t frame;
        Orderable what;
    };
    bool started_ = false;
    std::uint32_t startTime_ = 0;
    std::vector<Recorded> orders_;
};

// The path the game writes its last replay to, below its own folder.
constexpr const char* kLastReplayPath = "maps\\replays\\LastReplay.rep";

}  // namespace tempora::gamesim
