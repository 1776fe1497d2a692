/*
 * Draws chart primitives on one device context through GDI. Each drawing or measuring call selects
 * what it needs, works, then puts the previous objects and modes back. Lines take their pens from
 * a cache that PenFor fills on demand and the destructor empties, while fonts come from the skin
 * theme and are not deleted here.
 */
#include "charts/win/GdiCanvas.h"

#include "skin/win/SkinPaint.h"
#include "skin/win/SkinTheme.h"

namespace tempora {
namespace {

RECT ToRect(const ChartRect& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

}  // namespace

GdiCanvas::~GdiCanvas() {
    // GDI must not delete an object still selected in a context; Line has put the previous pen
    // back by now.
    for (const Pen& pen : pens_) DeleteObject(pen.pen);
}

HPEN GdiCanvas::PenFor(ColorRef colour, LineStyle style) {
    // One pen per pair of colour and style: a solid and a dotted line of the same colour take two.
    for (const Pen& pen : pens_) {
        if (pen.colour == colour && pen.style == style) return pen.pen;
    }
    // Width 1 matters, as GDI draws PS_DOT dotted only at that width.
    HPEN pen = CreatePen(style == LineStyle::Dotted ? PS_DOT : PS_SOLID, 1, colour);
    pens_.push_back({colour, style, pen});
    return pen;
}

void GdiCanvas::Line(int x1, int y1, int x2, int y2, ColorRef colour, LineStyle style) {
    const HGDIOBJ previousPen = SelectObject(dc_, PenFor(colour, style));
    // The gaps of a dotted line are the background colour, black.
    const COLORREF previousBack = SetBkColor(dc_, RGB(0, 0, 0));
    MoveToEx(dc_, x1, y1, nullptr);
    // LineTo leaves out the end point itself, so the pixel at x2, y2 is not drawn.
    LineTo(dc_, x2, y2);
    SetBkColor(dc_, previousBack);
    SelectObject(dc_, previousPen);
}

void GdiCanvas::FillGradient(const ChartRect& rect, ColorRef left, ColorRef right) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    FillGradientRect(dc_, ToRect(rect), left, right, GradientDirection::Horizontal);
}

void GdiCanvas::Fill(const ChartRect& rect, ColorRef colour) {
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    FillSolidRect(dc_, ToRect(rect), colour);
}

void GdiCanvas::Text(const ChartRect& rect, const std::string& text, ColorRef colour, int font, TextFlow flow) {
    const HGDIOBJ previousFont = SelectObject(dc_, SkinTheme::Instance().Font(font));
    const int previousMode = SetBkMode(dc_, TRANSPARENT);
    const COLORREF previousColour = SetTextColor(dc_, colour);
    RECT area = ToRect(rect);
    // Texts come from files: an "&" stands for itself, not for a mnemonic.
    // A text longer than its box runs out of it, as the chart's layout wants.
    const UINT format =
        DT_NOPREFIX | DT_NOCLIP | (flow == TextFlow::WordBreak ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
    // DT_VCENTER works only together with DT_SINGLELINE, so word-broken text starts at the top of
    // the box.
    DrawTextA(dc_, text.c_str(), static_cast<int>(text.size()), &area, format);
    SetTextColor(dc_, previousColour);
    SetBkMode(dc_, previousMode);
    SelectObject(dc_, previousFont);
}

int GdiCanvas::TextWidth(const std::string& text, int font) {
    const HGDIOBJ previousFont = SelectObject(dc_, SkinTheme::Instance().Font(font));
    SIZE size{};
    GetTextExtentPoint32A(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc_, previousFont);
    // The size starts at zero, so a failed measurement gives width 0.
    return size.cx;
}

}  // namespace tempora
