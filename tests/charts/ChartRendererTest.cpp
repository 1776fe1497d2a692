#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "charts/BuildOrderChartRenderer.h"
#include "charts/ChartLayout.h"
#include "charts/ChartSheets.h"
#include "charts/ResultsChartRenderer.h"
#include "fakes/ChartGoals.h"
#include "fakes/RecordingCanvas.h"
#include "skin/ScaleBrightness.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

using Kind = RecordingCanvas::Kind;

BuildOrder MakeBuildOrder(const std::string& title, std::vector<Goal> goals) {
    BuildOrder buildOrder;
    buildOrder.title = title;
    buildOrder.playerRace = Race::Protoss;
    buildOrder.opponentRace = Race::Zerg;
    buildOrder.goals = std::move(goals);
    return buildOrder;
}

bool operator==(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The block every test draws into.
const Rect kBlock{0, 0, 600, 194};

TEST(ChartRenderer, BuildOrderWithoutGoalsHasTheSmallestAxis) {
    BuildOrderChartRenderer renderer;
    RecordingCanvas canvas;
    renderer.DrawBlock(canvas, kBlock, MakeBuildOrder("Empty", {}), nullptr);

    EXPECT_EQ(renderer.width(), 10);
    const auto lines = canvas.Of(Kind::Line);
    ASSERT_EQ(lines.size(), 3u);  // base line, one grid line, one tick
    // Base line 25 pixels long (10 s at 2.5 px/s), one pixel under the axis top.
    EXPECT_TRUE((lines[0].rect == Rect{16, 177, 41, 177}));
    EXPECT_EQ(lines[1].style, LineStyle::Dotted);
    EXPECT_EQ(lines[1].colour, Rgb(65, 65, 65));
    EXPECT_TRUE((lines[1].rect == Rect{16, 0, 16, 176})) << "grid line from the block's top to the axis";
    EXPECT_TRUE((lines[2].rect == Rect{16, 176, 16, 180})) << "a labelled tick is 4 pixels long";
    EXPECT_TRUE(canvas.Of(Kind::Gradient).empty());
    const auto texts = canvas.Of(Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].text, "00:00");
    EXPECT_TRUE((texts[0].rect == Rect{2, 179, 34, 200})) << "2 pixels in from the block's edge";
}

// The labels at both ends of the axis are drawn whole: none starts left of the
// block (plus 2 pixels) or ends past the block's drawing, which is what the
// windows scroll over.
TEST(ChartRenderer, AxisLabelsAtBothEndsStayInsideTheDrawing) {
    const Rect block{40, 0, 640, 194};
    for (int end : {0, 20, 21, 45, 50, 79, 80, 81, 200, 290, 295, 3590}) {
        BuildOrderChartRenderer renderer;
        RecordingCanvas canvas;
        renderer.DrawBlock(canvas, block, MakeBuildOrder("B", {MakeGoal(end, "Build Pylon")}), nullptr);
        const int contentRight = block.left + ChartContentWidth(renderer.width());
        std::vector<Rect> labels;
        for (const auto& op : canvas.ops)
            if (op.kind == Kind::Text && op.font == kFontLabel) labels.push_back(op.rect);
        ASSERT_FALSE(labels.empty()) << end;
        EXPECT_EQ(labels.front().left, block.left + 2) << "\"00:00\" at " << end;
        for (const Rect& label : labels) {
            EXPECT_GE(label.left, block.left + 2) << end;
            EXPECT_LE(label.right, contentRight) << end;
            EXPECT_EQ(label.right - label.left, 32) << end;
        }
        // Scrolled to its end, a window just narrower than the drawing shows the last label.
        const int client = ChartContentWidth(renderer.width()) - 1;
        EXPECT_GE(BuildOrderScrollRanges({ChartContentWidth(renderer.width()), 194}, client, 194).horizontal + client,
                  labels.back().right - block.left) << end;
    }
}

// A shared file may hold any duration: the axis stops after a day of game
// time instead of overflowing or drawing a grid line every 10 s up to INT_MAX.
TEST(ChartRenderer, AHugeDurationKeepsTheAxisWithinADay) {
    for (int duration : {kLongestTimeline + 1, 2000000000, INT_MAX}) {
        ResultsChartRenderer renderer;
        RecordingCanvas canvas;
        const BuildOrder planned = MakeBuildOrder("Planned", {MakeGoal(60, "Build Gateway", duration)});
        renderer.DrawBlock(canvas, kBlock, planned, &planned);
        EXPECT_EQ(renderer.width(), kLongestTimeline + kTimeMargin) << duration;
        // A grid line and a tick every 10 s of the day, the base line, and the player's band line.
        EXPECT_LE(canvas.Of(Kind::Line).size(), 2u * (kLongestTimeline / 10 + 1) + 2) << duration;
    }
}

