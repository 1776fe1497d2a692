#pragma once
#include <string>
#include <vector>

#include "coaching/Race.h"

namespace tempora::review {

// What a goal's text names of the game, as players write goals: a name of
// the game or a short one (review/GoalNameTable.cpp), in any letter case,
// with or without a verb (Build, Train, Hatch, Morph, Evolve, Research,
// Upgrade, Make, Get, Add, Warp; "to" after it as in "Evolve to Lair"), a
// plural, a leading number and an upgrade's level ("+1 attack",
// "Ground Weapons 1"). A leading number is a count ("3 Zerglings", "2 Gates")
// when the name is plural, when it is below 4 (no game starts below 4
// supply) or when the goal names its supply with " @N"; otherwise it is the
// supply the thing is given at, as openings are written ("9 Pool",
// "12 Hatch", "9 Overlord").
struct RecognisedGoal {
    std::vector<int> actions;  // the catalogue actions it can be; empty: it names nothing of the game
    int level = 0;             // the upgrade level named; 0: any
    int orders = 1;            // how many orders it takes (three Zerglings: two eggs)
    int supply = 0;            // the supply a leading number names; 0: none

    bool Known() const { return !actions.empty(); }
    bool Fits(int action, int playedLevel) const;
};

// The goal's text recognised for a player of `race` (Any: every race's
// actions stay); " @N" at its end is left to GoalSupplyOf. A verb narrows a
// name several kinds share ("Research Lurker", "Morph Lurker").
RecognisedGoal RecogniseGoal(const std::string& text, Race race);

// What an action makes, as the catalogue names it without its verb:
// "Spawning Pool" of "Build Spawning Pool", "Lair" of "Evolve to Lair".
std::string ThingName(int action);

}  // namespace tempora::review
