#pragma once
#include <string>
#include <vector>

#include "coaching/Goal.h"
#include "coaching/Matchup.h"

namespace tempora {

// One build-order section of a training or results file. Copying a build order
// copies its goals. Goals are only appended while a file is read (or a game is
// recorded), so references to them stay valid once reading is over.
struct BuildOrder {
    std::string title;
    Race playerRace = Race::Any;
    Race opponentRace = Race::Any;
    std::vector<Goal> goals;  // file order, never sorted
    std::string author = "<unknown>";
    std::string description = "<no desc>";
    std::string date;

    // A build order for Any players matches only a matchup whose player is Any;
    // an Any opponent on either side matches every opponent.
    bool Matches(const Matchup& matchup) const;

    Matchup GetMatchup() const { return Matchup{playerRace, opponentRace}; }
};

// The end of the last goal: the largest time plus duration, 0 without goals.
int TimelineEnd(const BuildOrder& buildOrder);

}  // namespace tempora
