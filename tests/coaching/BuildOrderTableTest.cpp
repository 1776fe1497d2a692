/*
 * Checks the plain text table made from build orders and the helper that takes a supply such as
 * "@6" off the end of an action. The two meet in the table: a supply that is recognised moves to
 * its own column, and one that is not stays in the action.
 */
#include <gtest/gtest.h>

#include "coaching/BuildOrderTable.h"
#include "coaching/GoalSupply.h"
#include "fakes/ChartGoals.h"

namespace tempora {
namespace {

// The action column is as wide as its longest entry: "Build Hatchery @2000" has 20 characters, and
// two blanks follow before the duration. An empty build order still gets its title and headings.
TEST(BuildOrderTable, ColumnsAsTheReplaysBuildOrderIsPrinted) {
    BuildOrder zerg;
    zerg.title = "chobo85 ZvT 6 Pool";
    zerg.playerRace = Race::Zerg;
    zerg.opponentRace = Race::Terran;
    zerg.goals = {MakeGoal(50, "Build Spawning Pool @6", 68), MakeGoal(103, "Hatch Zergling @7", 28),
                  MakeGoal(600, "Scout the natural", 0), MakeGoal(6000, "Build Hatchery @2000", 0)};
    BuildOrder empty;
    empty.title = "Nothing yet";
    EXPECT_EQ(BuildOrderTable({zerg, empty}),
              "chobo85 ZvT 6 Pool (ZvT)\n"
              " time  supply  action                duration\n"
              "00:50       6  Build Spawning Pool       68 s\n"
              "01:43       7  Hatch Zergling            28 s\n"
              "10:00       -  Scout the natural\n"
              "100:00       -  Build Hatchery @2000\n"
              "\n"
              "Nothing yet (*v*)\n"
              " time  supply  action  duration\n");
}

// The supply needs a blank and an action before it, and 0 and 201 are out of range.
TEST(GoalSupply, WithoutGoalSupplyDropsOnlyASupplyItNames) {
    const struct {
        const char* text;
        const char* action;
    } cases[] = {{"Build Pylon @8", "Build Pylon"}, {"Build Pylon @0", "Build Pylon @0"},
                 {"Build Pylon@8", "Build Pylon@8"}, {"Meet @ the ramp", "Meet @ the ramp"},
                 {"@8", "@8"},                        {"Build Pylon @201", "Build Pylon @201"}};
    for (const auto& c : cases) EXPECT_EQ(WithoutGoalSupply(c.text), c.action) << c.text;
}

}  // namespace
}  // namespace tempora
