/*
 * Turns chart blocks into SVG text in two passes. A canvas of size 0 serves only to measure text
 * while the sheet is laid out; the sheet then gives the height, and the width unless the caller
 * chose one, of a second canvas that takes the drawing.
 */
#include "charts/ChartImages.h"

#include <algorithm>
#include <climits>

#include "charts/ChartLayout.h"
#include "charts/ChartSheets.h"
#include "charts/SvgCanvas.h"

namespace tempora {
namespace {

constexpr int kSmallestImageWidth = 480;

}  // namespace

int ChartImageWidth(int timeSpan) {
    // A span of 310 seconds gives 16 + 775 + 70 + 8 = 869 pixels; one of 70 seconds would give 269
    // and is raised to 480.
    return std::max(kSmallestImageWidth, TimeToX(kBlockInsetLeft, timeSpan) + kMarkerWidth + kBlockInsetRight);
}

std::string ResultsChartSvg(const std::vector<std::unique_ptr<GameResults>>& results, int width,
                            const std::string& idPrefix, const ChartedReviews& reviews) {
    SvgCanvas measuring(0, 0);
    const ResultsSheet sheet = LayOutResultsSheet(results, reviews, GoalTextMeasure(measuring), LabelMeasure(measuring));
    // A width above 0 is kept even when the sheet is wider; otherwise the wider of time line and
    // sheet is taken.
    if (width <= 0) width = std::max(ChartImageWidth(ResultsTimeSpan(results)), sheet.size.width);
    const int height = sheet.size.height;
    SvgCanvas canvas(width, height, idPrefix);
    ResultsChartRenderer renderer;
    DrawResultsBlocks(canvas, renderer, results, sheet, {0, 0, width, height}, {0, 0, width, INT_MAX}, reviews);
    return canvas.Element();
}

std::string BuildOrderChartSvg(const std::vector<BuildOrder>& buildOrders, int width, const std::string& idPrefix) {
    SvgCanvas measuring(0, 0);
    const ContentSize content = LayOutBuildOrderSheet(buildOrders, GoalTextMeasure(measuring)).size;
    if (width <= 0) width = std::max(ChartImageWidth(BuildOrdersTimeSpan(buildOrders)), content.width);
    const int height = content.height;
    SvgCanvas canvas(width, height, idPrefix);
    BuildOrderChartRenderer renderer;
    DrawBuildOrderBlocks(canvas, renderer, buildOrders, {0, 0, width, height}, {0, 0, width, INT_MAX});
    return canvas.Element();
}

std::string StandaloneSvg(const std::string& element) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + element;
}

}  // namespace tempora
