/*
 * Turns lists of results or build orders into stacks of chart blocks, measuring first and drawing
 * from the measurements. The layout pass places the goals with a text measure, counts the rows
 * they take and adds up the block heights, while the furthest reach of boxes and labels widens the
 * drawing. The draw pass walks the same list from the top, shifts the blocks by the chart's corner
 * and skips those outside the visible rectangle. Results, reviews and block places are matched by
 * index, so a sheet has to be laid out for the lists it is drawn with.
 */
#include "charts/ChartSheets.h"

#include <algorithm>

#include "charts/ChartLayout.h"
#include "charts/PlayedRow.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

// Goal texts may run below their block by up to two rows of small text.
constexpr int kTextOverflow = 32;

// Clamped at 0, so content smaller than the client area gives no negative scroll range.
int RangeOf(int extent, int client) { return std::max(0, extent - client); }

// A block ending at 100 still counts when the visible part starts at 120, since 120 is less than
// 100 + 32. Without that margin a text running below its block would vanish once the block itself
// had scrolled out.
bool ReachesInto(const Rect& block, const Rect& visible) {
    Rect drawn = block;
    drawn.bottom += kTextOverflow;
    return drawn.top < visible.bottom && visible.top < drawn.bottom;
}

}  // namespace

// The returned function holds a reference to the canvas, so it must not be called after the canvas
// is gone.
TextMeasure LabelMeasure(Canvas& canvas) {
    return [&canvas](const std::string& text) { return canvas.TextWidth(text, kFontLabel); };
}

int ResultsTimeSpan(const std::vector<std::unique_ptr<GameResults>>& results) {
    int end = 0;
    for (const auto& record : results) {
        for (const BuildOrder& buildOrder : record->buildOrders) end = std::max(end, TimelineEnd(buildOrder));
    }
    return ChartTimeSpan(end);
}

int BuildOrdersTimeSpan(const std::vector<BuildOrder>& buildOrders) {
    int end = 0;
    for (const BuildOrder& buildOrder : buildOrders) end = std::max(end, TimelineEnd(buildOrder));
    return ChartTimeSpan(end);
}

int ResultsBlockPlace::Bottom() const { return top + height; }

ResultsSheet LayOutResultsSheet(const std::vector<std::unique_ptr<GameResults>>& results,
                                const ChartedReviews& reviews, const TextMeasure& measure,
                                const TextMeasure& labelMeasure) {
    ResultsSheet sheet;
    sheet.size.width = ChartContentWidth(ResultsTimeSpan(results));
    // One band serves for measuring all the blocks: the row counts and the reach to the right
    // don't depend on how far down a band lies.
    const Rect band = LayOutBlock({0, 0, sheet.size.width, kResultsBlockHeight}, true).primaryBand;
    // The rows a band's goals take, never fewer than `fewest`.
    const auto rowsOf = [&](const BuildOrder& buildOrder, bool isCoach, int fewest) {
        const std::vector<PlacedGoal> placed = LayOutGoals(band, buildOrder, isCoach, measure, ChartRenderer::kMostRows);
        // Counting rows also widens the sheet, because a label beside a late box can pass the end
        // of the time line.
        sheet.size.width = std::max(sheet.size.width, RightmostExtent(placed) + kBlockInsetRight);
        return std::max(fewest, RowsTaken(placed));
    };
    for (size_t i = 0; i < results.size(); ++i) {
        ResultsBlockPlace place;
        place.top = sheet.size.height;
        const std::vector<BuildOrder>& buildOrders = results[i]->buildOrders;
        if (buildOrders.size() >= 2) {
            place.played = i < reviews.size() && reviews[i];
            if (place.played) {
                // As many rows as the goals take, the played row between the
                // bands, and no band for confirmations never given.
                place.coachRows = rowsOf(buildOrders[1], true, 1);
                place.confirmations = !buildOrders[0].goals.empty();
                const int confirmedRows = place.confirmations ? rowsOf(buildOrders[0], false, 1) : 0;
                place.playedHeight = LayOutPlayedRow(*reviews[i], labelMeasure ? labelMeasure : measure).Height();
                const int labels = place.confirmations ? 2 : 1;
                // Summed from its parts, not grown from the usual height, so the five-row minimum
                // doesn't apply: 2 plan rows without confirmations take 64 pixels of goals and one
                // label line.
                place.height = kTitleHeight + labels * kRowLabelHeight +
                               (place.coachRows + confirmedRows) * kGoalRowHeight + place.playedHeight + kBandBottomGap;
            } else {
                place.coachRows = rowsOf(buildOrders[1], true, kGoalRows);
                const int playerRows = rowsOf(buildOrders[0], false, kGoalRows);
                // Both counts are at least five here, so the block never shrinks: 7 coach rows and
                // 5 player rows add (7 + 5 - 10) * 32 = 64 pixels, 450 in all.
                place.height += (place.coachRows + playerRows - 2 * kGoalRows) * kGoalRowHeight;
            }
        }
        sheet.size.height = place.Bottom();
        // Results with too few build orders are pushed too, which keeps each block at the index of
        // its results.
        sheet.blocks.push_back(place);
    }
    return sheet;
}

