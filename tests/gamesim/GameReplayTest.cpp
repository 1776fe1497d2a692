// The simulator writes the replay of the game it played, as the game does:
// the players of its table and the orders of its scenario.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "coaching/TrainingFile.h"
#include "gamesim/GameFixture.h"
#include "replay/PlayerOrders.h"
#include "replay/ReplayReader.h"
#include "review/ReplayReview.h"
#include "tools/gamesim/ScenarioPlayer.h"

namespace tempora::gamesim {
namespace {

std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Plays a scenario to its end (or ten minutes) in steps of 250 ms; the
// replay of the game that ended last, and the frame it ended at.
std::vector<std::uint8_t> PlayedReplay(const std::string& text, std::uint32_t& endFrame) {
    Scenario scenario;
    std::string error;
    EXPECT_TRUE(ParseScenario(text, scenario, error)) << error;
    GameFixture game;
    ScenarioPlayer player(scenario, game.image);
    player.Recording().SetStartTime(1765000000);
    std::vector<std::uint8_t> replay;
    PlayRequests requests;
    for (std::uint32_t ms = 0; ms < 10 * 60 * 1000 && !requests.exit && !player.Finished(); ms += 250) {
        requests = player.Advance(250);
        if (requests.gameEnded) {
            endFrame = game.image.ReadU32(kFrameCounter);
            replay = player.Recording().Replay(game.image, endFrame);
        }
    }
    return replay;
}

TEST(GameSimReplay, HoldsThePlayersAndTheOrdersOfTheGame) {
    std::uint32_t endFrame = 0;
    const std::vector<std::uint8_t> bytes = PlayedReplay(
        "speed 100\nframe 900\norder Probe\n"  // before the game: not recorded
        "player 0 terran Rival\nplayer 1 zerg Me\nname Me\nframe 0\n"
        "at 0:10 order Drone\nat 0:50 order spawning pool\nat 1:30 order Metabolic Boost\nat 2:00 endwatch change\n",
        endFrame);
    replay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay::ReadReplay(bytes.data(), bytes.size(), true, replay, error)) << error;
    EXPECT_EQ(replay.header.form, replay::ReplayForm::V121);
    EXPECT_EQ(replay.header.frames, endFrame);
    EXPECT_EQ(replay.header.startTime, 1765000000u);
    ASSERT_EQ(replay.header.players.size(), 2u);
    EXPECT_EQ(replay.header.players[1].name, "Me");
    EXPECT_EQ(replay.header.players[1].race, replay::race::kZerg);
    EXPECT_TRUE(replay.header.players[1].IsHuman());
    std::vector<replay::PlayerOrder> orders;
    replay::OrdersOf(replay, 1, 100000).ForEach([&](const replay::PlayerOrder& order) { orders.push_back(order); });
    ASSERT_EQ(orders.size(), 3u);
    EXPECT_EQ(orders[0].kind, replay::OrderKind::UnitMorph);
    EXPECT_EQ(orders[1].kind, replay::OrderKind::Build);
    EXPECT_EQ(orders[2].kind, replay::OrderKind::Upgrade);
    EXPECT_NEAR(orders[1].frame, 50 * kFramesPerSecond, 30);
    int rivalOrders = 0;
    replay::OrdersOf(replay, 0, 100000).ForEach([&](const replay::PlayerOrder&) { ++rivalOrders; });
    EXPECT_EQ(rivalOrders, 0);
}

TEST(GameSimReplay, AnOrderNamesWhatTheGameKnows) {
    Scenario scenario;
    std::string error;
    EXPECT_FALSE(ParseScenario("order Death Star\n", scenario, error));
    EXPECT_EQ(error.rfind("line 1: order needs a unit, building, research or upgrade", 0), 0u) << error;
    EXPECT_TRUE(ParseScenario("at 0:10 order cybernetics core\n", scenario, error)) << error;
}

// The demo plays its build order as a player would: its review says so.
TEST(GameSimReplay, TheDemoGameReviewsWithALateStepAMissedOneAndASupplyBlock) {
    std::uint32_t endFrame = 0;
    const std::vector<std::uint8_t> bytes =
        PlayedReplay(FileText(TEMPORA_SOURCE_DIR "/tools/gamesim/scenarios/demo-protoss.txt"), endFrame);
    replay::Replay replay;
    std::string error;
    ASSERT_TRUE(replay::ReadReplay(bytes.data(), bytes.size(), true, replay, error)) << error;
    EXPECT_NEAR(endFrame, 7 * 60 * kFramesPerSecond, 2 * kFramesPerSecond);
    TrainingFile training(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(training.ReadText(FileText(TEMPORA_SOURCE_DIR "/training/protoss.trn"), line), kReadOk);
    const BuildOrder* plan = review::PlanOf(training, "PvZ two gates", {});
    ASSERT_NE(plan, nullptr);
    replay::Player player;
    ASSERT_TRUE(review::ChooseReviewedPlayer(replay, "Demo", -1, Race::Any, player, error)) << error;
    const review::Review review = review::ReviewReplay(replay, player, *plan);
    // The first Pylon 27 s late, and the Probes blocked until it is done;
    // the second Gateway skipped; the Zealots, a goal that repeats, unknown.
    EXPECT_EQ(review.summary,
              "5 of 6 steps played, 12 s late on average; Pylon 27 s late; missed Gateway; supply blocked once (11 s)");
}

}  // namespace
}  // namespace tempora::gamesim
