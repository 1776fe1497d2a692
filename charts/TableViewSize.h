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

}  // namespace tempora
