#pragma once
#include <windows.h>

#include <vector>

#include "charts/Canvas.h"

namespace tempora {

// The chart canvas on a device context, for the duration of one paint: the
// pens it makes are kept for that paint only and deleted with the canvas;
// every call leaves the context's pen, font, colours and background mode as
// it found them.
class GdiCanvas : public Canvas {
public:
    explicit GdiCanvas(HDC dc) : dc_(dc) {}
    ~GdiCanvas() override;
    GdiCanvas(const GdiCanvas&) = delete;
    GdiCanvas& operator=(const GdiCanvas&) = delete;

    void Line(int x1, int y1, int x2, int y2, ColorRef colour, LineStyle style) override;
    void FillGradient(const Rect& rect, ColorRef left, ColorRef right) override;
    void Fill(const Rect& rect, ColorRef colour) override;
    void Text(const Rect& rect, const std::string& text, ColorRef colour, int font, TextFlow flow) override;
    int TextWidth(const std::string& text, int font) override;

private:
    struct Pen {
        ColorRef colour;
        LineStyle style;
        HPEN pen;
    };
    HPEN PenFor(ColorRef colour, LineStyle style);

    HDC dc_;
    std::vector<Pen> pens_;
};

}  // namespace tempora
