#pragma once
#include <string>

#include "coaching/Race.h"

namespace tempora {

// The player's race against the opponent's, as a build order is written for.
struct Matchup {
    Race player = Race::Any;
    Race opponent = Race::Any;

    // Advances to the next opponent race (Zerg, Terran, Protoss, wrapping to
    // Zerg). With withPlayer the player's race advances on that wrap, so that
    // repeated calls walk all nine matchups ZvZ ... PvP; without it a matchup
    // whose player is Any does not move. True when the matchup changed.
    bool Next(bool withPlayer);

    bool operator==(const Matchup& other) const {
        return player == other.player && opponent == other.opponent;
    }
    bool operator!=(const Matchup& other) const { return !(*this == other); }
};

// "PvZ": the two race letters around a "v"; "*" stands for Any.
std::string MatchupLabel(const Matchup& matchup);

}  // namespace tempora
