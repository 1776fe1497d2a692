#pragma once
#include <memory>
#include <string>
#include <vector>

#include "charts/ChartSheets.h"
#include "coaching/GameResults.h"

namespace tempora {

// SVG images of what the chart windows draw, block for block.

// Wide enough for a time span and the marker that may stand at its end, and
// never narrower than the Charts page at its usual size.
int ChartImageWidth(int timeSpan);

// The <svg> element of the Charts page's blocks for these results, in this
// order; width 0 takes ChartImageWidth. Gradient ids begin with idPrefix.
// Games with a review (`reviews`, by the same index) have their played row.
std::string ResultsChartSvg(const std::vector<std::unique_ptr<GameResults>>& results, int width,
                            const std::string& idPrefix = "c", const ChartedReviews& reviews = {});
// The <svg> element of the build-order view's blocks for these build orders.
std::string BuildOrderChartSvg(const std::vector<BuildOrder>& buildOrders, int width,
                               const std::string& idPrefix = "c");

// An SVG file's text: the XML declaration, then the element.
std::string StandaloneSvg(const std::string& element);

}  // namespace tempora
