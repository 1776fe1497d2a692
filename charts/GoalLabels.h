#pragma once
#include <functional>
#include <string>
#include <vector>

#include "charts/ChartLayout.h"
#include "coaching/BuildOrder.h"

namespace tempora {

// Where the goals of one band go, so that a learner reads every label whole:
// a label is never drawn over another box or label, and it keeps its "@N" and
// its delay. A label that fits its box in two lines is drawn inside; else the
// same without its verb (the box's colour already says build, train or
// research); else it goes beside the box, on one line, on the chart's
// background. Each goal takes the first of the band's rows that is free from
// its box's left edge, so that a box and the label beside it fit there; a new
// row when none is, up to the band's limit (both chart windows grow their
// bands as far as their goals need; past the limit, which only a hostile file
// reaches, a goal goes in the row that frees first).

// The label without its leading verb ("Build Pylon @8 (+13)" becomes
// "Pylon @8 (+13)"); a label without one of the catalogue's verbs as it is.
std::string ShortGoalLabel(const std::string& label);

struct PlacedGoal {
    Rect box;          // before the 2-pixel inset
    bool marker = false;
    std::string label;  // what is drawn: the whole label or its short form
    Rect textRect;     // inside the box, or beside it
    bool beside = false;
    int row = 0;
    // What the goal takes of its row: its box and, beside it, the label.
    Rect Extent() const;
};

// The width in pixels of a line of goal text.
using TextMeasure = std::function<int(const std::string&)>;
// That of the charts' goal font on `canvas`.
TextMeasure GoalTextMeasure(Canvas& canvas);

std::vector<PlacedGoal> LayOutGoals(const Rect& band, const BuildOrder& buildOrder, bool isCoach,
                                    const TextMeasure& measure, int rowLimit);

// The rows the goals take, and how far right their boxes and labels reach.
int RowsTaken(const std::vector<PlacedGoal>& placed);
int RightmostExtent(const std::vector<PlacedGoal>& placed);

}  // namespace tempora
