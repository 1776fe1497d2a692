#pragma once
#include <memory>
#include <string>

#include "charts/Canvas.h"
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
// (`axisTop`).
constexpr int kPlayedRowHeight = 100;
constexpr ColorRef kSupplyBlockColour = Rgb(230, 40, 40);
constexpr ColorRef kMissedColour = Rgb(200, 200, 200);

void DrawPlayedRow(Canvas& canvas, const Rect& row, int axisTop, const review::Review& review);

}  // namespace tempora
