#pragma once
#include <string>
#include <vector>

#include "charts/Canvas.h"

namespace tempora {

// A canvas that keeps every drawing call in order, for tests and benchmarks
// of the chart layout. Text is measured as 6 pixels a character.
class RecordingCanvas : public Canvas {
public:
    enum class Kind { Line, Gradient, Fill, Text };
    struct Op {
        Kind kind = Kind::Line;
        Rect rect;  // a line's start is (left, top), its end (right, bottom)
        ColorRef colour = 0;
        ColorRef colour2 = 0;  // the right-hand colour of a gradient
        LineStyle style = LineStyle::Solid;
        std::string text;
        int font = 0;
        TextFlow flow = TextFlow::WordBreak;
    };

    void Line(int x1, int y1, int x2, int y2, ColorRef colour, LineStyle style) override {
        Op& op = Add(Kind::Line, {x1, y1, x2, y2}, colour);
        op.style = style;
    }
    void FillGradient(const Rect& rect, ColorRef left, ColorRef right) override {
        Add(Kind::Gradient, rect, left).colour2 = right;
    }
    void Fill(const Rect& rect, ColorRef colour) override { Add(Kind::Fill, rect, colour); }
    void Text(const Rect& rect, const std::string& text, ColorRef colour, int font, TextFlow flow) override {
        Op& op = Add(Kind::Text, rect, colour);
        op.text = text;
        op.font = font;
        op.flow = flow;
    }
    int TextWidth(const std::string& text, int) override { return static_cast<int>(text.size()) * 6; }

    std::vector<Op> Of(Kind kind) const {
        std::vector<Op> found;
        for (const Op& op : ops) {
            if (op.kind == kind) found.push_back(op);
        }
        return found;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const Op& op : Of(Kind::Text)) texts.push_back(op.text);
        return texts;
    }

    std::vector<Op> ops;

private:
    Op& Add(Kind kind, const Rect& rect, ColorRef colour) {
        ops.emplace_back();
        Op& op = ops.back();
        op.kind = kind;
        op.rect = rect;
        op.colour = colour;
        return op;
    }
};

}  // namespace tempora
