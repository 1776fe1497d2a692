#include "charts/SvgCanvas.h"

#include <cstdio>

#include "charts/Markup.h"
#include "charts/TextWrap.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

// Advance widths of the printable ASCII characters (from the space) in
// thousandths of an em, close to those of the skin's wide sans-serif face.
constexpr short kAdvance[95] = {
    352, 394, 459, 818, 636, 1076, 727, 269, 454, 454, 636, 818, 364, 454, 364, 454,  // space to /
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636,                                // 0 to 9
    454, 454, 818, 818, 818, 545, 1000,                                              // : to @
    684, 686, 698, 771, 632, 575, 775, 751, 421, 455, 693, 557, 843,                 // A to M
    748, 787, 603, 787, 695, 684, 616, 732, 684, 989, 685, 615, 685,                 // N to Z
    454, 454, 454, 818, 636, 636,                                                    // [ to `
    601, 623, 521, 623, 596, 352, 623, 633, 274, 344, 592, 274, 973,                 // a to m
    633, 607, 623, 623, 427, 521, 394, 633, 592, 818, 592, 592, 525,                 // n to z
    636, 454, 636, 818,                                                              // { to ~
};
constexpr int kOtherAdvance = 636;
// The skin's fonts are sized by cell height; the em is the cell over 1.215.
constexpr double kEmPerCell = 1 / 1.215;
constexpr double kAscentPerCell = 0.83;
constexpr double kBoldWidening = 1.1;

std::string Hex(ColorRef colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", RedOf(colour), GreenOf(colour), BlueOf(colour));
    return text;
}

const SkinFontSpec& FontOf(int font) {
    return kSkinFonts[font >= 0 && font < kSkinFontCount ? font : kFontLabel];
}

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    std::string result = text;
    if (result.size() > 2 && result.compare(result.size() - 2, 2, ".0") == 0) result.resize(result.size() - 2);
    return result;
}

}  // namespace

SvgCanvas::SvgCanvas(int width, int height, std::string idPrefix)
    : width_(width), height_(height), idPrefix_(std::move(idPrefix)) {
    body_ += "<rect width=\"" + std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" +
             Hex(Rgb(0, 0, 0)) + "\"/>\n";
}

void SvgCanvas::Line(int x1, int y1, int x2, int y2, ColorRef colour, LineStyle style) {
    // A one-pixel line covers the pixels from its start up to its end: its
    // centre runs half a pixel inside them.
    const double half = 0.5;
    const bool vertical = x1 == x2;
    const bool horizontal = y1 == y2;
    body_ += "<line x1=\"" + Number(x1 + (vertical ? half : 0)) + "\" y1=\"" + Number(y1 + (horizontal ? half : 0)) +
             "\" x2=\"" + Number(x2 + (vertical ? half : 0)) + "\" y2=\"" + Number(y2 + (horizontal ? half : 0)) +
             "\" stroke=\"" + Hex(colour) + "\"";
    if (style == LineStyle::Dotted) body_ += " stroke-dasharray=\"1 1\"";
    body_ += "/>\n";
}

const std::string& SvgCanvas::GradientId(ColorRef left, ColorRef right) {
    auto found = gradients_.find({left, right});
    if (found != gradients_.end()) return found->second;
    const std::string id = idPrefix_ + "g" + std::to_string(gradients_.size());
    body_ += "<defs><linearGradient id=\"" + id + "\"><stop offset=\"0\" stop-color=\"" + Hex(left) +
             "\"/><stop offset=\"1\" stop-color=\"" + Hex(right) + "\"/></linearGradient></defs>\n";
    return gradients_.emplace(std::make_pair(left, right), id).first->second;
}

void SvgCanvas::FillGradient(const ChartRect& rect, ColorRef left, ColorRef right) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const std::string& id = GradientId(left, right);
    body_ += "<rect x=\"" + std::to_string(rect.left) + "\" y=\"" + std::to_string(rect.top) + "\" width=\"" +
             std::to_string(rect.Width()) + "\" height=\"" + std::to_string(rect.Height()) + "\" fill=\"url(#" + id +
             ")\"/>\n";
}

void SvgCanvas::Fill(const ChartRect& rect, ColorRef colour) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    body_ += "<rect x=\"" + std::to_string(rect.left) + "\" y=\"" + std::to_string(rect.top) + "\" width=\"" +
             std::to_string(rect.Width()) + "\" height=\"" + std::to_string(rect.Height()) + "\" fill=\"" +
             Hex(colour) + "\"/>\n";
}

int SvgCanvas::TextWidth(const std::string& text, int font) {
    const SkinFontSpec& spec = FontOf(font);
    long units = 0;
    for (char c : text) {
        const unsigned byte = static_cast<unsigned char>(c);
        units += byte >= 0x20 && byte < 0x7F ? kAdvance[byte - 0x20] : kOtherAdvance;
    }
    double width = units / 1000.0 * spec.height * kEmPerCell;
    if (spec.weight >= 700) width *= kBoldWidening;
    return static_cast<int>(width + 0.5);
}

void SvgCanvas::Text(const ChartRect& rect, const std::string& text, ColorRef colour, int font, TextFlow flow) {
    const SkinFontSpec& spec = FontOf(font);
    std::vector<std::string> lines;
    int top = rect.top;
    if (flow == TextFlow::WordBreak) {
        lines = WrapWords(text, rect.Width(), [&](const std::string& line) { return TextWidth(line, font); });
    } else {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        top = rect.top + (rect.Height() - spec.height) / 2;
    }
    const std::string attributes = "\" font-family=\"Verdana, sans-serif\" font-size=\"" +
                                   Number(spec.height * kEmPerCell) + "\"" +
                                   (spec.weight >= 700 ? " font-weight=\"bold\"" : "") + " fill=\"" + Hex(colour) +
                                   "\">";
    for (const std::string& line : lines) {
        if (!line.empty()) {
            body_ += "<text x=\"" + std::to_string(rect.left) + "\" y=\"" +
                     Number(top + spec.height * kAscentPerCell) + attributes + EscapeMarkup(line) + "</text>\n";
        }
        top += spec.height;
    }
}

std::string SvgCanvas::Element() const {
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\" shape-rendering=\"crispEdges\" xml:space=\"preserve\">\n" + body_ + "</svg>\n";
}

}  // namespace tempora
