#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "charts/BuildOrderChartRenderer.h"
#include "charts/GoalLabels.h"
#include "charts/SvgCanvas.h"
#include "charts/TextWrap.h"
#include "fakes/ChartGoals.h"
#include "fakes/SharedReplays.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

// Goal text measured as the program measures it under the test prefixes' face.
int Measure(const std::string& text) {
    SvgCanvas canvas(0, 0);
    return canvas.TextWidth(text, kFontGoalText);
}

const Rect kBand{16, 14, 2000, 174};
// As many rows as the goals need (up to 200): the build-order view's blocks grow.
constexpr int kRows = BuildOrderChartRenderer::kMostRows;

bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Everything a learner must read in a box: its "@N" and, in the player's
// band, the delay.
std::vector<std::string> MustKeep(const Goal& goal, bool isCoach) {
    std::vector<std::string> kept;
    const std::string text = goal.text.substr(0, goal.text.find('['));
    const size_t at = text.rfind(" @");
    if (at != std::string::npos) kept.push_back(text.substr(at + 1));
    if (!isCoach && goal.repeat != 0)
        kept.push_back((goal.repeat > 0 ? "(+" : "(-") + std::to_string(goal.repeat > 0 ? goal.repeat : -goal.repeat) +
                       ")");
    return kept;
}

// What every band must hold, whatever its goals: no label drawn over another
// goal's box or label, each label inside its box in at most two whole lines
// (or beside it on one), and every "@N" and delay kept.
void ExpectReadable(const BuildOrder& buildOrder, bool isCoach) {
    const std::vector<PlacedGoal> placed = LayOutGoals(kBand, buildOrder, isCoach, Measure, kRows);
    ASSERT_EQ(placed.size(), buildOrder.goals.size());
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedGoal& goal = placed[i];
        SCOPED_TRACE(goal.label);
        for (const std::string& kept : MustKeep(buildOrder.goals[i], isCoach))
            EXPECT_NE(goal.label.find(kept), std::string::npos) << "lost " << kept;
        if (goal.beside) {
            EXPECT_GE(goal.textRect.left, goal.box.right - 2) << "beside the box, not over it";
            EXPECT_GE(goal.textRect.Width(), Measure(goal.label));
        } else {
            const auto lines = WrapWords(goal.label, goal.textRect.Width(), Measure);
            EXPECT_LE(lines.size(), 2u);
            for (const std::string& line : lines) EXPECT_LE(Measure(line), goal.textRect.Width()) << line;
        }
        for (size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(Overlap(goal.Extent(), placed[j].Extent()))
                << "over " << placed[j].label << " (row " << goal.row << ")";
        }
    }
}

TEST(GoalLabels, ShortLabelDropsOnlyTheVerb) {
    const struct {
        const char* label;
        const char* expected;
    } cases[] = {
        {"Build Pylon @8 (+13)", "Pylon @8 (+13)"},
        {"Evolve to Sunken Colony @17", "Sunken Colony @17"},
        {"Train Marine @11", "Marine @11"},
        {"Research Lurker Aspect", "Lurker Aspect"},
        {"Scout with a probe", "Scout with a probe"},
        {"Build", "Build"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShortGoalLabel(c.label), c.expected) << c.label;
}

// The narrow boxes that lost their supply or their delay, or ran over the next
// box: each now reads whole, inside, without its verb, or beside.
TEST(GoalLabels, NarrowBoxesKeepTheirSupplyAndDelay) {
    BuildOrder player;
    player.goals = {MakeGoal(18, "Build Pylon @8[26]", 26, 13), MakeGoal(20, "Train Marine @11[24]", 24, -172),
                    MakeGoal(22, "Evolve to Sunken Colony @17[20]", 20, 5),
                    MakeGoal(24, "Build Cybernetics Core @13[60]", 60, 0), MakeGoal(26, "Build Gateway @10[60]", 60),
                    MakeGoal(28, "Hatch Zergling @9[28]", 28, 130)};
    ExpectReadable(player, false);
    ExpectReadable(player, true);
    const std::vector<PlacedGoal> placed = LayOutGoals(kBand, player, false, Measure, kRows);
    EXPECT_EQ(placed[0].label, "Pylon @8 (+13)");
    EXPECT_EQ(placed[3].label, "Build Cybernetics Core @13") << "a wide box keeps the whole label";
    EXPECT_TRUE(placed[2].beside) << placed[2].label;
}

TEST(GoalLabels, WideBoxesKeepTheWholeLabelInRowsInTurn) {
    BuildOrder buildOrder;
    for (int i = 0; i < 6; ++i) buildOrder.goals.push_back(MakeGoal(i * 10, "Build Gateway @10[60]", 60));
    const std::vector<PlacedGoal> placed = LayOutGoals(kBand, buildOrder, true, Measure, kGoalRows);
    for (size_t i = 0; i < placed.size(); ++i) {
        EXPECT_FALSE(placed[i].beside);
        EXPECT_EQ(placed[i].label, "Build Gateway @10");
    }
    EXPECT_EQ(placed[4].row, 4);
    EXPECT_EQ(placed[5].row, 0) << "the first row is free again after its 60 seconds";
    EXPECT_EQ(placed[5].box.top, kBand.top + 4);
}

// The worst cases there are: the build orders imported from the real replays,
// with and without the workers, as the coach's band and as the player's with
// the widest delays a game writes.
TEST(GoalLabels, ImportsOfTheRealReplaysReadWhole) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    int checked = 0;
    for (const std::string& name : FilesWithExtension(SharedReplays(), ".rep")) {
        std::string content;
        ASSERT_TRUE(ReadWholeFile(SharedReplays() + name, content));
        replay::Replay replay;
        std::string error;
        ASSERT_TRUE(replay::ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay,
                                       error))
            << name << ": " << error;
        std::vector<uint8_t> ids;
        for (const replay::Player& player : replay::PlayersWhoPlayed(replay)) ids.push_back(player.id);
        const replay::ImportedGame game = replay::ImportReplay(replay, name, ids, replay::kDefaultUntilFrames);
        for (const auto& imported : game.imported) {
            for (bool workers : {false, true}) {
                SCOPED_TRACE(name + ", " + game.players[imported.player].name + (workers ? ", workers" : ""));
                BuildOrder buildOrder = replay::ImportedBuildOrder(game, imported, replay::ImportOptions{workers});
                ExpectReadable(buildOrder, true);
                for (Goal& goal : buildOrder.goals) goal.repeat = goal.time % 2 ? 172 : -172;
                ExpectReadable(buildOrder, false);
                ++checked;
            }
        }
    }
    EXPECT_GE(checked, 20) << "ten players, with and without workers";
}

}  // namespace
}  // namespace tempora
