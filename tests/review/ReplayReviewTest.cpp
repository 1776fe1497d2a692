#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coaching/TrainingFile.h"
#include "replay/ReplayReader.h"
#include "review/GameReplayMatch.h"
#include "review/OpeningFacts.h"
#include "review/ReplayReview.h"
#include "tests/replay/ReplayWriter.h"
#include "tests/review/ReviewPlans.h"

namespace tempora::review {
namespace {

using replay::testing::CommandBytes;
using replay::testing::PlayerRecord;

constexpr uint16_t kProbe = 64, kPylon = 156, kDrone = 41;
constexpr uint8_t kZerg = 0, kProtoss = 2;

BuildOrder Plan(const std::vector<std::pair<int, const char*>>& goals) { return PlanOfGoals(goals); }

replay::Replay Written(const replay::testing::ReplayContent& content) {
    const replay::testing::Bytes file = replay::testing::WriteReplay(content);
    replay::Replay replay;
    std::string error;
    EXPECT_TRUE(replay::ReadReplay(file.data(), file.size(), true, replay, error)) << error;
    return replay;
}

// Probes until the Nexus's 9 supply is used (1:03), a Pylon then (done at
// 1:22), eight Probes more that fill the 17 supply (the last at 2:49) and
// one refused at 3:04 with no provider in production; the game ends at 3:30.
replay::testing::ReplayContent ProtossGameOfThreeAndAHalfMinutes() {
    CommandBytes commands;
    commands.At(1500).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe)
        .At(1510).Build(0, 0x1F, 20, 20, kPylon).At(1750).Train(0, kProbe).At(1850).Train(0, kProbe);
    for (int i = 0; i < 8; ++i) commands.At(2000 + i * 290).Train(0, kProbe);
    commands.At(4400).Train(0, kProbe).Train(1, kDrone);
    replay::testing::ReplayContent content;
    content.players = {{0, 0, 2, kProtoss, 1, "Alpha"}, {1, 1, 2, kZerg, 2, "Beta"}};
    content.commands = commands.bytes();
    content.frames = static_cast<uint32_t>(FrameOf(210));
    return content;
}

std::vector<std::string> Blocks(const Review& review) {
    std::vector<std::string> lines;
    for (const SupplyBlock& block : review.supplyBlocks) {
        lines.push_back(std::to_string(block.from) + "+" + std::to_string(block.seconds));
    }
    return lines;
}

TEST(ReplayReview, StopsAtTheGamesEnd) {
    const replay::Replay replay = Written(ProtossGameOfThreeAndAHalfMinutes());
    const Review review = ReviewReplay(replay, replay.header.players[0],
                                       Plan({{60, "Build Pylon"}, {180, "Build Forge"}, {360, "Build Gateway"}}));
    ASSERT_EQ(review.steps.size(), 3u);
    EXPECT_EQ(review.steps[0].status, StepStatus::Matched);
    EXPECT_EQ(review.steps[1].status, StepStatus::Missed);  // due at 3:00, the game lasted to 3:30
    EXPECT_EQ(review.steps[2].status, StepStatus::AfterGame);
    // The second block runs to the game's end, not to the plan's last goal at 6:00.
    EXPECT_EQ(Blocks(review), (std::vector<std::string>{"63+19", "169+41"}));
    ASSERT_EQ(review.workers.size(), 3u);
    EXPECT_EQ(review.workers.back().minute, 3);
    EXPECT_EQ(review.summary,
              "1 of 3 steps played, 3 s late on average; Pylon 3 s late; missed Forge; the game ended at 03:30, "
              "before 1 step; supply blocked twice (60 s)");
}

// A plan written as a supply list: every goal at 00:00 with "@N".
TEST(ReplayReview, APlanPacedBySupplyIsReviewedBySupply) {
    const replay::Replay replay = Written(ProtossGameOfThreeAndAHalfMinutes());
    const Review review = ReviewReplay(
        replay, replay.header.players[0],
        Plan({{0, "Build Pylon @9"}, {0, "Build Gateway @14"}, {0, "10 Gateway"}, {0, "Build Nexus @30"}}));
    ASSERT_EQ(review.steps.size(), 4u);
    EXPECT_EQ(review.steps[0].status, StepStatus::Matched);
    EXPECT_EQ(review.steps[0].real, 63);
    EXPECT_EQ(review.steps[0].deltaSupply, 0);
    EXPECT_EQ(review.steps[0].deltaSeconds, 0);  // no time planned: not "63 s late"
    // Supply 14 and 10 were reached and no Gateway came: missed. Supply 30 never was.
    EXPECT_EQ(review.steps[1].status, StepStatus::Missed);
    EXPECT_EQ(review.steps[2].status, StepStatus::Missed);
    EXPECT_EQ(review.steps[2].plannedSupply, 10);
    EXPECT_EQ(review.steps[3].status, StepStatus::AfterGame);
    // The review looks as far as the supply of the plan's last goal: here to the game's end.
    EXPECT_EQ(Blocks(review), (std::vector<std::string>{"63+19", "169+41"}));
    EXPECT_EQ(review.summary,
              "1 of 4 steps played; missed Gateway, Gateway; the game ended at 03:30, before 1 step; supply "
              "blocked twice (60 s)");
}

replay::testing::ReplayContent TwoPlayers(PlayerRecord first, PlayerRecord second) {
    replay::testing::ReplayContent content;
    content.players = {first, second};
    content.commands = CommandBytes().At(10).Train(0, kProbe).Train(1, kProbe).bytes();
    return content;
}

TEST(ReplayReview, PlayersNamedInAnyCaseAndTwoOfOneNameByTheirSlot) {
    replay::Player player;
    std::string error;
    const replay::Replay distinct = Written(TwoPlayers({0, 0, 2, kZerg, 1, "Alpha"}, {1, 1, 2, kProtoss, 2, "Beta"}));
    EXPECT_TRUE(ChooseReviewedPlayer(distinct, "ALPHA", -1, Race::Any, player, error)) << error;
    EXPECT_EQ(player.name, "Alpha");

    const replay::Replay same = Written(TwoPlayers({0, 0, 2, kZerg, 1, "Same"}, {1, 1, 2, kProtoss, 2, "Same"}));
    EXPECT_FALSE(ChooseReviewedPlayer(same, "Same", -1, Race::Any, player, error));
    EXPECT_EQ(error,
              "several players are called \"Same\"; name one with --slot; the players are:\n  slot 0: Same (Zerg)\n"
              "  slot 1: Same (Protoss)");
    // The plan's race tells them apart; the slot always does.
    EXPECT_TRUE(ChooseReviewedPlayer(same, "same", -1, Race::Protoss, player, error)) << error;
    EXPECT_EQ(player.slot, 1);
    EXPECT_TRUE(ChooseReviewedPlayer(same, "", 1, Race::Any, player, error)) << error;
    EXPECT_EQ(player.slot, 1);
}

// Without a name, the review takes the one human a build order fits; in a
// mirror both fit, and the command lists them rather than take the first.
TEST(ReplayReview, InAMirrorEachHumanABuildOrderFitsCouldBeMeant) {
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText("[ZvZ]\r\nmatchup=ZvZ\r\nat=00:45,Pool @9\r\n[ZvP]\r\nmatchup=ZvP\r\nat=00:45,Pool\r\n",
                            line),
              kReadOk);
    std::vector<std::string> names;
    for (const replay::Player& player :
         HumansAPlanFits(Written(TwoPlayers({0, 0, 2, kZerg, 1, "Alpha"}, {1, 1, 2, kZerg, 2, "Beta"})), file)) {
        names.push_back(player.name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Beta"}));
    // Zerg against Protoss: only the Zerg has a build order.
    const std::vector<replay::Player> fitting =
        HumansAPlanFits(Written(TwoPlayers({0, 0, 2, kProtoss, 1, "Alpha"}, {1, 1, 2, kZerg, 2, "Beta"})), file);
    ASSERT_EQ(fitting.size(), 1u);
    EXPECT_EQ(fitting[0].name, "Beta");
}

// The watch: an opponent who shares the player's name, and race, does not
// make the player's own game another game's.
TEST(ReplayReview, TheWatchKnowsTheGameWhenTheOpponentSharesTheName) {
    const replay::testing::ReplayContent content =
        TwoPlayers({0, 0, 2, kProtoss, 1, "Same"}, {1, 1, 2, kProtoss, 2, "Same"});
    const replay::testing::Bytes file = replay::testing::WriteReplay(content);
    const CoachedGame game{"Same", Race::Protoss, content.startTime, content.frames};
    replay::Player player;
    std::string why;
    EXPECT_EQ(JudgeReplay(game, std::string(file.begin(), file.end()), player, why), ReplayVerdict::ThisGame) << why;
    EXPECT_EQ(player.name, "Same");
}

}  // namespace
}  // namespace tempora::review
