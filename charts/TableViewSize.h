#pragma once
#include <string>

#include "charts/ChartSheets.h"

namespace tempora {

// The client size the build-order view's "Table" needs to show `table` whole,
// every line and the longest one, in a fixed-pitch font of `charWidth` x
// `lineHeight` pixels: the text, `margin` pixels left of it and as many after
// it, and the edit control's borders (`border` pixels each side). The window
// takes this size (within the screen) when the table is shown, not the
// chart's wide and short one.
ContentSize TableViewSize(const std::string& table, int charWidth, int lineHeight, int margin, int border);

// The scroll bars the table of `content` (as TableViewSize gives it) needs in
// a box of `width` x `height` pixels: a bar only where it does not fit, with
// a bar's room (`barWidth` for the one down the side, `barHeight` for the one
// across the bottom) taken from the other way, so that one bar may call for
// the other. A table that fits shows no bar at all.
struct TableBars {
    bool across = false;
    bool down = false;
};
TableBars TableViewBars(ContentSize content, int width, int height, int barWidth, int barHeight);

}  // namespace tempora
