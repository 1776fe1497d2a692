/*
 * Runs one paint cycle: it clips, moves the origin, lets the caller draw in chart coordinates, and
 * puts the origin back before the paint ends.
 */
#include "charts/win/ChartPaint.h"

#include "charts/win/GdiCanvas.h"

namespace tempora {

void PaintChart(HWND window, const ChartScrollBars& bars, const RECT* excluded,
                const std::function<void(Canvas&, const Rect& visible)>& draw) {
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    // The excluded strip is taken out in client coordinates, before the origin moves.
    if (excluded) ExcludeClipRect(dc, excluded->left, excluded->top, excluded->right, excluded->bottom);
    POINT previousOrigin;
    SetViewportOrgEx(dc, -bars.X(), -bars.Y(), &previousOrigin);
    {
        // The inner scope ends the canvas while its DC is still valid.
        GdiCanvas canvas(dc);
        // The paint rectangle is in client coordinates: scrolled by 300, client pixels 10 to 50
        // are chart pixels 310 to 350.
        const Rect visible{paint.rcPaint.left + bars.X(), paint.rcPaint.top + bars.Y(),
                                paint.rcPaint.right + bars.X(), paint.rcPaint.bottom + bars.Y()};
        draw(canvas, visible);
    }
    SetViewportOrgEx(dc, previousOrigin.x, previousOrigin.y, nullptr);
    EndPaint(window, &paint);
}

}  // namespace tempora
