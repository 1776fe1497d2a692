/*
 * Checks how scenario text is read. ParseScenario turns it into a list of steps, or returns false
 * with a message that names the first faulty line; ParseGameTime turns a time into seconds, or
 * gives -1. A step carries its command, its source line and four argument fields, and those a
 * command does not use stay zero or empty. The expectations are tables, so a new command or rule
 * mostly means a new row.
 */
#include "tools/gamesim/Scenario.h"

#include <gtest/gtest.h>

namespace tempora::gamesim {
namespace {

TEST(GameSimScenario, ReadsEveryCommandWithItsArguments) {
    const char* text =
        "# a comment, then a blank line\r\n"
        "\r\n"
        "speed 2.5\r\n"
        "frame 4000\n"
        "NAME  Demo Player  \n"
        "name\n"
        "player 3 protoss Demo Player\n"
        "player 7 6\n"
        "player 0 -1 x\n"
        "tag TENB\n"
        "replay 1\n"
        "endwatch 4294967295\n"
        "endwatch change\n"
        "minerals -5\n"
        "gas 2147483647\n"
        "supply 4/9\n"
        "chatindex 12\n"
        "wait 0.5\n"
        "until 1:02:03\n"
        "at 05:30 minerals 400\n"
        "foreground\n"
        "dump\n"
        "exit\n"
        "repaint\n"
        "exit 3";
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ParseScenario(text, scenario, error)) << error;

    // The value is 64 bits wide because it must hold both -5 and 4294967295. Fractions, as in
    // speed and wait, go into number.
    struct Expected { Command command; int line; double number; std::int64_t value; int slot; const char* text; };
    const Expected expected[] = {
        {Command::Speed, 3, 2.5, 0, 0, ""},
        {Command::Frame, 4, 0, 4000, 0, ""},
        {Command::Name, 5, 0, 0, 0, "Demo Player"},
        {Command::Name, 6, 0, 0, 0, ""},
        {Command::Player, 7, 0, 2, 3, "Demo Player"},
        {Command::Player, 8, 0, 6, 7, ""},
        {Command::Player, 9, 0, -1, 0, "x"},
        {Command::Tag, 10, 0, 0, 0, "TENB"},
        {Command::Replay, 11, 0, 1, 0, ""},
        {Command::EndWatch, 12, 0, 4294967295LL, 0, ""},
        {Command::EndWatchChange, 13, 0, 0, 0, ""},
        {Command::Minerals, 14, 0, -5, 0, ""},
        {Command::Gas, 15, 0, 2147483647, 0, ""},
        {Command::Supply, 16, 0, 0, 0, "4/9"},
        {Command::ChatIndex, 17, 0, 12, 0, ""},
        {Command::Wait, 18, 0.5, 0, 0, ""},
        {Command::Until, 19, 0, 3723, 0, ""},
        {Command::Until, 20, 0, 330, 0, ""},
        {Command::Minerals, 20, 0, 400, 0, ""},
        {Command::Foreground, 21, 0, 0, 0, ""},
        {Command::Dump, 22, 0, 0, 0, ""},
        {Command::Exit, 23, 0, 0, 0, ""},
        {Command::Repaint, 24, 0, 0, 0, ""},
        {Command::Exit, 25, 0, 3, 0, ""},
    };
    // Must stop the test on a mismatch, since the loop below indexes steps by the length of the
    // expected table.
    ASSERT_EQ(scenario.steps.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        const Step& step = scenario.steps[i];
        const Expected& want = expected[i];
        EXPECT_EQ(step.command, want.command) << "step " << i;
        EXPECT_EQ(step.line, want.line) << "step " << i;
        // Exact comparison works here because 2.5 and 0.5 have exact binary forms.
        EXPECT_EQ(step.number, want.number) << "step " << i;
        EXPECT_EQ(step.value, want.value) << "step " << i;
        EXPECT_EQ(step.slot, want.slot) << "step " << i;
        EXPECT_EQ(step.text, want.text) << "step " << i;
    }
}

TEST(GameSimScenario, ReportsTheFirstFaultyLineAndKeepsWhatItHad) {
    struct Case { const char* text; const char* error; } cases[] = {
        {"speed 1\nfly 3\n", "line 2: unknown command \"fly\""},
        {"speed fast", "line 1: speed needs a number from 0 to 10000"},
        {"speed -1", "line 1: speed needs a number from 0 to 10000"},
        {"frame 4294967296", "line 1: frame needs a whole number from 0 to 4294967295"},
        {"frame 12x", "line 1: frame needs a whole number from 0 to 4294967295"},
        {"minerals 2147483648", "line 1: minerals needs a whole number from -2147483648 to 2147483647"},
        {"replay 256", "line 1: replay needs a whole number from 0 to 255"},
        {"endwatch soon", "line 1: endwatch needs a whole number from 0 to 4294967295, or \"change\""},
        {"name 123456789012345678901234567890123", "line 1: name takes at most 32 characters"},
        {"tag TENBX", "line 1: tag takes at most 4 characters"},
        {"supply 1234567890123456", "line 1: supply takes at most 15 characters"},
        {"player 8 zerg Foe", "line 1: player needs a slot from 0 to 7"},
        {"player 1 elf Foe", "line 1: player needs a race: zerg, terran, protoss, Z, T, P or a byte from -128 to 255"},
        {"player 1 Z 12345678901234567890123456", "line 1: a player's name takes at most 25 characters"},
        {"wait", "line 1: wait needs seconds from 0 to 86400"},
        {"until 1:60", "line 1: until needs a game time as m:ss or h:mm:ss"},
        {"\n\nat 1:00", "line 3: at needs a command after its time"},
        {"at soon minerals 5", "line 1: at needs a game time as m:ss or h:mm:ss"},
        {"at 1:00 at 2:00 dump", "line 1: at cannot follow at"},
        {"at 1:00 fly", "line 1: unknown command \"fly\""},
        {"dump now", "line 1: dump takes nothing after it"},
        {"exit 256", "line 1: exit needs a whole number from 0 to 255"},
    };
    for (const Case& c : cases) {
        Scenario scenario;
        // A marked step goes in first. After a failure it must still be the only one, so even the
        // valid "speed 1" ahead of a faulty line may not reach the caller's scenario.
        scenario.steps.emplace_back();
        scenario.steps[0].line = 99;
        std::string error;
        EXPECT_FALSE(ParseScenario(c.text, scenario, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
        ASSERT_EQ(scenario.steps.size(), 1u) << c.text;
        EXPECT_EQ(scenario.steps[0].line, 99) << c.text;
    }
}

TEST(GameSimScenario, ReadsGameTimes) {
    // Minutes may pass 59 when no hours are given, so 90:00 is 5400, but seconds may not reach 60.
    // With hours, 2:03:04 is 7200 + 180 + 4 = 7384. A sign, an empty part, a lone number or a
    // fourth part gives -1, which no valid time can equal.
    struct Case { const char* text; std::int64_t seconds; } cases[] = {
        {"0:00", 0}, {"00:55", 55}, {"5:30", 330}, {"90:00", 5400}, {"1:00:00", 3600}, {"2:03:04", 7384},
        {"", -1}, {"55", -1}, {"1:60", -1}, {"1:2:60", -1}, {"1::2", -1}, {"1:2:3:4", -1}, {"-1:00", -1},
        {"1:0a", -1}, {":30", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseGameTime(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace tempora::gamesim
