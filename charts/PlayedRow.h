#pragma once
#include <memory>
#include <string>

#include "charts/Canvas.h"
#include "charts/GoalLabels.h"
#include "coaching/GameResults.h"
#include "review/Review.h"

namespace tempora {

// A charted game's review: worked out again from the results file and the
// replay kept beside it (its name with ".rep") whenever it is charted, so no
// file of its own is needed. Null without a replay beside it, or when the
// replay cannot be read or does not hold the player.
std::shared_ptr<const review::Review> ReviewBesideResults(const GameResults& results, const std::string& resultsPath);

// The played row of a reviewed block (under the plan, LayOutBlock): the
// summary line, labelled "Played (from the replay)", each matched
// step at its real time, each missed goal outlined at its planned time, and a
// legend; the supply blocks go as red bars on the block's time line
// (`axisTop`). The summary and the legend take as many lines as they need on
// the narrowest Charts page (kNarrowestPlayedRow, in the label font that
// `labelMeasure` measures), so that neither runs into the steps.
constexpr ColorRef kSupplyBlockColour = Rgb(230, 40, 40);
constexpr ColorRef kMissedColour = Rgb(200, 200, 200);
// The smallest main window's page, less the chart's scroll bar and the block's insets.
constexpr int kNarrowestPlayedRow = 500;

struct PlayedRowLayout {
    int summaryHeight = 0;
    int legendHeight = 0;
    int Height() const;
};
PlayedRowLayout LayOutPlayedRow(const review::Review& review, const TextMeasure& labelMeasure);

void DrawPlayedRow(Canvas& canvas, const Rect& row, int axisTop, const review::Review& review);

}  // namespace tempora