TEST(ChartRenderer, AxisLabelsEveryThirtySecondsAndShortTicksBetween) {
    BuildOrderChartRenderer renderer;
    RecordingCanvas canvas;
    renderer.DrawBlock(canvas, kBlock, MakeBuildOrder("B", {MakeGoal(61, "Build Pylon", 9)}), nullptr);
    EXPECT_EQ(renderer.width(), 80);
    std::vector<std::string> labels;
    std::vector<int> tickLengths;
    for (const auto& op : canvas.ops) {
        if (op.kind == Kind::Text && op.font == kFontLabel) labels.push_back(op.text);
        if (op.kind == Kind::Line && op.style == LineStyle::Solid && op.rect.left == op.rect.right)
            tickLengths.push_back(op.rect.bottom - op.rect.top);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"00:00", "00:30", "01:00"}));
    EXPECT_EQ(tickLengths, (std::vector<int>{4, 2, 2, 4, 2, 2, 4, 2}));
}

TEST(ChartRenderer, GoalWithoutDurationIsADarkMarkerWithLightText) {
    BuildOrderChartRenderer renderer;
    RecordingCanvas canvas;
    renderer.DrawBlock(canvas, kBlock, MakeBuildOrder("B", {MakeGoal(10, "Check the minimap"), MakeGoal(20, "Build Pylon", 26)}),
                       nullptr);
    const auto gradients = canvas.Of(Kind::Gradient);
    ASSERT_EQ(gradients.size(), 2u);
    // Band top 14, rows start 4 lower; x = 16 + 10 x 2.5 = 41, 70 wide, less 2 on each side.
    EXPECT_TRUE((gradients[0].rect == Rect{43, 20, 109, 48})) << "66 pixels of a 70-pixel marker show";
    EXPECT_EQ(gradients[0].colour, Rgb(215, 0, 0));
    EXPECT_EQ(gradients[0].colour2, ScaleBrightness(Rgb(215, 0, 0), 0.2));
    const auto fills = canvas.Of(Kind::Fill);
    ASSERT_EQ(fills.size(), 1u) << "only the marker has an inside";
    EXPECT_TRUE((fills[0].rect == Rect{45, 22, 107, 46}));
    EXPECT_EQ(fills[0].colour, Rgb(20, 20, 20));
    // The box with a duration: 20 s to 46 s, structure colour, dark text.
    EXPECT_TRUE((gradients[1].rect == Rect{68, 52, 129, 80}));
    EXPECT_EQ(gradients[1].colour, Rgb(130, 230, 230));

    std::vector<RecordingCanvas::Op> goalTexts;
    for (const auto& op : canvas.Of(Kind::Text)) {
        if (op.font == kFontGoalText) goalTexts.push_back(op);
    }
    ASSERT_EQ(goalTexts.size(), 2u);
    EXPECT_EQ(goalTexts[0].colour, Rgb(215, 215, 215));
    EXPECT_TRUE((goalTexts[0].rect == Rect{45, 21, 107, 47}));
    EXPECT_EQ(goalTexts[0].flow, TextFlow::WordBreak);
    EXPECT_EQ(goalTexts[1].colour, Rgb(10, 10, 10));
}

// Goals that overlap in time take a row each, as many as they need, in both
// views.
TEST(ChartRenderer, GoalsTakeARowEachWhileTheyOverlapInTime) {
    std::vector<Goal> goals;
    for (int i = 0; i < 7; ++i) goals.push_back(MakeGoal(i, "Train Probe", 20));
    BuildOrderChartRenderer view;
    RecordingCanvas viewCanvas;
    view.DrawBlock(viewCanvas, {0, 0, 600, 194 + 2 * 32}, MakeBuildOrder("B", goals), nullptr);
    std::vector<int> tops;
    for (const auto& op : viewCanvas.Of(Kind::Gradient)) tops.push_back(op.rect.top);
    EXPECT_EQ(tops, (std::vector<int>{20, 52, 84, 116, 148, 180, 212}));

    ResultsChartRenderer charts;
    RecordingCanvas chartsCanvas;
    const BuildOrder coach = MakeBuildOrder("B", goals);
    // The Charts page's block is laid out two rows higher a band: the
    // player's band starts below the coach's seven rows, each band's rows
    // under its label's line.
    charts.DrawBlock(chartsCanvas, {0, 0, 600, kResultsBlockHeight + 4 * 32}, coach, &coach, 7);
    tops.clear();
    for (const auto& op : chartsCanvas.Of(Kind::Gradient)) tops.push_back(op.rect.top);
    EXPECT_EQ(tops, (std::vector<int>{36, 68, 100, 132, 164, 196, 228, 276, 308, 340, 372, 404, 436, 468}));
}

