#pragma once
#include "charts/ChartRenderer.h"

namespace tempora {

// The blocks of the build-order view: one build order each, no row labels,
// a title line with the build order's title, matchup, author and
// description, and as many rows of goals as they need, up to kMostRows
// (BuildOrderSheet).
class BuildOrderChartRenderer : public ChartRenderer {
public:
    void DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder, bool isCoach) override;
    void DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                   const BuildOrder* other) override;
};

}  // namespace tempora
