/*
 * Covers the way from loaded results or build orders to a scrolled chart window: refusing files
 * that cannot be charted, stacking the blocks, drawing those that meet the visible area and
 * turning scroll requests into positions. Drawing goes to a RecordingCanvas, whose operations the
 * tests filter by kind and font to find titles, boxes and labels. The same canvas measures the
 * text for the layouts, so the expected widths depend on its fixed letter width.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "charts/ChartScrolling.h"
#include "charts/ChartSheets.h"
#include "charts/ChartableResults.h"
#include "skin/SkinStyle.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// The order matters: the player's build order comes first and the coach's second, as the charts
// expect. Each has one goal at its end time, and both take the player's name as title, so that a
// drawn block can be recognised by the first word of its title.
std::unique_ptr<GameResults> MakeResults(const std::string& player, int playerEnd, int coachEnd) {
    auto results = std::make_unique<GameResults>();
    results->player = player;
    for (int end : {playerEnd, coachEnd}) {
        BuildOrder buildOrder;
        buildOrder.title = player;
        Goal goal;
        goal.time = end;
        goal.text = "Build Pylon";
        buildOrder.goals.push_back(goal);
        results->buildOrders.push_back(buildOrder);
    }
    return results;
}

std::vector<std::string> BoldTexts(const RecordingCanvas& canvas) {
    std::vector<std::string> titles;
    for (const auto& op : canvas.Of(RecordingCanvas::Kind::Text)) {
        // A title without a space is kept whole, since substr takes npos as "to the end".
        if (op.font == 2) titles.push_back(op.text.substr(0, op.text.find(' ')));
    }
    return titles;
}

TEST(ChartSheets, ScrollRangesOfBothWindows) {
    struct Case {
        bool results;
        int count, span, width, height;
        int horizontal, vertical;
    } cases[] = {
        {true, 0, 10, 500, 300, 0, 0},           // nothing to scroll
        {true, 2, 400, 500, 300, 524, 508},      // 2 x 388 + 32 - 300; 16 + 1000 + 8 px - 500
        {true, 1, 10, 500, 500, 0, 0},           // 420 fits in 500
        {false, 3, 210, 500, 300, 49, 282},      // 3 x 194 - 300; 16 + 525 + 8 - 500
        {false, 1, 10, 500, 300, 0, 0},
    };
    for (const Case& c : cases) {
        ResultsSheet sheet;  // results of the usual height
        sheet.blocks.resize(static_cast<size_t>(c.count));
        sheet.size = {ChartContentWidth(c.span), c.count * kResultsBlockHeight};
        // The results window leaves 32 pixels below its last block and the build order window
        // none. What fits gives 0 and never a negative range: one results block needs 388 + 32 =
        // 420 of 500 pixels.
        ScrollRanges ranges = c.results ? ResultsScrollRanges(sheet, c.width, c.height)
                                        : BuildOrderScrollRanges({ChartContentWidth(c.span), c.count * 194},
                                                                 c.width, c.height);
        EXPECT_EQ(ranges.horizontal, c.horizontal) << c.count << " " << c.span;
        EXPECT_EQ(ranges.vertical, c.vertical) << c.count << " " << c.span;
    }
}

TEST(ChartSheets, TimeSpanCoversBothBuildOrdersOfAllResults) {
    std::vector<std::unique_ptr<GameResults>> results;
    // Without results the span is just the 10 s margin after 0.
    EXPECT_EQ(ResultsTimeSpan(results), 10);
    results.push_back(MakeResults("A", 100, 50));
    results.push_back(MakeResults("B", 20, 300));
    // The latest end is the coach's 300 s in the second result, plus the margin of 10. Looking
    // only at the player's build orders would give 110.
    EXPECT_EQ(ResultsTimeSpan(results), 310);
}

// Newest first, a block's height apart, and only the blocks that reach into the
// visible area: with 50 results a screenful draws two or three of them.
TEST(ChartSheets, DrawsOnlyTheBlocksThatReachIntoTheVisibleArea) {
    std::vector<std::unique_ptr<GameResults>> results;
    for (int i = 0; i < 50; ++i) results.push_back(MakeResults("R" + std::to_string(i), 60, 60));
    ResultsChartRenderer renderer;
    const Rect chart{0, 0, 640, 400};

    RecordingCanvas top;
    DrawResultsBlocks(top, renderer, results, chart, {0, 0, 640, 400});
    // R0 covers 0 to 388, so R1 reaches into the 400-pixel view by its top 12 pixels; R2 would
    // start at 776.
    EXPECT_EQ(BoldTexts(top), (std::vector<std::string>{"R0", "R1"}));

    RecordingCanvas middle;  // scrolled to 10 blocks and 100 pixels down
    const int tenBlocks = 10 * kResultsBlockHeight;
    // Only the visible area moves, the chart rectangle stays. The view runs from 3980 to 4380, R10
    // from 3880 to 4268 and R11 from there to 4656.
    DrawResultsBlocks(middle, renderer, results, chart, {0, tenBlocks + 100, 640, tenBlocks + 500});
    EXPECT_EQ(BoldTexts(middle), (std::vector<std::string>{"R10", "R11"}));
    // Blocks keep their place: R10's title sits at 10 blocks down.
    for (const auto& op : middle.Of(RecordingCanvas::Kind::Text)) {
        if (op.text.rfind("R10 ", 0) == 0) {
            EXPECT_EQ(op.rect.top, tenBlocks);
        }
    }

    RecordingCanvas all;
    // INT_MAX leaves the visible area open at the bottom, so nothing may be added to that edge
    // without overflowing.
    DrawResultsBlocks(all, renderer, results, chart, {0, 0, 640, INT_MAX});
    EXPECT_EQ(BoldTexts(all).size(), 50u);
}

TEST(ChartSheets, BuildOrderBlocksAre194PixelsApart) {
    std::vector<BuildOrder> buildOrders(3);
    for (int i = 0; i < 3; ++i) buildOrders[i].title = "BO" + std::to_string(i);
    BuildOrderChartRenderer renderer;
    RecordingCanvas canvas;
    // The third block starts at 388 and is drawn because the view reaches to 400.
    DrawBuildOrderBlocks(canvas, renderer, buildOrders, {0, 0, 640, 400}, {0, 0, 640, 400});
    std::vector<int> titleTops;
    for (const auto& op : canvas.Of(RecordingCanvas::Kind::Text)) {
        if (op.font == 2) titleTops.push_back(op.rect.top);
    }
    EXPECT_EQ(titleTops, (std::vector<int>{0, 194, 388}));
}

// A build order whose goals need more than five rows gets a higher block, and
// the blocks after it move down; the drawing is as wide as the label beside
// the last box reaches.
TEST(ChartSheets, ABuildOrderBlockGrowsByTheRowsItsGoalsNeed) {
    std::vector<BuildOrder> buildOrders(3);
    for (int i = 0; i < 3; ++i) buildOrders[i].title = "BO" + std::to_string(i);
    // Goals starting at 0 to 6 s and lasting 20 s all overlap, so they need seven rows, two more
    // than the usual block has.
    for (int i = 0; i < 7; ++i) {
        Goal goal;
        goal.time = i;
        goal.duration = 20;
        goal.hasDuration = true;
        goal.text = "Train Probe";
        buildOrders[1].goals.push_back(goal);
    }
    // One second is 2.5 pixels wide, too narrow for any text, so this goal's label goes beside its
    // box and decides the width of the sheet.
    Goal late;
    late.time = 100;
    late.duration = 1;
    late.hasDuration = true;
    late.text = "Build Pylon @8";
    buildOrders[2].goals.push_back(late);
    RecordingCanvas canvas;
    const BuildOrderSheet sheet = LayOutBuildOrderSheet(buildOrders, GoalTextMeasure(canvas));
    EXPECT_EQ(sheet.blockHeights, (std::vector<int>{194, 194 + 2 * 32, 194}));
    EXPECT_EQ(sheet.size.height, 3 * 194 + 2 * 32);
    // The pylon's box ends at 16 + 101 x 2.5; "Pylon @8" (6 pixels a letter here) goes beside it.
    EXPECT_EQ(sheet.size.width, 268 + 1 + 48 + 3 + 8);

    BuildOrderChartRenderer renderer;
    // The drawing is not handed the sheet, so the title positions show that it arrives at the same
    // block heights: BO2 starts at 452 instead of 388.
    DrawBuildOrderBlocks(canvas, renderer, buildOrders, {0, 0, 640, 900}, {0, 0, 640, 900});
    std::vector<int> titleTops;
    for (const auto& op : canvas.Of(RecordingCanvas::Kind::Text)) {
        if (op.font == 2) titleTops.push_back(op.rect.top);
    }
    EXPECT_EQ(titleTops, (std::vector<int>{0, 194, 194 + 258}));
}

// Touching edges do not count: a box ending at 52 and another starting at 52 are apart.
bool Overlap(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// A game whose goals need seven rows in each band: its block on the Charts
// page grows by two rows a band, and so does the stack. No goal's box or
// label is drawn over another's, each label keeps its "@N" and delay, and the
// next game's block starts below all of it.
TEST(ChartSheets, AResultsBlockGrowsByTheRowsItsBandsNeed) {
    TempProgramFolder folder;
    std::string player = "[main]\r\nplayer=Dense\r\n[PLAYERBO]\r\nmatchup=PvZ\r\n";
    std::string coach = "[Plan]\r\nmatchup=PvZ\r\n";
    // The digit is pasted into the times, so this works for fewer than ten goals. For i = 3 the
    // player's line is "at=00:03+00:13,Train Probe @11[20]": a delay of 13 s and a duration of 20
    // s, which makes all seven overlap.
    for (int i = 0; i < 7; ++i) {
        const std::string at = "at=00:0" + std::to_string(i);
        const std::string goal = ",Train Probe @" + std::to_string(8 + i) + "[20]\r\n";
        player += at + "+00:1" + std::to_string(i) + goal;
        coach += at + goal;
    }
    std::vector<std::unique_ptr<GameResults>> results;
    results.push_back(LoadChartableResults(folder.Write("dense.res", player + coach)));
    ASSERT_NE(results[0], nullptr);
    // The last goal's delay is 00:16. Checking it here tells a parsing failure from a drawing
    // failure further down.
    ASSERT_EQ(results[0]->buildOrders[0].goals.at(6).repeat, 16);
    results.push_back(MakeResults("Next", 60, 60));

    RecordingCanvas canvas;
    const ResultsSheet sheet = LayOutResultsSheet(results, {}, GoalTextMeasure(canvas));
    ASSERT_EQ(sheet.blocks.size(), 2u);
    EXPECT_EQ(sheet.blocks[0].coachRows, 7);
    // Five rows a band fit the usual height; two more in each of the two bands make four.
    EXPECT_EQ(sheet.blocks[0].height, kResultsBlockHeight + 4 * kGoalRowHeight);
    EXPECT_EQ(sheet.blocks[1].top, sheet.blocks[0].height);
    EXPECT_EQ(sheet.size.height, 2 * kResultsBlockHeight + 4 * kGoalRowHeight);
    EXPECT_EQ(ResultsScrollRanges(sheet, 400, 300).vertical, 2 * 388 + 4 * kGoalRowHeight + 32 - 300);

    ResultsChartRenderer renderer;
    DrawResultsBlocks(canvas, renderer, results, {0, 0, 640, 2000}, {0, 0, 640, INT_MAX});
    std::vector<Rect> boxes;
    std::vector<RecordingCanvas::Op> labels;
    // Stays -1 if the title is never drawn, which fails the last check, as lowest is at least 0.
    int nextTitleTop = -1;
    for (const auto& op : canvas.Of(RecordingCanvas::Kind::Gradient)) boxes.push_back(op.rect);
    for (const auto& op : canvas.Of(RecordingCanvas::Kind::Text)) {
        if (op.font == kFontGoalText) labels.push_back(op);
        if (op.font == kFontBold && op.text.rfind("Next ", 0) == 0) nextTitleTop = op.rect.top;
    }
    ASSERT_EQ(boxes.size(), 7u * 2 + 2);
    // Boxes and labels are collected separately in drawing order; equal counts are needed before
    // the loops below index both lists with the same i.
    ASSERT_EQ(labels.size(), boxes.size());
    for (size_t i = 0; i < boxes.size(); ++i) {
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << "boxes " << i << " and " << j;
            EXPECT_FALSE(Overlap(labels[i].rect, labels[j].rect)) << labels[i].text << " / " << labels[j].text;
        }
        // A label may cover its own box only.
        int covered = 0;
        // A label inside its box counts 1 and one placed beside it 0; 2 would mean it runs into
        // another goal.
        for (const Rect& box : boxes) covered += Overlap(labels[i].rect, box) ? 1 : 0;
        EXPECT_LE(covered, 1) << labels[i].text;
    }
    for (int i = 0; i < 7; ++i) {
        const std::string at = "@" + std::to_string(8 + i);
        const auto drawn = [&](const std::string& text) {
            return std::any_of(labels.begin(), labels.end(),
                               [&](const RecordingCanvas::Op& op) { return op.text.find(text) != std::string::npos; });
        };
        // For i = 3 the text looked for is "@11 (+13)", with the delay in seconds right after the
        // "@N".
        EXPECT_TRUE(drawn(at + " (+1" + std::to_string(i) + ")")) << "the player's " << at;
        EXPECT_TRUE(drawn("Probe " + at)) << "the coach's " << at;
    }
    int lowest = 0;
    // The last two boxes belong to the next game, which is drawn second, and are left out. Adding
    // 2 to i avoids a subtraction that could wrap around in size_t.
    for (size_t i = 0; i + 2 < boxes.size(); ++i) lowest = std::max(lowest, std::max(boxes[i].bottom, labels[i].rect.bottom));
    EXPECT_GE(nextTitleTop, lowest);
}

TEST(ChartScrolling, TargetPositionOfEachRequest) {
    // A line is 8 pixels and a page 64, and the target is kept between 0 and the range: a page
    // forward from 50 would be 114 and stops at 100, a page back from 20 stops at 0. The thumb's
    // position counts for Thumb alone, so None stays at 20 despite a thumb of 77.
    struct Case {
        ScrollRequest request;
        int position, thumb, range, target;
    } cases[] = {
        {ScrollRequest::LineBack, 20, 0, 100, 12},   {ScrollRequest::LineForward, 20, 0, 100, 28},
        {ScrollRequest::PageBack, 20, 0, 100, 0},    {ScrollRequest::PageForward, 20, 0, 100, 84},
        {ScrollRequest::PageForward, 50, 0, 100, 100}, {ScrollRequest::Thumb, 20, 77, 100, 77},
        {ScrollRequest::Start, 20, 0, 100, 0},       {ScrollRequest::End, 20, 0, 100, 100},
        {ScrollRequest::None, 20, 77, 100, 20},      {ScrollRequest::End, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ScrollTarget(c.request, c.position, c.thumb, c.range), c.target)
            << static_cast<int>(c.request) << " from " << c.position;
    }
    // Only the sign of the wheel's movement matters, not its size, and 0 goes forward.
    EXPECT_EQ(WheelRequest(0), ScrollRequest::PageForward);
    EXPECT_EQ(WheelRequest(120), ScrollRequest::PageForward);
    EXPECT_EQ(WheelRequest(-1), ScrollRequest::PageBack);
}

// A chart needs the player's and the coach's build order: a training file of
// one build order reads fine but is refused like a file that cannot be read.
TEST(ChartableResults, RefusesFilesThatCannotBeCharted) {
    TempProgramFolder folder;
    struct Case {
        const char* name;
        const char* content;
        bool chartable;
    } cases[] = {
        {"good.res", "[main]\r\nplayer=P\r\n[PLAYERBO]\r\nat=00:21,Build Pylon\r\n[Plan]\r\nat=00:18,Build Pylon\r\n",
         true},
        {"one.trn", "[main]\r\ntitle=T\r\n[PvZ]\r\nat=00:18,Build Pylon\r\n", false},
        {"bad.res", "[main]\r\nplayer=P\r\n[PLAYERBO]\r\nat=00:61,Build Pylon\r\n[Plan]\r\n", false},
    };
    for (const Case& c : cases) {
        const std::string path = folder.Write(c.name, c.content);
        // Every refusal is the same null pointer, whether the file is missing, unreadable or one
        // build order short, so the result has to be checked before use.
        EXPECT_EQ(LoadChartableResults(path) != nullptr, c.chartable) << c.name;
    }
    EXPECT_EQ(LoadChartableResults(folder.Native("missing.res")), nullptr);
}

}  // namespace
}  // namespace tempora
