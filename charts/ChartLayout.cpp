/*
 * Computes where the parts of a chart block go and what its labels say, without drawing anything.
 * TimeToX is the one conversion from seconds to pixels, so widths derived from it agree with the
 * positions of ticks and lines.
 */
#include "charts/ChartLayout.h"

#include <algorithm>
#include <cstdio>

namespace tempora {

int TimeToX(int left, int seconds) {
    // A results file may hold any time or duration: far outside any chart,
    // x is held where sums with box widths still fit in int.
    constexpr long long kFar = 1000000000;
    // Widened before the multiplication, which could overflow an int. With left at 16, 7 seconds
    // land at 16 + 17 = 33, the half pixel dropped.
    const long long x = left + static_cast<long long>(seconds) * 25 / 10;
    return static_cast<int>(x > kFar ? kFar : x < -kFar ? -kFar : x);
}

int ChartContentWidth(int timeSpan) { return TimeToX(kBlockInsetLeft, timeSpan) + kBlockInsetRight; }

Rect AxisLabelRect(int x, int axisTop, int blockLeft, int contentRight) {
    constexpr int kWidth = 32;
    constexpr int kEdgeGap = 2;
    // The left limit is applied last, so it wins in a block too narrow for both. A tick at x 16 in
    // a block starting at 0 would put the label at 0; it moves to 2.
    const int left = std::max(blockLeft + kEdgeGap, std::min(x - kWidth / 2, contentRight - kWidth));
    return {left, axisTop + 3, left + kWidth, axisTop + 24};
}

int ChartTimeSpan(int latestEnd) {
    // Held before the margin is added, so the sum cannot overflow; an end of 0 still gives 10
    // seconds.
    return std::clamp(latestEnd, 0, kLongestTimeline) + kTimeMargin;
}

BlockLayout LayOutBlock(const Rect& block, bool hasOther, int primaryRows, int playedHeight, int labelHeight) {
    const int left = block.left + kBlockInsetLeft;
    const int right = block.right - kBlockInsetRight;
    const int bandTop = block.top + kTitleHeight;
    const int bandBottom = block.bottom - kBandBottomGap;
    BlockLayout layout;
    layout.title = {left, block.top, right, bandTop};
    layout.primaryBand = {left, bandTop, right, bandBottom};
    if (playedHeight > 0) {
        // With the block at 0, a label of 16 and 3 rows, the plan ends at 14 + 16 + 96 = 126.
        // Without a played row but with another band, the minimum of five rows moves that to 190.
        layout.primaryBand.bottom = std::min(bandBottom, bandTop + labelHeight + primaryRows * kGoalRowHeight);
        layout.played = {left, layout.primaryBand.bottom, right,
                         std::min(bandBottom, layout.primaryBand.bottom + playedHeight)};
        if (hasOther) layout.otherBand = {left, layout.played.bottom, right, bandBottom};
    } else if (hasOther) {
        const int middle =
            std::min(bandBottom, bandTop + labelHeight + std::max(primaryRows, kGoalRows) * kGoalRowHeight);
        layout.primaryBand.bottom = middle;
        layout.otherBand = {left, middle, right, bandBottom};
    }
    layout.axis = {left, block.bottom - kAxisHeight, right, block.bottom};
    return layout;
}

ColorRef GoalColour(GoalKind kind) {
    switch (kind) {
    case GoalKind::Unit: return Rgb(130, 230, 130);
    case GoalKind::Research: return Rgb(152, 81, 40);
    case GoalKind::Structure: return Rgb(130, 230, 230);
    case GoalKind::Other: break;
    }
    return Rgb(215, 0, 0);
}

std::string GoalLabel(const Goal& goal, bool isCoach) {
    // Without a "[" find returns npos, and substr then keeps the whole text.
    std::string label = goal.text.substr(0, goal.text.find('['));
    if (!isCoach && goal.repeat != 0) {
        const long long delay = goal.repeat;
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, " (%s%lld)", delay > 0 ? "+" : "-", delay > 0 ? delay : -delay);
        label += suffix;
    }
    return label;
}

std::string AxisLabel(int seconds) {
    char text[32];
    // Minutes are not carried into hours: 3600 seconds read "60:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

}  // namespace tempora
