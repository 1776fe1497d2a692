/*
 * Checks how a goal's text names the supply at which it is due. GoalSupplyOf is first tried on
 * single texts, where 0 means that none is named. Then a whole training text goes through
 * TrainingFile::ReadText, to show that the supply is taken from the text left once the duration in
 * brackets is cut off, and that this text keeps its "@10".
 */
#include <gtest/gtest.h>

#include "coaching/GoalSupply.h"
#include "coaching/TrainingFile.h"

namespace tempora {
namespace {

TEST(GoalSupply, OnlyASpaceAtSignAndSupplyOneTo200AtTheEndNameOne) {
    struct Case { const char* text; int supply; } cases[] = {
        {"Build Spawning Pool @9", 9},
        {"Build Pylon @1", 1},
        {"Build Nexus @200", 200},
        {"Train Probe", 0},
        {"Build Pylon @0", 0},
        {"Build Pylon @201", 0},
        {"Build Pylon @1000", 0},
        {"Build Pylon @09", 0},        // a leading zero is no way to write 9
        {"Build Pylon @-9", 0},
        {"Build Pylon @+9", 0},
        {"Build Pylon @", 0},
        {"Build Pylon @9 ", 0},        // something after it
        {"Build Pylon @9x", 0},
        {"Build Pylon@9", 0},          // no space before it
        {"@9", 0},
        {" @9", 9},                    // a text of nothing but the supply still names it
        {"Build @9 Pylon", 0},         // "@" inside a text
        {"Mail coach@9.example", 0},
        {"Build Pylon @ 9", 0},
        {"Build Pylon @8 @9", 9},      // the last one counts
    };
    // A supply out of range is dropped, not clamped: "@201" gives 0 and not 200.
    for (const auto& c : cases) EXPECT_EQ(GoalSupplyOf(c.text), c.supply) << '"' << c.text << '"';
}

TEST(GoalSupply, TheReaderKeepsTheTextAsWrittenAndGivesTheGoalItsSupply) {
    TrainingFile file(false, FileKind::Training);
    // Receives a line number from ReadText, which the message prints if reading fails.
    int line = 0;
    ASSERT_EQ(file.ReadText("[PvZ]\r\nmatchup=PvZ\r\n"
                            "at=00:50,Build Gateway @10[51],78\r\n"
                            "at=01:00,Build Gateway @10\r\n"
                            "at=01:10,Build Gateway @201[51]\r\n"
                            "at=01:20,Build Gateway @10 [51]\r\n",
                            line),
              0)
        << "line " << line;
    // The first goal shows the order of steps: "[51]" is taken off as the duration, which leaves
    // "@10" at the end of the text, where it counts as the supply.
    const std::vector<Goal>& goals = file.buildOrders.at(0).goals;
    ASSERT_EQ(goals.size(), 4u);
    EXPECT_EQ(goals[0].text, "Build Gateway @10");
    EXPECT_EQ(goals[0].supply, 10);
    EXPECT_EQ(goals[0].duration, 51);
    EXPECT_EQ(goals[0].kind, GoalKind::Structure) << "the kind still comes from the verb";
    EXPECT_EQ(goals[1].supply, 10) << "the same text, held once, names the same supply";
    EXPECT_EQ(goals[2].text, "Build Gateway @201");
    // A number that is no valid supply is no reading error; the goal keeps its full text and has
    // supply 0.
    EXPECT_EQ(goals[2].supply, 0);
    EXPECT_EQ(goals[3].text, "Build Gateway @10 ");
    EXPECT_EQ(goals[3].supply, 0) << "a blank before the duration is after the supply";
}

}  // namespace
}  // namespace tempora
