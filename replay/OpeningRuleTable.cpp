// The openings players name, as data: one row per opening, tried in order
// within a race, so the particular comes before the general (an Overpool
// before a 9 Pool, a BBS before 2 Barracks). Supplies are those the game
// showed when the structure was ordered. A Zerg's "Overlord" is the first
// hatched, the starting one is never ordered.
#include "replay/OpeningRules.h"

namespace tempora::replay {

const std::vector<OpeningRule>& OpeningRules() {
    static const std::vector<OpeningRule> rules = {
        // Zerg: the pool's supply names most openings; hatcheries first name the rest.
        {'Z', "4/5 Pool", {{{"Spawning Pool"}, 4, 5}}},
        {'Z', "6 Pool", {{{"Spawning Pool"}, 6, 6}}},
        {'Z', "7 Pool", {{{"Spawning Pool"}, 7, 7}}},
        {'Z', "8 Pool", {{{"Spawning Pool"}, 8, 8}}},
        {'Z', "Overpool", {{{"Overlord"}, 8, 9, {{"Spawning Pool"}}}, {{"Spawning Pool"}, 9, 10, {{"Hatchery"}}}}},
        {'Z', "9 Pool", {{{"Spawning Pool"}, 9, 9, {{"Hatchery"}}}}},
        {'Z', "12 Pool", {{{"Spawning Pool"}, 11, 12, {{"Hatchery"}}}}},
        {'Z', "3 Hatch before Pool", {{{"Hatchery", 2}, 0, 200, {{"Spawning Pool"}}}}},
        {'Z', "9 Hatch", {{{"Hatchery"}, 9, 10, {{"Spawning Pool"}}}}},
        {'Z', "12 Hatch", {{{"Hatchery"}, 11, 13, {{"Spawning Pool"}}}}},
        // Terran.
        {'T', "BBS", {{{"Barracks"}, 0, 10, {{"Supply Depot"}}}, {{"Barracks", 2}, 0, 10, {{"Supply Depot"}}}}},
        {'T', "CC first", {{{"Command Center"}, 0, 200, {{"Barracks"}}}}},
        {'T', "2 Port Wraith", {{{"Factory"}}, {{"Starport", 2}, 0, 200, {{"Command Center"}}}}},
        {'T',
         "1-1-1",
         {{{"Barracks"}, 0, 200, {{"Command Center"}}},
          {{"Factory"}, 0, 200, {{"Command Center"}, {"Barracks", 2}}},
          {{"Starport"}, 0, 200, {{"Command Center"}, {"Barracks", 2}, {"Factory", 2}}}}},
        {'T',
         "Factory expand",
         {{{"Barracks"}},
          {{"Factory"}, 0, 200, {{"Command Center"}}},
          {{"Command Center"}, 0, 200, {{"Barracks", 2}, {"Factory", 2}, {"Starport"}}}}},
        {'T', "1 Barracks expand", {{{"Barracks"}}, {{"Command Center"}, 0, 200, {{"Barracks", 2}, {"Factory"}}}}},
        {'T', "2 Barracks", {{{"Barracks"}}, {{"Barracks", 2}, 0, 200, {{"Command Center"}, {"Factory"}}}}},
        // Protoss.
        {'P', "Nexus first", {{{"Nexus"}, 0, 200, {{"Gateway"}, {"Forge"}}}}},
        {'P',
         "Forge expand",
         {{{"Forge"}, 0, 200, {{"Gateway"}, {"Nexus"}}}, {{"Nexus"}, 0, 200, {{"Cybernetics Core"}, {"Gateway", 2}}}}},
        {'P', "Gate expand", {{{"Gateway"}, 0, 200, {{"Nexus"}}}, {{"Nexus"}, 0, 200, {{"Cybernetics Core"}, {"Gateway", 2}}}}},
        {'P', "2 Gate", {{{"Gateway"}}, {{"Gateway", 2}, 0, 200, {{"Cybernetics Core"}, {"Nexus"}}}}},
        {'P', "1 Gate Core", {{{"Gateway"}}, {{"Cybernetics Core"}, 0, 200, {{"Gateway", 2}, {"Nexus"}}}}},
    };
    return rules;
}

}  // namespace tempora::replay
