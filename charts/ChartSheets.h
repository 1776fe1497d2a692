#pragma once
#include <memory>
#include <vector>

#include "charts/BuildOrderChartRenderer.h"
#include "charts/Canvas.h"
#include "charts/GoalLabels.h"
#include "charts/ResultsChartRenderer.h"
#include "coaching/GameResults.h"
#include "review/Review.h"

namespace tempora {

// The stacks of blocks the two chart windows (and the SVG of them) draw, and
// the scroll ranges that go with them.

constexpr int kResultsBlockHeight = 354;
// The Charts page scrolls 388 pixels per results, more than a block is high.
constexpr int kResultsScrollPitch = 388;
constexpr int kButtonStripHeight = 32;
constexpr int kBuildOrderBlockHeight = 194;

// The largest position of each scroll bar; 0 when everything fits.
struct ScrollRanges {
    int horizontal = 0;
    int vertical = 0;
};

// 10 seconds after the end of the longest build order of all the results
// (the player's and the coach's), or 10 without results.
int ResultsTimeSpan(const std::vector<std::unique_ptr<GameResults>>& results);
// The same over build orders.
int BuildOrdersTimeSpan(const std::vector<BuildOrder>& buildOrders);

// Vertical: count x 388 + 32 less the client height; horizontal: the time span
// at 2.5 pixels per second less the client width.
// Each reviewed game's block is a played row higher (`reviewed` of them).
ScrollRanges ResultsScrollRanges(int count, int timeSpan, int clientWidth, int clientHeight, int reviewed = 0);
// How the build-order blocks stack: each 194 pixels high with five rows of
// goals, higher by a row's 32 pixels for each row more that its goals need;
// and the size of their drawing, as wide as the time line or the labels
// beside the last boxes, whichever reaches further. The window that shows
// them opens at this size (within the screen), so that nothing is cut off and
// no empty half is shown.
struct ContentSize {
    int width = 0;
    int height = 0;
};
struct BuildOrderSheet {
    std::vector<int> blockHeights;
    ContentSize size;
};
BuildOrderSheet LayOutBuildOrderSheet(const std::vector<BuildOrder>& buildOrders, const TextMeasure& measure);

// Each: the content's size less the client's.
ScrollRanges BuildOrderScrollRanges(const ContentSize& content, int clientWidth, int clientHeight);

// One block per results, newest (index 0) first, from the top of `chart`
// down, each 354 pixels high: the coach's build order above the player's.
// Only blocks that reach into `visible` (same coordinates as `chart`) are
// drawn, so a long list costs what a screenful costs. Results with fewer than
// two build orders keep their place and draw nothing.
// A game with a review (`reviews`, by the same index; null or missing for
// none) has its played row under its block, which is that much higher.
using ChartedReviews = std::vector<std::shared_ptr<const review::Review>>;
void DrawResultsBlocks(Canvas& canvas, ResultsChartRenderer& renderer,
                       const std::vector<std::unique_ptr<GameResults>>& results, const Rect& chart,
                       const Rect& visible, const ChartedReviews& reviews = {});
// The height of the blocks of these results, their played rows included.
int ResultsBlocksHeight(size_t count, const ChartedReviews& reviews);
// One block per build order, in file order, from the top of `area`, as high
// as LayOutBuildOrderSheet says.
void DrawBuildOrderBlocks(Canvas& canvas, BuildOrderChartRenderer& renderer,
                          const std::vector<BuildOrder>& buildOrders, const Rect& area,
                          const Rect& visible);

}  // namespace tempora
