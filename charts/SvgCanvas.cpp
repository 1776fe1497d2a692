#include "charts/SvgCanvas.h"

#include <cstdio>

#include "charts/Markup.h"
#include "charts/TextWrap.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

// Advance widths of the printable ASCII characters (from the space) in
// thousandths of an em, regular and bold, of DejaVu Sans: the face that stands
// in for the skin's "Verdana" under Wine, which has no Verdana. The test and
// demo prefixes pin it (scripts/wine_fonts.bash), so that the page the tests
// measure draws with these widths whatever other fonts the machine has. Real
// Windows draws Verdana, whose widths are close to these but not the same, and
// the SVG names "Verdana, sans-serif" for the viewer to choose from. Text is
// measured as the platform measures it: each character rounded to whole pixels.
constexpr short kRegularAdvance[95] = {
    317, 400, 459, 837, 636, 950, 779, 274, 390, 390, 500, 837, 317, 360, 317, 336,
    636, 636, 636, 636, 636, 636, 636, 636, 636, 636, 336, 336, 837, 837, 837, 530,
    1000, 684, 686, 698, 770, 631, 575, 774, 751, 294, 294, 655, 557, 862, 748, 787,
    603, 787, 694, 634, 610, 731, 684, 988, 685, 610, 685, 390, 336, 390, 837, 500,
    500, 612, 634, 549, 634, 615, 352, 634, 633, 277, 277, 579, 277, 974, 633, 611,
    634, 634, 411, 520, 392, 633, 591, 817, 591, 591, 524, 636, 336, 636, 837,
};
constexpr short kBoldAdvance[95] = {
    348, 456, 520, 837, 695, 1001, 872, 306, 457, 457, 522, 837, 379, 415, 379, 365,
    695, 695, 695, 695, 695, 695, 695, 695, 695, 695, 399, 399, 837, 837, 837, 580,
    1000, 773, 762, 733, 830, 683, 683, 820, 836, 372, 372, 774, 637, 995, 836, 850,
    732, 850, 770, 720, 682, 812, 773, 1103, 770, 724, 725, 457, 365, 457, 837, 500,
    500, 674, 715, 592, 715, 678, 435, 715, 711, 342, 342, 665, 342, 1041, 711, 687,
    715, 715, 493, 595, 478, 711, 651, 923, 645, 651, 582, 711, 365, 711, 837,
};
constexpr int kOtherAdvance = 636;
// How the platform sets that face for the skin's cell heights, measured:
// the em in pixels, the baseline below the line's top and the line height.
// Other heights follow the face's own proportions.
constexpr double kCellPerEm = 1.164;
constexpr double kAscentPerEm = 0.928;
struct FaceSize {
    double em;
    int ascent;
    int lineHeight;
};

FaceSize FaceSizeOf(const SkinFontSpec& face) {
    if (face.height == 13) return {13 / kCellPerEm, 10, 13};
    if (face.height == 12) return {10, 9, 11};
    const double em = face.height / kCellPerEm;
    return {em, static_cast<int>(em * kAscentPerEm + 0.5), face.height};
}

bool IsBold(const SkinFontSpec& face) { return face.weight >= 700; }

int Rounded(double pixels) { return static_cast<int>(pixels + 0.5); }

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
    if (style == LineStyle::Dotted) body_ += " stroke-dasharray=\"3 3\"";  // the platform's dotted pen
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

void SvgCanvas::FillGradient(const Rect& rect, ColorRef left, ColorRef right) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    const std::string& id = GradientId(left, right);
    body_ += "<rect x=\"" + std::to_string(rect.left) + "\" y=\"" + std::to_string(rect.top) + "\" width=\"" +
             std::to_string(rect.Width()) + "\" height=\"" + std::to_string(rect.Height()) + "\" fill=\"url(#" + id +
             ")\"/>\n";
}

void SvgCanvas::Fill(const Rect& rect, ColorRef colour) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    body_ += "<rect x=\"" + std::to_string(rect.left) + "\" y=\"" + std::to_string(rect.top) + "\" width=\"" +
             std::to_string(rect.Width()) + "\" height=\"" + std::to_string(rect.Height()) + "\" fill=\"" +
             Hex(colour) + "\"/>\n";
}

int SvgCanvas::TextWidth(const std::string& text, int font) {
    const SkinFontSpec& face = FontOf(font);
    const short* advances = IsBold(face) ? kBoldAdvance : kRegularAdvance;
    const double em = FaceSizeOf(face).em;
    int width = 0;
    for (char c : text) {
        const unsigned byte = static_cast<unsigned char>(c);
        const int advance = byte >= 0x20 && byte < 0x7F ? advances[byte - 0x20] : kOtherAdvance;
        width += Rounded(advance * em / 1000.0);
    }
    return width;
}

void SvgCanvas::Text(const Rect& rect, const std::string& text, ColorRef colour, int font, TextFlow flow) {
    const SkinFontSpec& face = FontOf(font);
    const FaceSize size = FaceSizeOf(face);
    std::vector<std::string> lines;
    int top = rect.top;
    if (flow == TextFlow::WordBreak) {
        lines = WrapWords(text, rect.Width(), [&](const std::string& line) { return TextWidth(line, font); });
    } else {
        lines.push_back(text.substr(0, text.find_first_of("\r\n")));
        top = rect.top + (rect.Height() - size.lineHeight) / 2;
    }
    const std::string attributes = "\" font-family=\"Verdana, sans-serif\" font-size=\"" +
                                   Number(size.em) + "\"" +
                                   (IsBold(face) ? " font-weight=\"bold\"" : "") + " fill=\"" + Hex(colour) +
                                   "\">";
    for (const std::string& line : lines) {
        if (!line.empty()) {
            body_ += "<text x=\"" + std::to_string(rect.left) + "\" y=\"" +
                     std::to_string(top + size.ascent) + attributes + EscapeMarkup(line) + "</text>\n";
        }
        top += size.lineHeight;
    }
}

std::string SvgCanvas::Element() const {
    const std::string w = std::to_string(width_), h = std::to_string(height_);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + h + "\" viewBox=\"0 0 " + w +
           " " + h + "\" shape-rendering=\"crispEdges\" xml:space=\"preserve\">\n" + body_ + "</svg>\n";
}

}  // namespace tempora
