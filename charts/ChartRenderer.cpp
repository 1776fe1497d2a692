/*
 * Draws a block from back to front: time axis and grid, title, then the bands of goal boxes.
 * DrawBlock stores the time span that the axis and the band separator read, so it has to run
 * before a separator is drawn. Variants fill in the title and the bands, and call back into the
 * shared box drawing.
 */
#include "charts/ChartRenderer.h"

#include <algorithm>

#include "charts/ChartLayout.h"
#include "charts/GoalLabels.h"
#include "skin/ScaleBrightness.h"
#include "skin/SkinStyle.h"

namespace tempora {

BlockLayout ChartRenderer::DrawBlock(Canvas& canvas, const Rect& block, const BuildOrder& primary,
                                     const BuildOrder* other, int primaryRows, int playedHeight) {
    const BlockLayout layout = LayOutBlock(block, other != nullptr, primaryRows, playedHeight, RowLabelHeight());
    // Both build orders share one scale, set by whichever ends later. This must precede the axis
    // and the bands, which draw with the stored span.
    width_ = ChartTimeSpan(std::max(TimelineEnd(primary), other ? TimelineEnd(*other) : 0));
    // The boxes go over the grid lines, so the axis comes first.
    DrawTimeAxis(canvas, layout.axis, block);
    DrawTitle(canvas, layout.title, primary, other);
    DrawGoalBand(canvas, layout.primaryBand, primary, true);
    if (other) DrawGoalBand(canvas, layout.otherBand, *other, false);
    return layout;
}

void ChartRenderer::DrawTimeAxis(Canvas& canvas, const Rect& axis, const Rect& block) {
    canvas.Line(axis.left, axis.top + 1, TimeToX(axis.left, width_), axis.top + 1, kAxisColour, LineStyle::Solid);
    const int contentRight = block.left + ChartContentWidth(width_);
    // The span itself gets no tick. A build order ending at 65 seconds spans 75, so the last tick
    // is at 70 and the last label at 60.
    for (int t = 0; t < width_; t += 10) {
        const int x = TimeToX(axis.left, t);
        const bool labelled = t % 30 == 0;
        canvas.Line(x, block.top, x, axis.top, kGridColour, LineStyle::Dotted);
        canvas.Line(x, axis.top, x, axis.top + (labelled ? 4 : 2), kAxisColour, LineStyle::Solid);
        if (labelled) {
            DrawChartText(canvas, AxisLabelRect(x, axis.top, block.left, contentRight), AxisLabel(t), kAxisColour,
                          kFontLabel, TextFlow::WordBreak);
        }
    }
}

void ChartRenderer::DrawGoalBoxes(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder,
                                  bool isCoach) {
    const std::vector<PlacedGoal> placed =
        LayOutGoals(band, buildOrder, isCoach, GoalTextMeasure(canvas), kMostRows);
    // Boxes and goals are matched by index, so the layout has to keep the order of the build
    // order's goals.
    for (size_t i = 0; i < placed.size(); ++i) {
        const PlacedGoal& layout = placed[i];
        const ColorRef colour = GoalColour(buildOrder.goals[i].kind);
        const Rect box = Shrunk(layout.box, 2, 2);
        canvas.FillGradient(box, colour, ScaleBrightness(colour, 0.2));
        // Filling a marker's inside 2 pixels further in leaves its gradient visible as a frame.
        if (layout.marker) canvas.Fill(Shrunk(box, 2, 2), kMarkerInside);
        // Text beside its box lies on the chart's background and needs the light colour; text
        // inside a filled box is dark.
        if (layout.beside) {
            DrawChartText(canvas, layout.textRect, layout.label, kMarkerTextColour, kFontGoalText,
                          TextFlow::SingleLineCentred);
        } else {
            DrawChartText(canvas, layout.textRect, layout.label, layout.marker ? kMarkerTextColour : kBoxTextColour,
                          kFontGoalText, TextFlow::WordBreak);
        }
    }
}

void ChartRenderer::DrawBandSeparator(Canvas& canvas, const Rect& band) {
    // Placed 2 pixels below the band's top and ended at the time span, like the axis line, not at
    // the band's right edge.
    canvas.Line(band.left, band.top + 2, TimeToX(band.left, width_), band.top + 2, kAxisColour, LineStyle::Solid);
}

void DrawChartText(Canvas& canvas, const Rect& rect, const std::string& text, ColorRef colour, int font,
                   TextFlow flow) {
    canvas.Text(rect, text, colour, font, flow);
}

}  // namespace tempora
