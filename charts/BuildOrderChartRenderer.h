#pragma once
#include "charts/ChartRenderer.h"

namespace tempora {

// The blocks of the build-order view: one build order each, no row labels,
// and a title line with the build order's title, matchup, author and
// description.
class BuildOrderChartRenderer : public ChartRenderer {
public:
    void DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder, bool isCoach) override;
    void DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                   const BuildOrder* other) override;
};

}  // namespace tempora
