#pragma once
#include "charts/ChartRenderer.h"
#include "coaching/GameResults.h"

namespace tempora {

// The blocks of the Charts page: the coach's build order above the player's,
// rows labelled "Plan" and "Confirmed with F9" (each label on a line of its
// own above its band's boxes), and a title line with the player, the game's
// APM and its date from the current results.
class ResultsChartRenderer : public ChartRenderer {
public:
    // The results whose block is drawn next; not owned.
    void SetCurrentResults(const GameResults* results) { current_ = results; }

    void DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder, bool isCoach) override;
    void DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                   const BuildOrder* other) override;
    int RowLabelHeight() const override { return kRowLabelHeight; }

    // Where a band's label goes: the line above its boxes.
    static Rect RowLabelRect(const Rect& band);

private:
    const GameResults* current_ = nullptr;
};

}  // namespace tempora
