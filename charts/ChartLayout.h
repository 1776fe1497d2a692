#pragma once
#include <string>

#include "charts/Canvas.h"
#include "coaching/Goal.h"
#include "skin/Colour.h"

namespace tempora {

// The arithmetic of a chart block, shared by every way of drawing it.

constexpr int kBlockInsetLeft = 16;
constexpr int kBlockInsetRight = 8;
constexpr int kTitleHeight = 14;
constexpr int kAxisHeight = 18;    // the axis takes the block's bottom 18 pixels
constexpr int kBandBottomGap = 20;  // bands end 20 pixels above the block's bottom
constexpr int kGoalRowHeight = 32;
// A results band's label ("Plan") has a line of its own above the band's
// boxes, so that no box ever hides it.
constexpr int kRowLabelHeight = 16;
constexpr int kGoalRows = 5;         // the fewest rows a band has
constexpr int kMarkerWidth = 70;   // a goal without a visible duration
constexpr int kTimeMargin = 10;    // seconds added after the longer build order
// A file may hold any time or duration; a chart's axis stops after a day of
// game time, so a huge value neither overflows nor draws millions of grid lines.
constexpr int kLongestTimeline = 24 * 60 * 60;

constexpr ColorRef kAxisColour = Rgb(215, 215, 215);
constexpr ColorRef kGridColour = Rgb(65, 65, 65);
constexpr ColorRef kMarkerInside = Rgb(20, 20, 20);
constexpr ColorRef kMarkerTextColour = Rgb(215, 215, 215);
constexpr ColorRef kBoxTextColour = Rgb(10, 10, 10);
constexpr ColorRef kRowLabelColour = Rgb(170, 170, 170);
constexpr ColorRef kTitleColour = Rgb(255, 255, 255);
constexpr ColorRef kChartBackground = Rgb(0, 0, 0);

// The seconds a chart spans for the latest end of its build orders: that end,
// held within a day, plus the margin.
int ChartTimeSpan(int latestEnd);

// 2.5 pixels per second, the remainder dropped: left + seconds x 25 / 10.
int TimeToX(int left, int seconds);

// The width a block's drawing takes for a chart of that time span, from the
// block's left edge: the left inset, the time line and the right inset. The
// windows scroll over this width, so that the axis ends in view.
int ChartContentWidth(int timeSpan);

// Where the axis label of the tick at x goes: 32 pixels wide, starting 16
// pixels before the tick, but never closer than 2 pixels to the block's left
// edge nor past the end of the block's drawing (`contentRight`), so that the
// labels at both ends ("00:00" and the last) are drawn whole.
Rect AxisLabelRect(int x, int axisTop, int blockLeft, int contentRight);

// The rectangles of a block: the title line, the coach's (or only) band, the
// row of what was played when the game was reviewed, the player's band when
// there is another build order, and the axis. With another, the first band
// is `primaryRows` rows high (five at least) and the other takes the rest
// down to the axis. A reviewed game's block (`playedHeight` above 0) keeps
// its played row in view under the plan: the plan is exactly `primaryRows`
// rows high, the played row follows, and the other band, if any, after it.
// Each band starts with `labelHeight` pixels for its label above its rows.
struct BlockLayout {
    Rect title;
    Rect primaryBand;
    Rect played;     // empty when the game was not reviewed
    Rect otherBand;  // empty when there is no other build order
    Rect axis;
};
BlockLayout LayOutBlock(const Rect& block, bool hasOther, int primaryRows = kGoalRows, int playedHeight = 0,
                        int labelHeight = 0);

// The box colour of a goal kind at the left edge of its gradient.
ColorRef GoalColour(GoalKind kind);

// The text of a goal box: the goal's text up to its first "[", and in the
// player's band a delay other than 0 as " (+12)" or " (-5)".
std::string GoalLabel(const Goal& goal, bool isCoach);

// "%02d:%02d" of a number of seconds.
std::string AxisLabel(int seconds);

}  // namespace tempora
