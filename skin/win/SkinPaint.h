#pragma once
#include <windows.h>

namespace tempora {

enum class GradientDirection { Horizontal, Vertical };

// Fills rect with one GradientFill rectangle: the first colour at the top-left
// corner, the second at the bottom-right, shading left to right (horizontal)
// or top to bottom (vertical).
void FillGradientRect(HDC dc, const RECT& rect, COLORREF first, COLORREF second,
                      GradientDirection direction);

// A solid fill that needs no brush; dc keeps its background colour.
void FillSolidRect(HDC dc, const RECT& rect, COLORREF colour);

// One-pixel lines around rect: top and left in the first colour, bottom and
// right (just outside rect) in the second.
void Draw3dFrame(HDC dc, const RECT& rect, COLORREF topLeft, COLORREF bottomRight);

}  // namespace tempora
