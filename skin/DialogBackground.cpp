/*
 * Plans a dialog's background as rectangles and colours, leaving the drawing to the caller. The
 * flat fill starts below the header band, and the band's two gradients meet in the same middle
 * colour.
 */
#include "skin/DialogBackground.h"

#include "skin/ScaleBrightness.h"

namespace tempora {

BackgroundPaint PlanBackground(const BackgroundStyle& style, int clientWidth, int clientHeight) {
    BackgroundPaint paint;
    paint.fillsBase = style.mode == 1;
    paint.baseRect = {0, style.headerHeight, clientWidth, clientHeight};
    paint.baseColour = style.baseColour;

    // The header flags are still false here, so the remaining header fields stay at their
    // defaults.
    if (style.headerHeight <= 0) return paint;
    paint.hasHeader = true;
    const ColorRef middle = ScaleBrightness(style.headerColour, style.headerMiddleFactor);
    const ColorRef bottom = ScaleBrightness(style.headerColour, style.headerBottomFactor);
    paint.hasHeaderTop = style.headerTop > 0;
    paint.headerTop = {{0, 0, clientWidth, style.headerTop}, style.headerColour, middle};
    paint.headerBody = {{0, style.headerTop, clientWidth, style.headerHeight}, middle, bottom};
    // Reaches one pixel past the client's right edge, over the band's last two rows.
    paint.bevel = {0, style.headerHeight - 2, clientWidth + 1, style.headerHeight};
    paint.bevelTopLeft = middle;
    paint.bevelBottomRight = bottom;
    return paint;
}

}  // namespace tempora
