#pragma once
#include "charts/ChartRenderer.h"

namespace tempora {

// The blocks of the build-order view: one build order each, no row labels,
// a title line with the build order's title, matchup, author and
// description, and as many rows of goals as they need, up to kMostRows
// (BuildOrderSheet).
class BuildOrderChartRenderer : public ChartRenderer {
public:
    // Far more than any opening needs (the densest import of a long game,
    // workers included, takes about twenty); a hostile file of thousands of
    // goals at one time stops growing here instead of costing minutes.
    static constexpr int kMostRows = 200;

    void DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder, bool isCoach) override;
    void DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                   const BuildOrder* other) override;

protected:
    int GoalRowLimit() const override { return kMostRows; }
};

}  // namespace tempora
