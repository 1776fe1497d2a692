#include "charts/ResultsChartRenderer.h"

#include "charts/ChartLayout.h"
#include "skin/SkinStyle.h"

namespace tempora {

void ResultsChartRenderer::DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder,
                                        bool isCoach) {
    DrawGoalBoxes(canvas, band, buildOrder, isCoach);
    // The label goes over the boxes.
    const std::string label = isCoach ? "Plan" : "Confirmed with F9";
    DrawChartText(canvas, band, label, kRowLabelColour, kFontLabel, TextFlow::SingleLineCentred);
}

void ResultsChartRenderer::DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                                     const BuildOrder*) {
    // "%s (%s) %s, APM=%d, %s", built without a buffer of fixed size.
    const std::string player = current_ ? current_->player : "";
    const std::string date = current_ ? current_->date : "";
    const int apm = current_ ? current_->apm : 0;
    const std::string text = primary.title + " (" + MatchupLabel(primary.GetMatchup()) + ") " + player +
                             ", APM=" + std::to_string(apm) + ", " + date;
    DrawChartText(canvas, title, text, kTitleColour, kFontBold, TextFlow::WordBreak);
}

}  // namespace tempora
