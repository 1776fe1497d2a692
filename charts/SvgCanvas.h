#pragma once
#include <map>
#include <string>
#include <utility>

#include "charts/Canvas.h"

namespace tempora {

// A canvas that writes an SVG image on a black background: lines, fills and
// gradients pixel for pixel, and text in a generic sans-serif family of the
// skin font's size, broken into lines as a word-breaking text box breaks it.
// Every text is escaped. Gradient ids start with `idPrefix`, so that several
// images can share one HTML page.
class SvgCanvas : public Canvas {
public:
    SvgCanvas(int width, int height, std::string idPrefix = "c");

    void Line(int x1, int y1, int x2, int y2, ColorRef colour, LineStyle style) override;
    void FillGradient(const Rect& rect, ColorRef left, ColorRef right) override;
    void Fill(const Rect& rect, ColorRef colour) override;
    void Text(const Rect& rect, const std::string& text, ColorRef colour, int font, TextFlow flow) override;
    int TextWidth(const std::string& text, int font) override;

    // The <svg> element, to stand in an HTML page or, after an XML
    // declaration, alone in a file.
    std::string Element() const;

private:
    const std::string& GradientId(ColorRef left, ColorRef right);

    int width_;
    int height_;
    std::string idPrefix_;
    std::string body_;
    std::map<std::pair<ColorRef, ColorRef>, std::string> gradients_;
};

}  // namespace tempora
