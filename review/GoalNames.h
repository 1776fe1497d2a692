#pragma once
#include <cstddef>

namespace tempora::review {

// A name a goal may give a thing of the game: the game's own name or the one
// players shorten it to ("Spawning Pool", "Pool"), and the catalogue actions
// it can stand for. A name several races share ("Gas", "+1 attack") lists
// each race's action; the reviewed player's race chooses among them.
struct GoalName {
    const char* name;      // in any letter case; words split by single spaces
    int actions[8];        // catalogue ids, 0 past the last
    bool needsMore;        // alone it is an ordinary word of a plan ("Scout",
                           // "Attack"): a verb, a number or a level must come with it
};

// The table, in data: read by RecogniseGoal.
const GoalName* GoalNameTable();
std::size_t GoalNameCount();

}  // namespace tempora::review
