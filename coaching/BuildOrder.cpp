/*
 * Decides whether a build order suits a matchup, and finds when its last goal ends by scanning all
 * goals, since they are unsorted.
 */
#include "coaching/BuildOrder.h"

#include <algorithm>

namespace tempora {

bool BuildOrder::Matches(const Matchup& matchup) const {
    if (playerRace != matchup.player) return false;
    return opponentRace == Race::Any || matchup.opponent == Race::Any ||
           opponentRace == matchup.opponent;
}

int TimelineEnd(const BuildOrder& buildOrder) {
    int end = 0;
    for (const Goal& goal : buildOrder.goals) end = std::max(end, goal.End());
    return end;
}

}  // namespace tempora
