#include "charts/ChartSheets.h"

#include <algorithm>

#include "charts/ChartLayout.h"
#include "charts/PlayedRow.h"

namespace tempora {
namespace {

// Goal texts may run below their block by up to two rows of small text.
constexpr int kTextOverflow = 32;

int RangeOf(int extent, int client) { return std::max(0, extent - client); }

bool ReachesInto(const Rect& block, const Rect& visible) {
    Rect drawn = block;
    drawn.bottom += kTextOverflow;
    return drawn.top < visible.bottom && visible.top < drawn.bottom;
}

}  // namespace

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

ScrollRanges ResultsScrollRanges(int count, int timeSpan, int clientWidth, int clientHeight, int reviewed) {
    return {RangeOf(ChartContentWidth(timeSpan), clientWidth),
            RangeOf(count * kResultsScrollPitch + reviewed * kPlayedRowHeight + kButtonStripHeight, clientHeight)};
}

BuildOrderSheet LayOutBuildOrderSheet(const std::vector<BuildOrder>& buildOrders, const TextMeasure& measure) {
    BuildOrderSheet sheet;
    sheet.size.width = ChartContentWidth(BuildOrdersTimeSpan(buildOrders));
    const Rect band = LayOutBlock({0, 0, sheet.size.width, kBuildOrderBlockHeight}, false).primaryBand;
    for (const BuildOrder& buildOrder : buildOrders) {
        const std::vector<PlacedGoal> placed =
            LayOutGoals(band, buildOrder, true, measure, BuildOrderChartRenderer::kMostRows);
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
                       const std::vector<std::unique_ptr<GameResults>>& results, const Rect& chart,
                       const Rect& visible, const ChartedReviews& reviews) {
    Rect block{chart.left, chart.top, chart.right, chart.top + kResultsBlockHeight};
    for (size_t i = 0; i < results.size(); ++i) {
        if (block.top >= visible.bottom) break;
        const GameResults& record = *results[i];
        const review::Review* review = i < reviews.size() ? reviews[i].get() : nullptr;
        Rect whole = block;
        if (review) whole.bottom += kPlayedRowHeight;
        if (record.buildOrders.size() >= 2 && ReachesInto(whole, visible)) {
            renderer.SetCurrentResults(&record);
            renderer.DrawBlock(canvas, block, record.buildOrders[1], &record.buildOrders[0]);
            if (review) {
                const Rect row{block.left + kBlockInsetLeft, block.bottom, block.right - kBlockInsetRight, whole.bottom};
                DrawPlayedRow(canvas, row, block.bottom - kAxisHeight, *review);
            }
        }
        block.top = whole.bottom;
        block.bottom = whole.bottom + kResultsBlockHeight;
    }
    renderer.SetCurrentResults(nullptr);
}

int ResultsBlocksHeight(size_t count, const ChartedReviews& reviews) {
    int height = static_cast<int>(count) * kResultsBlockHeight;
    for (size_t i = 0; i < count && i < reviews.size(); ++i) {
        if (reviews[i]) height += kPlayedRowHeight;
    }
    return height;
}

void DrawBuildOrderBlocks(Canvas& canvas, BuildOrderChartRenderer& renderer,
                          const std::vector<BuildOrder>& buildOrders, const Rect& area,
                          const Rect& visible) {
    const BuildOrderSheet sheet = LayOutBuildOrderSheet(buildOrders, GoalTextMeasure(canvas));
    Rect block{area.left, area.top, area.right, area.top};
    for (size_t i = 0; i < buildOrders.size(); ++i) {
        block.top = block.bottom;
        block.bottom = block.top + sheet.blockHeights[i];
        if (block.top >= visible.bottom) break;
        if (ReachesInto(block, visible)) renderer.DrawBlock(canvas, block, buildOrders[i], nullptr);
    }
}

}  // namespace tempora
