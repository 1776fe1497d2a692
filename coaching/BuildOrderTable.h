#pragma once
#include <string>
#include <vector>

#include "coaching/BuildOrder.h"

namespace tempora {

// The plain table of build orders a player studies, as the replay's build
// order is printed: per build order its title and matchup, then a line per
// goal with the time it is planned at, the supply it names ("-" when none),
// the action and its duration ("68 s", blank when none):
//
//     chobo85 ZvT 6 Pool (ZvT)
//      time  supply  action               duration
//     00:50       6  Build Spawning Pool      68 s
//
// The build orders are separated by an empty line; lines end in "\n".
std::string BuildOrderTable(const std::vector<BuildOrder>& buildOrders);

}  // namespace tempora
