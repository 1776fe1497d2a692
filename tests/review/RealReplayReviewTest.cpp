/*
 * Runs the whole review on recorded games: a sample is read, a training text is parsed into a
 * plan, the player is chosen, and ReviewReplay compares the two. The expected times are those of
 * the games themselves, so these tests cover reading, modelling and alignment together. Each test
 * skips itself when its sample cannot be had. The last one covers only the choice of the player
 * and the messages given when nobody fits.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "coaching/TrainingFile.h"
#include "fakes/SharedReplays.h"
#include "replay/ReplayReader.h"
#include "review/ReplayReview.h"

namespace tempora::review {
namespace {

// A plan written by hand for the Zerg of the two Zerg-against-Terran replays:
// a 6 pool, an Evolution Chamber neither built, an Extractor, a Hatchery.
constexpr char kPlan[] =
    "[main]\r\ntitle=Hand plan\r\n"
    "[ZvT 6 pool]\r\nmatchup=ZvT\r\n"
    "at=00:45,Build Spawning Pool @6[68],138\r\n"
    "at=01:00,Scout\r\n"
    "at=01:40,Build Evolution Chamber @8[34],135\r\n"
    "at=02:00,Build Extractor @9[34],142\r\n"
    "at=03:30,Build Hatchery @14[102],127\r\n";

// The && stops at an empty text, which is how a sample that is not there shows itself, so the
// reader is given only real content. The size is passed along because a replay is binary and may
// hold zero bytes.
bool ReadShared(const char* name, replay::Replay& replay) {
    const std::string file = SharedReplaySample(name);
    std::string error;
    return !file.empty() &&
           replay::ReadReplay(reinterpret_cast<const uint8_t*>(file.data()), file.size(), true, replay, error);
}

// Gives a matched goal as "name second @supply", with the time in plain seconds. The other goals
// carry no name, so only their place in the list, which is the plan's order by time, tells which
// goal was missed or unknown.
std::vector<std::string> Statuses(const Review& review) {
    std::vector<std::string> lines;
    for (const ReviewedStep& step : review.steps) {
        lines.push_back(step.status == StepStatus::Matched
                            ? step.name + " " + std::to_string(step.real) + " @" + std::to_string(step.realSupply)
                        : step.status == StepStatus::Missed ? "missed"
                                                            : "unknown");
    }
    return lines;
}

TEST(RealReplayReview, ASixPoolAgainstAHandWrittenPlan) {
    replay::Replay replay;
    if (!ReadShared("r118-zvt-6pool-2017.rep", replay)) GTEST_SKIP() << "../shared/replays is absent";
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    // Everything below needs the parsed plan, so a text that does not parse ends the test here.
    ASSERT_EQ(file.ReadText(kPlan, line), kReadOk);
    replay::Player player;
    std::string error;
    // Without a name: the one human of the plan's race.
    ASSERT_TRUE(ChooseReviewedPlayer(replay, "", -1, Race::Zerg, player, error)) << error;
    EXPECT_EQ(player.name, "chobo85");
    const BuildOrder* plan = PlanOf(file, "", MatchupOf(replay, player));
    // The plan is dereferenced in the next step, so a null pointer has to end the test first.
    ASSERT_NE(plan, nullptr);
    const Review review = ReviewReplay(replay, player, *plan);
    // The README's opening: the pool at 0:50 at 6, the Extractor 2:08, the Hatchery 3:38.
    EXPECT_EQ(Statuses(review), (std::vector<std::string>{"Spawning Pool 50 @6", "unknown", "missed",
                                                          "Extractor 128 @9", "Hatchery 218 @14"}));
    // The pool is 50 - 45 = 5 s late, the Extractor 128 - 120 = 8 and the Hatchery 218 - 210 = 8,
    // which makes 21 / 3 = 7 s on average. Of the two that are 8 s late, the summary names the
    // earlier.
    EXPECT_EQ(review.summary,
              "3 of 5 steps played, 1 not recognised, 7 s late on average; Extractor 8 s late; missed Evolution "
              "Chamber; supply blocked once (33 s)");
    // The last goal is at 3:30, and three whole minutes fit before it. The size is asserted
    // because the first entry is read next.
    ASSERT_EQ(review.workers.size(), 3u);
    EXPECT_EQ(review.workers[0].count, 5);  // four, two drones, less the pool's
}

// The same opening written as players write a supply list: every goal at
// 00:00 with its supply. Each was played at that very supply.
TEST(RealReplayReview, APlanPacedBySupplyAlone) {
    replay::Replay replay;
    if (!ReadShared("r118-zvt-6pool-2017.rep", replay)) GTEST_SKIP() << "../shared/replays is absent";
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText("[ZvT supply]\r\nmatchup=ZvT\r\nat=00:00,Build Spawning Pool @6\r\n"
                            "at=00:00,Hatch Overlord @9\r\nat=00:00,Build Extractor @9\r\n"
                            "at=00:00,Build Hatchery @14\r\n",
                            line),
              kReadOk);
    replay::Player player;
    std::string error;
    ASSERT_TRUE(ChooseReviewedPlayer(replay, "chobo85", -1, Race::Any, player, error)) << error;
    const Review review = ReviewReplay(replay, player, file.buildOrders[0]);
    EXPECT_EQ(Statuses(review), (std::vector<std::string>{"Spawning Pool 50 @6", "Overlord 118 @9",
                                                          "Extractor 128 @9", "Hatchery 218 @14"}));
    // A goal at 00:00 with a supply has no planned time. Were 00:00 taken as a time, the pool
    // would count as 50 s late.
    for (const ReviewedStep& step : review.steps) EXPECT_EQ(step.deltaSeconds, 0) << step.goal;
}

TEST(RealReplayReview, TheEvolutionChamberReplacedIsNeitherMatchedNorExtra) {
    replay::Replay replay;
    if (!ReadShared("r121-zvt-rawchunk-2025.rep", replay)) GTEST_SKIP() << "../shared/replays is absent";
    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText(kPlan, line), kReadOk);
    replay::Player player;
    std::string error;
    ASSERT_TRUE(ChooseReviewedPlayer(replay, "[z]home", -1, Race::Any, player, error)) << error;
    const Review review = ReviewReplay(replay, player, file.buildOrders[0]);
    // Its opening: Hatchery 1:38, Spawning Pool 1:55, Extractor 2:01, Lair 2:54.
    // The plan's Hatchery is the one in order after the Extractor (4:27); the
    // first one is extra.
    const std::vector<std::string> statuses = Statuses(review);
    // The entries are read by index below. Entry 1, the Scout goal, is not looked at again.
    ASSERT_EQ(statuses.size(), 5u);
    // Finding the text at position 0 means the line starts with it, which leaves the supply after
    // it open. The space at the end keeps 115 from also matching a longer number.
    EXPECT_EQ(statuses[0].rfind("Spawning Pool 115 ", 0), 0u) << statuses[0];
    EXPECT_EQ(statuses[2], "missed");
    EXPECT_EQ(statuses[3].rfind("Extractor 121 ", 0), 0u) << statuses[3];
    // 4:27 is 57 s after the planned 3:30 and still inside the minute looked at past the last
    // goal, which ends at 4:30.
    EXPECT_EQ(statuses[4].rfind("Hatchery 267 ", 0), 0u) << statuses[4];
    std::vector<std::string> extra;
    for (const ExtraStep& step : review.extra) extra.push_back(std::to_string(step.real) + " " + step.action);
    // Extras come in time order and include upgrades and research as well as structures. The
    // Extractor at 238 s is here because the goal already took the one at 121 s. No Evolution
    // Chamber is listed, although that goal was missed.
    EXPECT_EQ(extra, (std::vector<std::string>{"98 Build Hatchery", "174 Evolve to Lair", "199 Research ling Speed",
                                               "238 Build Spire", "238 Build Extractor"}));
}

TEST(RealReplayReview, PlayerChoiceSaysWhoIsThere) {
    replay::Replay replay;
    if (!ReadShared("r121-zvp-2023.rep", replay)) GTEST_SKIP() << "../shared/replays is absent";
    replay::Player player;
    std::string error;
    // The sample has a Protoss and a Zerg, so asking for a Terran fits nobody. The -1 stands for
    // no slot asked for.
    EXPECT_FALSE(ChooseReviewedPlayer(replay, "", -1, Race::Terran, player, error));
    EXPECT_EQ(error,
              "no human player of the build order's race (T); the players are:\n  slot 0: LC_Tyson (Protoss)\n"
              "  slot 3: lllIlIlIIIl11 (Zerg)");
    // The number is the slot stored in the replay, not a place in the list: there are two players,
    // yet the second sits in slot 3.
    EXPECT_TRUE(ChooseReviewedPlayer(replay, "", 3, Race::Any, player, error));
    EXPECT_EQ(player.name, "lllIlIlIIIl11");
    EXPECT_FALSE(ChooseReviewedPlayer(replay, "nobody", -1, Race::Any, player, error));
    EXPECT_EQ(error.rfind("no player \"nobody\"; the players are:", 0), 0u) << error;

    // Nobody gave a command: said so, not an empty list.
    replay.commands.clear();
    // The header still names both players; only their commands are gone. Players who did nothing
    // are not offered as a choice.
    EXPECT_FALSE(ChooseReviewedPlayer(replay, "", -1, Race::Zerg, player, error));
    EXPECT_EQ(error, "no human player of the build order's race (Z); no player gave a command in this replay");
}

}  // namespace
}  // namespace tempora::review
