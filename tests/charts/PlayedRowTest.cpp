#include <gtest/gtest.h>

#include <string>

#include "charts/ChartImages.h"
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
    const std::string replay = SharedReplaySample("r118-zvt-6pool-2017.rep");
    if (replay.empty()) GTEST_SKIP() << "../shared/replays is absent";
    TempProgramFolder folder;
    const std::string reviewed = folder.Write("results/chobo85-170304-1200.res", kResults);
    folder.Write("results/chobo85-170304-1200.rep", replay);
    const std::string alone = folder.Write("results/chobo85-170304-1300.res", kResults);
    folder.Write("results/chobo85-170304-1400.rep", "a damaged replay");
    const std::string damaged = folder.Write("results/chobo85-170304-1400.res", kResults);

    ChartedResults charted;
    ASSERT_TRUE(charted.AddFile(damaged));
    ASSERT_TRUE(charted.AddFile(alone));
    RecordingCanvas measuring;
    const ScrollRanges without = ResultsScrollRanges(charted.Sheet(GoalTextMeasure(measuring)), 400, 300);
    ASSERT_TRUE(charted.AddFile(reviewed));
    ASSERT_EQ(charted.Reviews().size(), 3u);
    ASSERT_NE(charted.Reviews()[0], nullptr);
    EXPECT_EQ(charted.Reviews()[1], nullptr) << "no replay beside it";
    EXPECT_EQ(charted.Reviews()[2], nullptr) << "a damaged replay charts the results alone";
    EXPECT_EQ(charted.Reviews()[0]->summary,
              "2 of 3 steps played, 7 s late on average; Extractor 8 s late; missed Evolution Chamber; supply blocked "
              "once (17 s)");  // up to the plan's last goal
    EXPECT_EQ(ResultsScrollRanges(charted.Sheet(GoalTextMeasure(measuring)), 400, 300).vertical, without.vertical + kResultsScrollPitch + kPlayedRowHeight);

    const std::string svg = ResultsChartSvg(charted.All(), 0, "c", charted.Reviews());
    EXPECT_NE(svg.find("Played: 2 of 3 steps"), std::string::npos);
    EXPECT_NE(svg.find("Build Extractor @9 (+8)"), std::string::npos);
    EXPECT_NE(svg.find("missed: Build Evolution Chamber @8"), std::string::npos);
    EXPECT_NE(svg.find("height=\"" + std::to_string(3 * kResultsBlockHeight + kPlayedRowHeight) + "\""),
              std::string::npos);
    charted.Clear();
    EXPECT_TRUE(charted.Reviews().empty());
}

}  // namespace
}  // namespace tempora
