#pragma once
#include <string>

#include "base/Rect.h"
#include "skin/Colour.h"

namespace tempora {

// Smaller by dx on the left and right and by dy at the top and bottom.
inline Rect Shrunk(const Rect& rect, int dx, int dy) {
    return {rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
}

// A line is solid, or dotted: short dashes of its colour with black between.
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
    virtual void FillGradient(const Rect& rect, ColorRef left, ColorRef right) = 0;
    virtual void Fill(const Rect& rect, ColorRef colour) = 0;
    virtual void Text(const Rect& rect, const std::string& text, ColorRef colour, int font,
                      TextFlow flow) = 0;
    // The width in pixels of `text` on one line in font `font`.
    virtual int TextWidth(const std::string& text, int font) = 0;
};

}  // namespace tempora
