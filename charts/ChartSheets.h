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

// A block of two bands of five rows, each band with its label's line.
constexpr int kResultsBlockHeight =
    kTitleHeight + 2 * (kRowLabelHeight + kGoalRows * kGoalRowHeight) + kBandBottomGap;
// The Charts page scrolls 388 pixels per results, more than a block is high.
constexpr int kResultsScrollPitch = 388;
constexpr int kButtonStripHeight = 32;
constexpr int kBuildOrderBlockHeight = 194;

// The size of a stack of blocks' drawing.
struct ContentSize {
    int width = 0;
    int height = 0;
};

// The largest position of each scroll bar; 0 when everything fits.
struct ScrollRanges {
    int horizontal = 0;
    int vertical = 0;
};

// The width in pixels of a line of the charts' label font on `canvas`.
TextMeasure LabelMeasure(Canvas& canvas);

// 10 seconds after the end of the longest build order of all the results
// (the player's and the coach's), or 10 without results.
int ResultsTimeSpan(const std::vector<std::unique_ptr<GameResults>>& results);
// The same over build orders.
int BuildOrdersTimeSpan(const std::vector<BuildOrder>& buildOrders);

// How the results blocks stack, newest (index 0) first: each game's block
// 386 pixels high with five rows of goals a band, each band higher by a row's
// 32 pixels for each row more that its goals need. The drawing is as wide as
// the time line or the labels beside the last boxes, whichever reaches
// further. Results with fewer than two build orders keep a block of 386
// pixels and draw nothing. A reviewed game's (`reviews`, by the same index;
// null or missing for none) block is as high as its rows: the plan's, the
// played row right under it (so that it is in view at the window's default
// size), the confirmations' only when the player gave any, and the axis.
struct ResultsBlockPlace {
    int top = 0;  // from the top of the stack
    int height = kResultsBlockHeight;
    int coachRows = kGoalRows;  // the rows of the coach's band
    bool played = false;  // the block holds a played row
    bool confirmations = true;  // the block holds the player's band
    int playedHeight = 0;  // the played row's height
    int Bottom() const;
};
struct ResultsSheet {
    std::vector<ResultsBlockPlace> blocks;
    ContentSize size;
};
using ChartedReviews = std::vector<std::shared_ptr<const review::Review>>;
// `labelMeasure` measures the label font (the played row's summary); the goal
// font's `measure` stands in for it when none is given.
ResultsSheet LayOutResultsSheet(const std::vector<std::unique_ptr<GameResults>>& results,
                                const ChartedReviews& reviews, const TextMeasure& measure,
                                const TextMeasure& labelMeasure = {});

// Vertical: the stack's height, 2 pixels more per results (the page scrolls
// 388 pixels per results of the usual height) and the strip's 32, less the
// client height; horizontal: the drawing's width less the client width.
ScrollRanges ResultsScrollRanges(const ResultsSheet& sheet, int clientWidth, int clientHeight);
// How the build-order blocks stack: each 194 pixels high with five rows of
// goals, higher by a row's 32 pixels for each row more that its goals need;
// and the size of their drawing, as wide as the time line or the labels
// beside the last boxes, whichever reaches further. The window that shows
// them opens at this size (within the screen), so that nothing is cut off and
// no empty half is shown.
struct BuildOrderSheet {
    std::vector<int> blockHeights;
    ContentSize size;
};
BuildOrderSheet LayOutBuildOrderSheet(const std::vector<BuildOrder>& buildOrders, const TextMeasure& measure);

// Each: the content's size less the client's.
ScrollRanges BuildOrderScrollRanges(const ContentSize& content, int clientWidth, int clientHeight);

// One block per results from the top of `chart` down, where `sheet` (laid
// out for these results and reviews) puts it: the coach's build order above
// the player's, and the played row of a game with a review. Only blocks that
// reach into `visible` (same coordinates as `chart`) are drawn, so a long
// list costs what a screenful costs.
void DrawResultsBlocks(Canvas& canvas, ResultsChartRenderer& renderer,
                       const std::vector<std::unique_ptr<GameResults>>& results, const ResultsSheet& sheet,
                       const Rect& chart, const Rect& visible, const ChartedReviews& reviews = {});
// The same, laid out anew with the canvas's fonts: for a drawing made
// once (a window lays its sheet out when its results change, not at each
// paint).
void DrawResultsBlocks(Canvas& canvas, ResultsChartRenderer& renderer,
                       const std::vector<std::unique_ptr<GameResults>>& results, const Rect& chart,
                       const Rect& visible, const ChartedReviews& reviews = {});
// One block per build order, in file order, from the top of `area`, as high
// as LayOutBuildOrderSheet says.
void DrawBuildOrderBlocks(Canvas& canvas, BuildOrderChartRenderer& renderer,
                          const std::vector<BuildOrder>& buildOrders, const Rect& area,
                          const Rect& visible);

}  // namespace tempora
