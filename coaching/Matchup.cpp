/*
 * Steps a matchup through the race pairs, the opponent's race turning fastest, and writes a
 * matchup as text.
 */
#include "coaching/Matchup.h"

namespace tempora {
namespace {

// Any -> Zerg -> Terran -> Protoss -> Zerg.
Race NextRace(Race race) {
    return race == Race::Any || race == Race::Protoss ? Race::Zerg
                                                      : static_cast<Race>(static_cast<int>(race) + 1);
}

}  // namespace

bool Matchup::Next(bool withPlayer) {
    if (player == Race::Any) {
        if (!withPlayer) return false;
        player = Race::Zerg;
    }
    // Read before the opponent moves on: from ZvP the opponent wraps to Zerg, and only then does
    // the player advance, giving TvZ.
    bool wrapped = opponent == Race::Protoss;
    opponent = NextRace(opponent);
    if (wrapped && withPlayer) player = NextRace(player);
    return true;
}

std::string MatchupLabel(const Matchup& matchup) {
    return std::string(RaceLetter(matchup.player)) + "v" + RaceLetter(matchup.opponent);
}

}  // namespace tempora
