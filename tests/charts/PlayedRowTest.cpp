/*
 * Checks that results with a replay of the same name beside them are charted with a row for what
 * was really played. The first two tests start from files on disk and go through ChartedResults,
 * whose reviews run parallel to its results; they skip themselves where the shared replay is
 * absent. The last test needs no replay: it hands a review built in memory to the layout and the
 * drawing, then reads the order and places of the rows from the texts the RecordingCanvas kept.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <tuple>

#include "app/MainWindowLayout.h"
#include "charts/ChartImages.h"
#include "charts/ChartableResults.h"
#include "charts/ChartedResults.h"
#include "charts/PlayedRow.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/SharedReplays.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// The results of a coached 6 pool: chobo85's game of ../shared/replays.
constexpr char kResults[] =
    "[main]\r\nplayer=chobo85\r\napm=150\r\ndate=04/03/2017\r\n"
    "[PLAYERBO]\r\nmatchup=ZvT\r\nat=00:52,Build Spawning Pool @6\r\n"
    "[ZvT 6 pool]\r\nmatchup=ZvT\r\n"
    "at=00:45,Build Spawning Pool @6[68],138\r\n"
    "at=01:40,Build Evolution Chamber @8[34],135\r\n"
    "at=02:00,Build Extractor @9[34],142\r\n";

TEST(PlayedRow, AGameWithItsReplayBesideIsChartedWithWhatWasPlayed) {
    // The sample comes back as the replay's bytes, not as a path; they are written out below under
    // the name of the results they belong to.
    const std::string replay = SharedReplaySample("r118-zvt-6pool-2017.rep");
    if (replay.empty()) GTEST_SKIP() << "../shared/replays is absent";
    TempProgramFolder folder;
    const std::string reviewed = folder.Write("results/chobo85-170304-1200.res", kResults);
    folder.Write("results/chobo85-170304-1200.rep", replay);
    const std::string alone = folder.Write("results/chobo85-170304-1300.res", kResults);
    folder.Write("results/chobo85-170304-1400.rep", "a damaged replay");
    const std::string damaged = folder.Write("results/chobo85-170304-1400.res", kResults);

    ChartedResults charted;
    // Each file added goes to the front, so this order leaves the reviewed game at index 0, the
    // one without a replay at 1 and the one with the damaged replay at 2.
    ASSERT_TRUE(charted.AddFile(damaged));
    ASSERT_TRUE(charted.AddFile(alone));
    RecordingCanvas measuring;
    // Two ordinary blocks are already higher than 300 pixels, so this range is above zero and
    // grows by exactly what the third block adds.
    const ScrollRanges without = ResultsScrollRanges(charted.Sheet(GoalTextMeasure(measuring)), 400, 300);
    ASSERT_TRUE(charted.AddFile(reviewed));
    ASSERT_EQ(charted.Reviews().size(), 3u);
    ASSERT_NE(charted.Reviews()[0], nullptr);
    EXPECT_EQ(charted.Reviews()[1], nullptr) << "no replay beside it";
    EXPECT_EQ(charted.Reviews()[2], nullptr) << "a damaged replay charts the results alone";
    EXPECT_EQ(charted.Reviews()[0]->summary,
              "2 of 3 steps played, 7 s late on average; Extractor 8 s late; missed Evolution Chamber; supply blocked "
              "once (17 s)");  // up to the plan's last goal
    // The reviewed block is as high as its rows: the plan's, the played row,
    // the one confirmation's (each band with its label's line) and the axis.
    const ResultsSheet sheet = charted.Sheet(GoalTextMeasure(measuring));
    const int reviewedHeight = sheet.blocks[0].height;
    // The 1 added to coachRows is the row of the single confirmed goal.
    EXPECT_EQ(reviewedHeight, kTitleHeight + 2 * kRowLabelHeight + (sheet.blocks[0].coachRows + 1) * kGoalRowHeight +
                                  sheet.blocks[0].playedHeight + kBandBottomGap);
    // An ordinary block would lengthen the range by kResultsScrollPitch; this one also adds the
    // difference between its own height and kResultsBlockHeight.
    EXPECT_EQ(ResultsScrollRanges(sheet, 400, 300).vertical,
              without.vertical + kResultsScrollPitch - kResultsBlockHeight + reviewedHeight);

    const std::string svg = ResultsChartSvg(charted.All(), 0, "c", charted.Reviews());
    EXPECT_NE(svg.find("Played (from the replay): 2 of 3 steps"), std::string::npos);
    EXPECT_NE(svg.find("Build Extractor @9 (+8)"), std::string::npos);
    EXPECT_NE(svg.find("missed: Build Evolution Chamber @8"), std::string::npos);
    // The image stacks the three blocks without a gap: two of the ordinary height and the reviewed
    // one.
    EXPECT_NE(svg.find("height=\"" + std::to_string(2 * kResultsBlockHeight + reviewedHeight) + "\""),
              std::string::npos);
    charted.Clear();
    // The reviews must go with the results, or the two lists would no longer match by index.
    EXPECT_TRUE(charted.Reviews().empty());
}

// A game coached by the clock: its summary says how far the clock was off.
TEST(PlayedRow, AClockedGamesSummarySaysHowFarItsClockWasOff) {
    const std::string replay = SharedReplaySample("r118-zvt-6pool-2017.rep");
    if (replay.empty()) GTEST_SKIP() << "../shared/replays is absent";
    TempProgramFolder folder;
    std::string clocked = kResults;
    // Goes in just before the next section's header, so the key becomes the last of [main]. The
    // 2040 shows up as 2.0 s in the summary, while the delays before it stay as they are without
    // the key.
    clocked.insert(clocked.find("[PLAYERBO]"), "clockoff=2040\r\n");
    const std::string path = folder.Write("results/chobo85-170304-1200.res", clocked);
    folder.Write("results/chobo85-170304-1200.rep", replay);
    ChartedResults charted;
    ASSERT_TRUE(charted.AddFile(path));
    ASSERT_NE(charted.Reviews()[0], nullptr);
    EXPECT_EQ(charted.Reviews()[0]->summary,
              "2 of 3 steps played, 7 s late on average; Extractor 8 s late; missed Evolution Chamber; supply blocked "
              "once (17 s); clock started 2.0 s late");
}

// The demo's plan, coached and reviewed: the plan, then what the replay shows,
// then the F9 confirmations, each row labelled; the played row is whole on the
// Charts page of a window at its default size, and a game without F9 has no
// empty band of confirmations.
TEST(PlayedRow, ThePlayedRowFollowsThePlanInViewAndEachRowIsLabelled) {
    const std::string plan =
        "[PvZ two gates]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon @8[26],75\r\nat=00:50,Build Gateway @10[51],78\r\n"
        "at=01:05,Build Gateway @12[51],78\r\nat=01:30,Build Pylon @14[26],75\r\nat=01:50+00:34,Train Zealot[34],62\r\n"
        "at=03:10,Build Assimilator[34],76\r\nat=03:40,Build Cybernetics Core[51],80\r\n";
    const std::string confirmed =
        "[PLAYERBO]\r\nmatchup=PvZ\r\nat=00:20,Build Pylon @8\r\nat=00:45,Build Gateway @10\r\n"
        "at=01:10,Build Gateway @12\r\nat=01:40,Build Pylon @14\r\nat=03:20,Build Assimilator\r\n";
    // The summary is drawn as given: it speaks of 7 steps though four are listed below, and the
    // label looked for further down repeats its words.
    auto review = std::make_shared<review::Review>();
    review->summary = "6 of 7 steps, 4 s late on average; missed Gateway";
    // Each entry holds the goal, its planned second and its real one, so the plan's 03:40 is 220
    // here; a real second of 0 marks the step as missed. The first entry names std::tuple because
    // the bare braces after it take their type from it.
    for (const auto& [goal, planned, real] : {std::tuple{"Build Pylon @8", 18, 20}, {"Build Gateway @10", 50, 0},
                                              {"Build Gateway @12", 65, 70}, {"Build Cybernetics Core", 220, 230}}) {
        review::ReviewedStep step;
        step.goal = goal;
        step.planned = planned;
        step.real = real;
        step.status = real ? review::StepStatus::Matched : review::StepStatus::Missed;
        review->steps.push_back(step);
    }
    const int visibleHeight =
        LayOutMainWindow(564, 621).page.Height() - kButtonStripHeight - 17;  // less the horizontal scroll bar
    TempProgramFolder folder;
    for (const bool withF9 : {true, false}) {
        SCOPED_TRACE(withF9 ? "with F9" : "without F9");
        // Without F9 the [PLAYERBO] section stays, with no goals in it: a file with fewer than two
        // build orders would be refused.
        const std::string text = "[main]\r\nplayer=Demo\r\napm=80\r\ndate=18/12/2026\r\n" +
                                 (withF9 ? confirmed : "[PLAYERBO]\r\nmatchup=PvZ\r\n") + plan;
        std::vector<std::unique_ptr<GameResults>> results;
        results.push_back(LoadChartableResults(folder.Write("results/Demo.res", text)));
        ASSERT_NE(results[0], nullptr);
        const ChartedReviews reviews{review};
        RecordingCanvas canvas;
        const ResultsSheet sheet = LayOutResultsSheet(results, reviews, GoalTextMeasure(canvas));
        ResultsChartRenderer renderer;
        DrawResultsBlocks(canvas, renderer, results, sheet, {0, 0, 900, sheet.size.height}, {0, 0, 900, INT_MAX},
                          reviews);
        // -1 stands for a text that was not drawn. A missing played row thus fails the comparison
        // with planTop, which is at least 0 by then.
        int planTop = -1, playedTop = -1, legendBottom = -1, confirmedTop = -1;
        for (const auto& op : canvas.Of(RecordingCanvas::Kind::Text)) {
            if (op.text == "Plan") planTop = op.rect.top;
            if (op.text == "Confirmed with F9") confirmedTop = op.rect.top;
            if (op.text.rfind("Played (from the replay): 6 of 7 steps", 0) == 0) playedTop = op.rect.top;
            if (op.text.rfind("filled: ", 0) == 0) legendBottom = op.rect.bottom;
        }
        ASSERT_GE(planTop, 0) << "the plan's row is labelled";
        EXPECT_GT(playedTop, planTop) << "the played row follows the plan";
        EXPECT_LE(legendBottom, visibleHeight) << "the played row, legend included, is in view";
        if (withF9) {
            EXPECT_GT(confirmedTop, playedTop) << "the confirmations follow what was played";
        } else {
            EXPECT_EQ(confirmedTop, -1) << "no band for confirmations that were never given";
            EXPECT_LE(sheet.size.height, legendBottom + kBandBottomGap + 20) << "nothing but the axis below the row";
        }
    }
}

}  // namespace
}  // namespace tempora
