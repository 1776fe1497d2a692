/*
 * Plays short scenarios against a game image and checks the memory they leave and the requests
 * Advance returns. A test parses its text, builds a ScenarioPlayer on the image and calls Advance
 * with the milliseconds passed since the last call, so no test has to sleep. Advance(0) runs the
 * commands ahead of the first one that must wait. The frame counter grows by 24 a second times the
 * scenario's speed, and game times are measured on that counter.
 */
#include "tools/gamesim/ScenarioPlayer.h"

#include <gtest/gtest.h>

#include "gamesim/GameFixture.h"

namespace tempora::gamesim {
namespace {

Scenario Parse(const char* text) {
    Scenario scenario;
    std::string error;
    // An ASSERT cannot be used in a function that returns a value, so a bad text marks the test
    // failed with the parser's message and the test goes on.
    EXPECT_TRUE(ParseScenario(text, scenario, error)) << error;
    return scenario;
}

TEST(GameSimPlayer, RunsTheFrameCounterAtTheScenarioSpeed) {
    // In the second row 25 ms is 0.6 of a frame; dropping the fraction at each step would leave
    // the counter at 0 and not 24. In the last, 150 ms at speed 20 make 0.15 * 24 * 20 = 72 frames
    // on top of 1000.
    struct Case { const char* text; int steps; std::uint32_t stepMs; std::uint32_t frames; } cases[] = {
        {"", 1, 1000, 24},                      // real time by default
        {"", 40, 25, 24},                        // fractions of a frame add up
        {"speed 10", 1, 1000, 240},
        {"speed 0.5", 4, 500, 24},
        {"speed 0", 10, 1000, 0},
        {"frame 1000\nspeed 20", 3, 50, 1000 + 72},
    };
    for (const Case& c : cases) {
        GameFixture game;
        Scenario scenario = Parse(c.text);
        ScenarioPlayer player(scenario, game.image);
        // Runs the speed and frame commands before any time passes, so the steps below count
        // wholly at the new speed.
        player.Advance(0);
        for (int i = 0; i < c.steps; ++i) player.Advance(c.stepMs);
        EXPECT_EQ(game.image.ReadU32(kFrameCounter), c.frames) << c.text;
    }
}

TEST(GameSimPlayer, WaitsHoldTheCommandsAfterThem) {
    GameFixture game;
    // The wait is in real seconds, while until and at go by game time, which runs at 48 frames a
    // second here.
    Scenario scenario = Parse(
        "speed 2\n"
        "minerals 1\n"
        "wait 1.5\n"
        "minerals 2\n"
        "until 0:04\n"
        "minerals 3\n"
        "at 0:05 minerals 4\n");
    ScenarioPlayer player(scenario, game.image);
    auto mineralsAfter = [&](std::uint32_t ms) {
        player.Advance(ms);
        return game.image.ReadI32(kMinerals);
    };
    EXPECT_EQ(mineralsAfter(0), 1);
    EXPECT_EQ(mineralsAfter(1000), 1);
    EXPECT_EQ(mineralsAfter(500), 2);   // 1.5 s waited, 72 frames counted at double speed
    EXPECT_EQ(game.image.ReadU32(kFrameCounter), 72u);
    // 450 ms add 21.6 frames to the 72, which is still short of the 96 that until needs.
    EXPECT_EQ(mineralsAfter(450), 2);
    EXPECT_EQ(mineralsAfter(50), 3);    // 96 frames = 0:04
    // A command still waiting for its time keeps the play unfinished.
    EXPECT_FALSE(player.Finished());
    EXPECT_EQ(mineralsAfter(450), 3);
    EXPECT_EQ(mineralsAfter(50), 4);    // 120 frames = 0:05
    EXPECT_TRUE(player.Finished());
}

TEST(GameSimPlayer, WritesEachValueWhereTheGameKeepsIt) {
    GameFixture game;
    GameImage& image = game.image;
    Scenario scenario = Parse(
        "name Demo\n"
        "player 2 protoss Demo\n"
        "player 3 zerg 1234567890123456789012345\n"
        "tag TENB\n"
        "replay 1\n"
        "endwatch 7\n"
        "endwatch change\n"
        "minerals -2\n"
        "gas 300\n"
        "supply 12/17\n"
        "chatindex 4\n");
    ScenarioPlayer player(scenario, image);
    const PlayRequests requests = player.Advance(0);

    EXPECT_EQ(image.ReadText(kLocalName, kLocalNameSize), "Demo");
    const std::uint32_t slot2 = kPlayerTable + 2 * kPlayerSlotSize;
    // In a player's slot the race is the byte at 9, protoss being 2 and zerg 0, and the name is
    // the 25 bytes from 11.
    EXPECT_EQ(image.ReadU8(slot2 + 9), 2);
    EXPECT_EQ(image.ReadText(slot2 + 11, 25), "Demo");
    // A 25-character name fills its field with no zero byte after it.
    const std::uint32_t slot3 = kPlayerTable + 3 * kPlayerSlotSize;
    EXPECT_EQ(image.ReadU8(slot3 + 9), 0);
    EXPECT_EQ(image.ReadText(slot3 + 11, 25), "1234567890123456789012345");
    // 11 + 25 = 36 is the first byte past the name, so a zero here shows that the full-length name
    // did not run over.
    EXPECT_EQ(image.ReadU8(slot3 + 36), 0);
    // The tag fills its four bytes without a terminator; the fifth, zeroed byte supplies one for
    // the comparison.
    char tag[5] = {};
    image.Read(kGameTypeTag, tag, 4);
    EXPECT_STREQ(tag, "TENB");
    EXPECT_EQ(image.ReadU8(kReplayFlag), 1);
    // The change command adds one to the value before it: 7 becomes 8.
    EXPECT_EQ(image.ReadU32(kEndWatch), 8u);
    EXPECT_EQ(image.ReadI32(kMinerals), -2);
    EXPECT_EQ(image.ReadI32(kGas), 300);
    // The player puts a control byte ahead of the supply text given in the scenario.
    EXPECT_EQ(image.ReadText(kSupplyText, 16), "\x03" "12/17");
    EXPECT_EQ(image.ReadU8(kChatIndex), 4);
    EXPECT_TRUE(requests.wroteMinerals);
    EXPECT_TRUE(requests.wroteChatIndex);

    // Clearing a text leaves only zero bytes in its field.
    Scenario clear = Parse("name\ntag\nsupply\n");
    // Uses the same image, so the fields hold the values written above until they are cleared.
    ScenarioPlayer clearing(clear, image);
    clearing.Advance(0);
    for (std::uint32_t field : {kLocalName, kGameTypeTag, kSupplyText}) {
        // Cleared supply must lose its control byte too, which would make this read nonzero.
        EXPECT_EQ(image.ReadU32(field), 0u) << std::hex << field;
    }
}

TEST(GameSimPlayer, ExitEndsThePlayAndRequestsReachTheWindow) {
    GameFixture game;
    Scenario scenario = Parse("foreground\ndump\nrepaint\nexit 4\nminerals 9\n");
    ScenarioPlayer player(scenario, game.image);
    const PlayRequests requests = player.Advance(0);
    EXPECT_TRUE(requests.foreground);
    EXPECT_TRUE(requests.dump);
    EXPECT_TRUE(requests.repaint);
    EXPECT_TRUE(requests.exit);
    EXPECT_EQ(requests.exitCode, 4);
    // Commands after exit do not run, not even within the same Advance.
    EXPECT_FALSE(requests.wroteMinerals);
    EXPECT_EQ(game.image.ReadI32(kMinerals), 0);
}

}  // namespace
}  // namespace tempora::gamesim
