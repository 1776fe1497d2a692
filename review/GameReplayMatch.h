#pragma once
#include <cstdint>
#include <string>

#include "coaching/Race.h"
#include "replay/Replay.h"

namespace tempora::review {

// What Tempora measured of a coached game: enough to tell its replay from
// another game's.
struct CoachedGame {
    std::string player;        // as the results file names the player (may be empty)
    Race race = Race::Any;     // the race coached
    long long startTime = 0;   // Unix seconds, when the game started
    std::uint32_t frames = 0;  // the game's length in frames, as the game counted them
};

// A replay is this game's when its start time lies within two minutes of the
// game's, its length within five seconds, and its players include the player:
// by name, else the one human of the coached race.
constexpr long long kStartTolerance = 120;
constexpr int kLengthToleranceSeconds = 5;

enum class ReplayVerdict { ThisGame, OtherGame, Damaged };

// Judges a whole replay file. `why` says, for another game's or a damaged
// one, what tells ("its start time is 3 h 20 min from the game's", "section
// 2, chunk 1: ..."); for this game's, `player` is the one coached.
ReplayVerdict JudgeReplay(const CoachedGame& game, const std::string& bytes, replay::Player& player, std::string& why);

}  // namespace tempora::review
