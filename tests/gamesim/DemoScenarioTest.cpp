// The scenarios shipped with the simulator must read and play to their end.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "gamesim/GameFixture.h"
#include "tools/gamesim/ScenarioPlayer.h"

namespace tempora::gamesim {
namespace {

// Polls the simulated memory after every 250 ms step, as a link would, and notes whether each
// moment the demo promises has been seen. The checks come after the loop because the moments fall
// at different times.
TEST(GameSimDemo, ProtossDemoPlaysACoachedGameWithAlertsAndEnds) {
    std::ifstream file(TEMPORA_SOURCE_DIR "/tools/gamesim/scenarios/demo-protoss.txt", std::ios::binary);
    ASSERT_TRUE(file) << "demo scenario missing";
    std::stringstream text;
    text << file.rdbuf();
    Scenario scenario;
    std::string error;
    ASSERT_TRUE(ParseScenario(text.str(), scenario, error)) << error;

    GameFixture game;
    GameImage& image = game.image;
    ScenarioPlayer player(scenario, image);
    PlayRequests requests;
    bool sawNameBeforeRestart = false, sawMineralsLow = false, sawMineralsHigh = false, sawSupplyBlocked = false;
    // Zero stands for not seen yet, so each variable keeps the first moment only.
    std::uint32_t restartMs = 0, endMs = 0;
    // The ten-minute limit keeps a scenario that never asks to exit from hanging the test; the
    // check on requests.exit then fails.
    for (std::uint32_t ms = 0; ms < 10 * 60 * 1000 && !requests.exit; ms += 250) {
        requests = player.Advance(250);
        const std::uint32_t frame = image.ReadU32(kFrameCounter);
        const bool named = !image.ReadText(kLocalName, kLocalNameSize).empty();
        if (named && frame >= 150 && restartMs == 0) sawNameBeforeRestart = true;
        if (named && frame < 150 && restartMs == 0) restartMs = ms;
        const std::int32_t minerals = image.ReadI32(kMinerals);
        // Game time taken from the frames, not from ms: the scenario runs faster than real time,
        // so the 240 and 300 second marks must follow the game's own counter.
        const std::uint32_t second = frame / kFramesPerSecond;
        if (restartMs && second > 240 && minerals < 100) sawMineralsLow = true;
        if (restartMs && second > 240 && minerals > 1500) sawMineralsHigh = true;
        // The literal is split because a hex escape takes in every hex digit after it, and the 29
        // would become part of the character code.
        if (restartMs && second > 300 && image.ReadText(kSupplyText, kSupplyTextSize) == "\x03" "29/33") {
            sawSupplyBlocked = true;
        }
        if (restartMs && image.ReadU32(kEndWatch) != 1 && endMs == 0) endMs = ms;
    }
    EXPECT_FALSE(sawNameBeforeRestart);
    EXPECT_GT(restartMs, 5000u) << "a link needs time to attach before the game starts";
    EXPECT_TRUE(sawMineralsLow);
    EXPECT_TRUE(sawMineralsHigh);
    EXPECT_TRUE(sawSupplyBlocked);
    EXPECT_GT(endMs, restartMs);
    EXPECT_LT(endMs - restartMs, 3u * 60 * 1000) << "a few minutes at high speed";
    // The fifth byte stays zero and ends the four-byte tag for the string comparison.
    char tag[5] = {};
    image.Read(kGameTypeTag, tag, 4);
    EXPECT_STREQ(tag, "TENB");
    EXPECT_TRUE(requests.exit);
    EXPECT_EQ(image.ReadText(kLocalName, kLocalNameSize), "");
}

}  // namespace
}  // namespace tempora::gamesim