ScrollRanges ResultsScrollRanges(const ResultsSheet& sheet, int clientWidth, int clientHeight) {
    // Three blocks of 386 pixels get a gap of 6, so the page counts 1158 + 6 + 32 = 1196 pixels,
    // and a client height of 700 leaves 496 to scroll.
    const int pitchGap = static_cast<int>(sheet.blocks.size()) * (kResultsScrollPitch - kResultsBlockHeight);
    return {RangeOf(sheet.size.width, clientWidth),
            RangeOf(sheet.size.height + pitchGap + kButtonStripHeight, clientHeight)};
}

BuildOrderSheet LayOutBuildOrderSheet(const std::vector<BuildOrder>& buildOrders, const TextMeasure& measure) {
    BuildOrderSheet sheet;
    sheet.size.width = ChartContentWidth(BuildOrdersTimeSpan(buildOrders));
    const Rect band = LayOutBlock({0, 0, sheet.size.width, kBuildOrderBlockHeight}, false).primaryBand;
    for (const BuildOrder& buildOrder : buildOrders) {
        const std::vector<PlacedGoal> placed =
            LayOutGoals(band, buildOrder, true, measure, ChartRenderer::kMostRows);
        // Seven rows give 194 + 2 * 32 = 258 pixels; three rows still give 194.
        const int height = kBuildOrderBlockHeight + std::max(0, RowsTaken(placed) - kGoalRows) * kGoalRowHeight;
        sheet.blockHeights.push_back(height);
        sheet.size.height += height;
        sheet.size.width = std::max(sheet.size.width, RightmostExtent(placed) + kBlockInsetRight);
    }
    return sheet;
}

ScrollRanges BuildOrderScrollRanges(const ContentSize& content, int clientWidth, int clientHeight) {
    return {RangeOf(content.width, clientWidth), RangeOf(content.height, clientHeight)};
}

void DrawResultsBlocks(Canvas& canvas, ResultsChartRenderer& renderer,
                       const std::vector<std::unique_ptr<GameResults>>& results, const ResultsSheet& sheet,
                       const Rect& chart, const Rect& visible, const ChartedReviews& reviews) {
    for (size_t i = 0; i < results.size() && i < sheet.blocks.size(); ++i) {
        const ResultsBlockPlace& place = sheet.blocks[i];
        const Rect block{chart.left, chart.top + place.top, chart.right, chart.top + place.top + place.height};
        // Tops only increase down the stack, so no later block can be visible either.
        if (block.top >= visible.bottom) break;
        const GameResults& record = *results[i];
        // A review is drawn only where the layout set height aside for it; one that arrived after
        // the layout waits for a new sheet.
        const review::Review* review = place.played && i < reviews.size() ? reviews[i].get() : nullptr;
        if (record.buildOrders.size() >= 2 && ReachesInto(block, visible)) {
            // Set before DrawBlock, so that the renderer has the record belonging to the build
            // orders it is about to draw.
            renderer.SetCurrentResults(&record);
            const BuildOrder* confirmed = place.confirmations ? &record.buildOrders[0] : nullptr;
            const int playedHeight = review ? place.playedHeight : 0;
            const BlockLayout layout =
                renderer.DrawBlock(canvas, block, record.buildOrders[1], confirmed, place.coachRows, playedHeight);
            if (review) DrawPlayedRow(canvas, layout.played, block.bottom - kAxisHeight, *review);
        }
    }
    // Leaves the renderer without a pointer to a record that its owner may free later.
    renderer.SetCurrentResults(nullptr);
}

void DrawResultsBlocks(Canvas& canvas, ResultsChartRenderer& renderer,
                       const std::vector<std::unique_ptr<GameResults>>& results, const Rect& chart,
                       const Rect& visible, const ChartedReviews& reviews) {
    DrawResultsBlocks(canvas, renderer, results,
                      LayOutResultsSheet(results, reviews, GoalTextMeasure(canvas), LabelMeasure(canvas)), chart, visible,
                      reviews);
}

void DrawBuildOrderBlocks(Canvas& canvas, BuildOrderChartRenderer& renderer,
                          const std::vector<BuildOrder>& buildOrders, const Rect& area,
                          const Rect& visible) {
    const BuildOrderSheet sheet = LayOutBuildOrderSheet(buildOrders, GoalTextMeasure(canvas));
    // Starts as an empty block at the top of the area, so the first pass of the loop can take its
    // top from the previous bottom like the others.
    Rect block{area.left, area.top, area.right, area.top};
    for (size_t i = 0; i < buildOrders.size(); ++i) {
        block.top = block.bottom;
        block.bottom = block.top + sheet.blockHeights[i];
        if (block.top >= visible.bottom) break;
        if (ReachesInto(block, visible)) renderer.DrawBlock(canvas, block, buildOrders[i], nullptr);
    }
}

}  // namespace tempora
