#include "charts/ResultsChartRenderer.h"

#include "charts/ChartLayout.h"
#include "skin/SkinStyle.h"

namespace tempora {

void ResultsChartRenderer::DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder,
                                        bool isCoach) {
    if (!isCoach) DrawBandSeparator(canvas, band);
    // The label on its own line at the band's left, where the eye starts,
    // and the boxes under it: in a short game the first box is at the left
    // edge too, and a label over it could not be read.
    const std::string label = isCoach ? "Plan" : "Confirmed with F9";
    DrawChartText(canvas, RowLabelRect(band), label, kRowLabelColour, kFontLabel, TextFlow::WordBreak);
    DrawGoalBoxes(canvas, {band.left, band.top + kRowLabelHeight, band.right, band.bottom}, buildOrder, isCoach);
}

Rect ResultsChartRenderer::RowLabelRect(const Rect& band) {
    return {band.left, band.top + 3, band.right, band.top + kRowLabelHeight};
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