TEST(ChartRenderer, KindPicksTheBoxColour) {
    struct Case {
        const char* text;
        ColorRef colour;
    } cases[] = {
        {"Check the minimap", Rgb(215, 0, 0)},
        {"Train Zealot", Rgb(130, 230, 130)},
        {"Research Goon Range", Rgb(152, 81, 40)},
        {"Build Gateway", Rgb(130, 230, 230)},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalColour(GoalKindOf(c.text)), c.colour) << c.text;
}

// The player's band shows delays other than 0; the coach's never does, and
// the text stops at its first "[".
TEST(ChartRenderer, DelaySuffixOnlyInThePlayersBand) {
    struct Case {
        const char* text;
        int repeat;
        bool isCoach;
        const char* label;
    } cases[] = {
        {"Build Pylon", 12, false, "Build Pylon (+12)"},
        {"Build Pylon", -5, false, "Build Pylon (-5)"},
        {"Build Pylon", 0, false, "Build Pylon"},
        {"Build Pylon", 12, true, "Build Pylon"},
        {"Build Pylon", -5, true, "Build Pylon"},
        {"Build Pylon[26] now", 3, false, "Build Pylon (+3)"},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalLabel(MakeGoal(0, c.text, 0, c.repeat), c.isCoach), c.label) << c.text;
}

TEST(ChartRenderer, BuildOrderViewNeverShowsASuffix) {
    BuildOrderChartRenderer renderer;
    RecordingCanvas canvas;
    renderer.DrawBlock(canvas, kBlock, MakeBuildOrder("B", {MakeGoal(0, "Build Pylon", 60, 60)}), nullptr);
    const auto texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Build Pylon"), texts.end());
}

struct ResultsFixture : ::testing::Test {
    ResultsFixture() {
        results.player = "Player1";
        results.apm = 142;
        results.date = "05/06/2004";
        results.buildOrders.push_back(
            MakeBuildOrder("PLAYERBO", {MakeGoal(21, "Build Pylon", 26, 3), MakeGoal(65, "Build Gateway", 0, 0)}));
        results.buildOrders.push_back(MakeBuildOrder("PvZ two gates", {MakeGoal(18, "Build Pylon", 26, 0)}));
        results.buildOrders[1].author = "Somebody";
        results.buildOrders[1].description = "Early pressure";
        renderer.SetCurrentResults(&results);
        renderer.DrawBlock(canvas, Rect{0, 0, 600, kResultsBlockHeight}, results.buildOrders[1],
                           &results.buildOrders[0]);
    }
    GameResults results;
    ResultsChartRenderer renderer;
    RecordingCanvas canvas;
};

