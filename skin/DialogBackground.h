#pragma once
#include "base/Rect.h"
#include "skin/Colour.h"

namespace tempora {


// How a skinned dialog paints its client area: a flat fill, and on top of it,
// when headerHeight is above 0, a shaded band that darkens over its first
// headerTop pixels and brightens again towards its bottom edge.
struct BackgroundStyle {
    int mode = 1;  // 1 = solid fill with the base colour
    int headerHeight = 0;
    int headerTop = 3;
    ColorRef baseColour = 0;
    ColorRef headerColour = 0;
    double headerBottomFactor = 0.9;
    double headerMiddleFactor = 0.68;
};

// A vertical gradient: the top colour at the top edge, the bottom colour at
// the bottom edge.
struct VerticalGradient {
    Rect rect;
    ColorRef top, bottom;
};

// What to draw, in this order, to erase a skinned dialog of the given client size.
struct BackgroundPaint {
    bool fillsBase = false;
    Rect baseRect{};
    ColorRef baseColour = 0;

    bool hasHeader = false;
    bool hasHeaderTop = false;
    VerticalGradient headerTop{};
    VerticalGradient headerBody{};
    Rect bevel{};  // a two-pixel 3-D frame closing the band
    ColorRef bevelTopLeft = 0;
    ColorRef bevelBottomRight = 0;
};

BackgroundPaint PlanBackground(const BackgroundStyle& style, int clientWidth, int clientHeight);

}  // namespace tempora
