/*
 * Supplies the two steps that ChartRenderer::DrawBlock leaves to its variants, the goal boxes of a
 * band and the title line. The player's band also gets a separator, drawn as wide as the time span
 * DrawBlock stored beforehand.
 */
#include "charts/BuildOrderChartRenderer.h"

#include "charts/ChartLayout.h"
#include "skin/SkinStyle.h"

namespace tempora {

void BuildOrderChartRenderer::DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder,
                                           bool isCoach) {
    DrawGoalBoxes(canvas, band, buildOrder, isCoach);
    if (!isCoach) DrawBandSeparator(canvas, band);
}

void BuildOrderChartRenderer::DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                                        const BuildOrder*) {
    const std::string text = primary.title + " (" + MatchupLabel(primary.GetMatchup()) + ") by " + primary.author +
                             " : " + primary.description;
    DrawChartText(canvas, title, text, kTitleColour, kFontBold, TextFlow::WordBreak);
}

}  // namespace tempora
