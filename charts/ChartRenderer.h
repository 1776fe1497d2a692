#pragma once
#include <string>

#include "charts/Canvas.h"
#include "charts/ChartLayout.h"
#include "coaching/BuildOrder.h"

namespace tempora {

// Draws chart blocks: a title line, one or two bands of goal boxes on a
// common time scale of 2.5 pixels per second, and a time axis whose grid
// lines run up through the bands. The variants differ in the title and in
// the row labels.
class ChartRenderer {
public:
    virtual ~ChartRenderer() = default;

    // Far more than any opening needs (the densest import of a long game,
    // workers included, takes about twenty); a hostile file of thousands of
    // goals at one time stops growing here instead of costing minutes.
    static constexpr int kMostRows = 200;

    // One block: `primary` in the upper band, `primaryRows` high, `other`
    // (when given) below it down to the axis, after a played row of
    // `playedHeight` pixels left for the caller (LayOutBlock). The blocks are
    // laid out as high as their goals' rows need (ChartSheets). Returns the
    // block's layout, the played row's place among it.
    BlockLayout DrawBlock(Canvas& canvas, const Rect& block, const BuildOrder& primary, const BuildOrder* other,
                   int primaryRows = kGoalRows, int playedHeight = 0);
    // The base line, a grid line every 10 seconds from the block's top, and
    // a longer tick with its "MM:SS" every 30 seconds.
    void DrawTimeAxis(Canvas& canvas, const Rect& axis, const Rect& block);

    virtual void DrawGoalBand(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder,
                              bool isCoach) = 0;
    virtual void DrawTitle(Canvas& canvas, const Rect& title, const BuildOrder& primary,
                           const BuildOrder* other) = 0;

    // The pixels above each band's rows for its label (none by default).
    virtual int RowLabelHeight() const { return 0; }

    // The time span in seconds of the block drawn last.
    int width() const { return width_; }

protected:
    // The part of DrawGoalBand both variants share: the goal boxes in their rows from the band's top.
    void DrawGoalBoxes(Canvas& canvas, const Rect& band, const BuildOrder& buildOrder, bool isCoach);
    // The line at the top of the player's band that separates it from the coach's.
    void DrawBandSeparator(Canvas& canvas, const Rect& band);

private:
    int width_ = 0;
};

// All chart text goes through here: the whole string, in one of the skin's
// fonts, over whatever is below it.
void DrawChartText(Canvas& canvas, const Rect& rect, const std::string& text, ColorRef colour, int font,
                   TextFlow flow);

}  // namespace tempora
