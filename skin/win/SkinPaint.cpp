/*
 * Paints gradients, solid areas and frames straight onto a device context without creating a brush
 * or pen; a frame is four one-pixel solid fills.
 */
#include "skin/win/SkinPaint.h"

namespace tempora {
namespace {

TRIVERTEX Vertex(LONG x, LONG y, COLORREF colour) {
    TRIVERTEX vertex{};
    vertex.x = x;
    vertex.y = y;
    // The colour channels of a TRIVERTEX are 16 bits wide, so 255 becomes 65280 (0xFF00).
    vertex.Red = static_cast<COLOR16>(GetRValue(colour) << 8);
    vertex.Green = static_cast<COLOR16>(GetGValue(colour) << 8);
    vertex.Blue = static_cast<COLOR16>(GetBValue(colour) << 8);
    vertex.Alpha = 0;
    return vertex;
}

}  // namespace

void FillGradientRect(HDC dc, const RECT& rect, COLORREF first, COLORREF second,
                      GradientDirection direction) {
    TRIVERTEX corners[2] = {Vertex(rect.left, rect.top, first), Vertex(rect.right, rect.bottom, second)};
    GRADIENT_RECT mesh{0, 1};
    GradientFill(dc, corners, 2, &mesh, 1,
                 direction == GradientDirection::Horizontal ? GRADIENT_FILL_RECT_H : GRADIENT_FILL_RECT_V);
}

void FillSolidRect(HDC dc, const RECT& rect, COLORREF colour) {
    const COLORREF previous = SetBkColor(dc, colour);
    // With ETO_OPAQUE and no characters, ExtTextOutA only fills rect with the background colour
    // set above.
    ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &rect, nullptr, 0, nullptr);
    SetBkColor(dc, previous);
}

void Draw3dFrame(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight) {
    const LONG x = rect.left, y = rect.top, cx = rect.right - rect.left, cy = rect.bottom - rect.top;
    // The top and left lines stop a pixel short, leaving both shared corners to bottomRight: in a
    // 10 by 10 rect they cover 0 to 8.
    FillSolidRect(dc, {x, y, x + cx - 1, y + 1}, topLeft);
    FillSolidRect(dc, {x, y, x + 1, y + cy - 1}, topLeft);
    FillSolidRect(dc, {x + cx - 1, y, x + cx, y + cy}, bottomRight);
    FillSolidRect(dc, {x, y + cy - 1, x + cx, y + cy}, bottomRight);
}

}  // namespace tempora
