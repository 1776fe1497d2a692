#include "charts/GoalLabels.h"

#include <algorithm>

#include "charts/TextWrap.h"
#include "skin/SkinStyle.h"

namespace tempora {
namespace {

// A label fits its box when it takes at most two lines there, each whole.
constexpr int kLinesInBox = 2;
// Between a box and the label beside it, and after that label.
constexpr int kBesideGap = 3;

bool FitsInside(const std::string& label, int width, const TextMeasure& measure) {
    if (width <= 0) return false;
    const std::vector<std::string> lines = WrapWords(label, width, measure);
    if (lines.size() > static_cast<size_t>(kLinesInBox)) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) { return measure(line) <= width; });
}

// The label of a box laid out in a row at the top: inside the box, whole or
// without its verb, or beside it.
void PlaceLabel(const std::string& whole, const TextMeasure& measure, PlacedGoal& layout) {
    const std::string shortened = ShortGoalLabel(whole);
    const Rect inside = Shrunk(Shrunk(layout.box, 2, 2), 2, 1);
    layout.textRect = inside;
    if (FitsInside(whole, inside.Width(), measure)) {
        layout.label = whole;
        return;
    }
    layout.label = shortened;
    if (FitsInside(shortened, inside.Width(), measure)) return;
    layout.beside = true;
    layout.textRect.left = layout.box.right + kBesideGap - 2;  // the drawn box ends 2 pixels inside
    layout.textRect.right = layout.textRect.left + measure(layout.label);
}

}  // namespace

TextMeasure GoalTextMeasure(Canvas& canvas) {
    return [&canvas](const std::string& text) { return canvas.TextWidth(text, kFontGoalText); };
}

std::string ShortGoalLabel(const std::string& label) {
    // The verbs the action catalogue begins its texts with; "Evolve to" first,
    // so that it goes whole.
    static const char* const verbs[] = {"Evolve to ", "Build ", "Train ", "Hatch ", "Morph ",
                                        "Research ",  "Upgrade ", "Add ", "Warp ", "Make "};
    for (const char* verb : verbs) {
        const std::string prefix = verb;
        if (label.size() > prefix.size() && label.compare(0, prefix.size(), prefix) == 0)
            return label.substr(prefix.size());
    }
    return label;
}

Rect PlacedGoal::Extent() const {
    Rect extent = box;
    if (beside) extent.right = textRect.right + kBesideGap;
    return extent;
}

std::vector<PlacedGoal> LayOutGoals(const Rect& band, const BuildOrder& buildOrder, bool isCoach,
                                    const TextMeasure& measure, int rowLimit) {
    std::vector<PlacedGoal> placed;
    placed.reserve(buildOrder.goals.size());
    // How far each row is taken, from the band's left edge.
    std::vector<int> rowEnds;
    for (const Goal& goal : buildOrder.goals) {
        PlacedGoal layout;
        const int x1 = TimeToX(band.left, goal.time);
        int x2 = TimeToX(band.left, goal.End());
        if (x1 == x2) {
            x2 = x1 + kMarkerWidth;
            layout.marker = true;
        }
        layout.box = {x1, 0, x2, kGoalRowHeight};
        PlaceLabel(GoalLabel(goal, isCoach), measure, layout);
        // The first row free from the box's left edge, else a new one; when
        // the band has no more, the row that frees first.
        const int right = layout.Extent().right;
        auto row = std::find_if(rowEnds.begin(), rowEnds.end(), [&](int end) { return end <= x1; });
        if (row == rowEnds.end() && static_cast<int>(rowEnds.size()) < std::max(rowLimit, 1)) {
            rowEnds.push_back(band.left);
            row = rowEnds.end() - 1;
        }
        if (row == rowEnds.end()) row = std::min_element(rowEnds.begin(), rowEnds.end());
        *row = std::max(*row, right);
        layout.row = static_cast<int>(row - rowEnds.begin());
        const int y = band.top + 4 + layout.row * kGoalRowHeight;
        layout.box.top += y;
        layout.box.bottom += y;
        layout.textRect.top += y;
        layout.textRect.bottom += y;
        placed.push_back(std::move(layout));
    }
    return placed;
}

int RowsTaken(const std::vector<PlacedGoal>& placed) {
    int rows = 0;
    for (const PlacedGoal& goal : placed) rows = std::max(rows, goal.row + 1);
    return rows;
}

int RightmostExtent(const std::vector<PlacedGoal>& placed) {
    int right = 0;
    for (const PlacedGoal& goal : placed) right = std::max(right, goal.Extent().right);
    return right;
}

}  // namespace tempora
