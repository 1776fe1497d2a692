#pragma once
#include <string>

#include "skin/Colour.h"

namespace tempora {

// A rectangle of a drawing surface in pixels: left and top inside, right and
// bottom just outside, as the platform counts them.
struct ChartRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    // Smaller by dx on the left and right and by dy at the top and bottom.
    ChartRect Shrunk(int dx, int dy) const { return {left + dx, top + dy, right - dx, bottom - dy}; }
    bool Intersects(const ChartRect& other) const {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// A line is solid, or dotted: one-pixel dots of its colour with black between.
enum class LineStyle { Solid, Dotted };

// The two ways chart text is laid out, both left-aligned: broken into lines
// at spaces from the top of the rectangle, or one line centred vertically.
enum class TextFlow { WordBreak, SingleLineCentred };

// What the charts draw on: a window's device context, an SVG document, or a
// recording in the tests. Fonts are indices into the skin's font table.
// Nothing is clipped to the rectangles given: text may run out of them.
class Canvas {
public:
    virtual ~Canvas() = default;
    // A one-pixel line from (x1, y1) up to, not including, (x2, y2).
    virtual void Line(int x1, int y1, int x2, int y2, ColorRef colour, LineStyle style) = 0;
    // `left` at the left edge shading to `right` at the right edge.
    virtual void FillGradient(const ChartRect& rect, ColorRef left, ColorRef right) = 0;
    virtual void Fill(const ChartRect& rect, ColorRef colour) = 0;
    virtual void Text(const ChartRect& rect, const std::string& text, ColorRef colour, int font,
                      TextFlow flow) = 0;
    // The width in pixels of `text` on one line in font `font`.
    virtual int TextWidth(const std::string& text, int font) = 0;
};

}  // namespace tempora
