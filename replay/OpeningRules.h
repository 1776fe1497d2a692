#pragma once
#include <string>
#include <vector>

#include "replay/OpeningModel.h"

namespace tempora::replay {

// One structure of a player's opening, in the order ordered: the game's name
// ("Spawning Pool"; for Zerg also "Overlord"), the supply the game showed and
// the game time in seconds.
struct BuiltStructure {
    std::string name;
    int supply = 0;
    int seconds = 0;
};

// The n-th structure of a name ("Gateway", 2: the second Gateway).
struct StructureRef {
    const char* name;
    int occurrence = 1;
};

// What one rule asks of one structure: that the player built it (its n-th of
// that name) within a supply range and by a time, after what the rule named
// before it, and before any of `before` (which need not be built at all).
struct RuleNeed {
    StructureRef structure;
    int minSupply = 0;
    int maxSupply = 200;
    std::vector<StructureRef> before = {};
    int bySeconds = 7 * 60;
};

// An opening as players name it, and how it is recognised.
struct OpeningRule {
    char race;  // 'Z', 'T', 'P'
    const char* name;
    std::vector<RuleNeed> needs;
};

// The rules, race by race, the more particular before the more general: the
// first rule a build order meets names it. In OpeningRuleTable.cpp.
const std::vector<OpeningRule>& OpeningRules();

// The name of a player's opening: the first rule of the race it meets, else
// the first two structures (supply buildings aside) with their supplies
// ("14 Gateway, 15 Gateway"); "" when nothing was built.
std::string OpeningName(char race, const std::vector<BuiltStructure>& structures);

// The name of the opening the model found: the rules over its structures
// (a Zerg's Overlords too, as "Overpool" is named after one). The one name
// of an opening everywhere: an import's title and file name, the library,
// the Replays page.
std::string OpeningName(GameRace race, const Opening& opening);

// Whether `name` is one of the rule table's names (any letter case); the
// name as the table writes it in `canonical`.
bool IsOpeningName(const std::string& name, std::string& canonical);

}  // namespace tempora::replay