// The coach's plan ends at 44 s, the player's at 65 s: one time span of
// 75 s for both bands, the axis and the separator line.
TEST_F(ResultsFixture, BlockIsAsWideAsTheLongerBuildOrderForBothBands) {
    EXPECT_EQ(renderer.width(), 75);
    const auto lines = canvas.Of(Kind::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE((lines.front().rect == Rect{16, 369, 16 + 187, 369})) << "axis base line";
    EXPECT_TRUE((lines.back().rect == Rect{16, 192, 16 + 187, 192})) << "separator at the player's band top + 2";
    // The coach's band is the upper half of the bands, 14 to 190: its label's
    // line, then its rows.
    const auto gradients = canvas.Of(Kind::Gradient);
    ASSERT_EQ(gradients.size(), 3u);
    EXPECT_EQ(gradients[0].rect.top, 14 + kRowLabelHeight + 4 + 2);
    EXPECT_EQ(gradients[1].rect.top, 190 + kRowLabelHeight + 4 + 2);
}

TEST_F(ResultsFixture, TitleAndRowLabels) {
    const auto texts = canvas.Of(Kind::Text);
    std::vector<RecordingCanvas::Op> bold, labels;
    for (const auto& op : texts) {
        if (op.font == kFontBold) bold.push_back(op);
        if (op.colour == kRowLabelColour) labels.push_back(op);
    }
    ASSERT_EQ(bold.size(), 1u);
    EXPECT_EQ(bold[0].text, "PvZ two gates (PvZ) Player1, APM=142, 05/06/2004");
    EXPECT_TRUE((bold[0].rect == Rect{16, 0, 592, 14}));
    EXPECT_EQ(bold[0].colour, Rgb(255, 255, 255));
    ASSERT_EQ(labels.size(), 2u);
    EXPECT_EQ(labels[0].text, "Plan");
    EXPECT_EQ(labels[1].text, "Confirmed with F9");
    EXPECT_EQ(labels[1].font, kFontLabel);
    EXPECT_TRUE((labels[1].rect == Rect{16, 193, 592, 206})) << "on the line above the player's boxes";
    const auto goalTexts = canvas.Texts();
    // The player's pylon with its delay does not fit its box whole: without its verb.
    EXPECT_NE(std::find(goalTexts.begin(), goalTexts.end(), "Pylon (+3)"), goalTexts.end());
}

// Each row's label is read whole wherever the boxes fall: on its own line,
// never over a box, in a game of any length, with or without a played row.
TEST(ChartRenderer, RowLabelsAreNeverOverABox) {
    // A short game: the first goals at the axis's start, under where a label goes.
    const BuildOrder plan = MakeBuildOrder("Plan", {MakeGoal(0, "Build Pylon @8", 30), MakeGoal(5, "Build Gateway", 60),
                                                    MakeGoal(8, "Train Probe", 12)});
    const BuildOrder confirmed =
        MakeBuildOrder("PLAYERBO", {MakeGoal(1, "Build Pylon @8", 0, 1), MakeGoal(3, "Build Gateway @10", 0, -5)});
    struct Case {
        const char* what;
        int rows;
        int playedHeight;
        int height;
    };
    const Case cases[] = {
        {"a block of five rows a band", kGoalRows, 0, kResultsBlockHeight},
        {"a reviewed game, the plan in one row and the played row under it", 1, 90,
         kTitleHeight + 2 * kRowLabelHeight + 2 * kGoalRowHeight + 90 + kBandBottomGap},
    };
    for (const Case& c : cases) {
        GameResults results;
        ResultsChartRenderer renderer;
        renderer.SetCurrentResults(&results);
        RecordingCanvas canvas;
        renderer.DrawBlock(canvas, {0, 0, 600, c.height}, plan, &confirmed, c.rows, c.playedHeight);
        std::vector<Rect> labels, boxes;
        for (const auto& op : canvas.ops) {
            if (op.kind == Kind::Text && op.colour == kRowLabelColour) labels.push_back(op.rect);
            if (op.kind == Kind::Gradient || op.kind == Kind::Fill) boxes.push_back(op.rect);
        }
        ASSERT_EQ(labels.size(), 2u) << c.what;
        ASSERT_EQ(canvas.Of(Kind::Gradient).size(), 5u) << c.what << ": every goal drawn";
        for (const Rect& label : labels) {
            EXPECT_GE(label.Height(), 13) << c.what << ": room for a line of the label font";
            for (const Rect& box : boxes) {
                const bool apart = label.bottom <= box.top || box.bottom <= label.top || label.right <= box.left ||
                                   box.right <= label.left;
                EXPECT_TRUE(apart) << c.what << ": label " << label.top << "-" << label.bottom << " over a box at "
                                   << box.left << "," << box.top << "-" << box.bottom;
            }
        }
    }
}

TEST(ChartRenderer, BuildOrderTitle) {
    BuildOrder buildOrder = MakeBuildOrder("PvZ forge expand", {});
    buildOrder.author = "Tempora team";
    buildOrder.description = "Safe fast expansion";
    BuildOrderChartRenderer renderer;
    RecordingCanvas canvas;
    renderer.DrawBlock(canvas, kBlock, buildOrder, nullptr);
    const auto texts = canvas.Of(Kind::Text);
    auto title = std::find_if(texts.begin(), texts.end(), [](const auto& op) { return op.font == kFontBold; });
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(title->text, "PvZ forge expand (PvZ) by Tempora team : Safe fast expansion");
}

}  // namespace
}  // namespace tempora
