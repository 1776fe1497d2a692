#pragma once
#include <windows.h>

#include <functional>

#include "charts/Canvas.h"
#include "charts/win/ChartScrollBars.h"

namespace tempora {

// One WM_PAINT of a chart window: `draw` gets a canvas whose origin is moved
// by the scroll positions and the area to paint in chart coordinates. The
// `excluded` rectangle (client coordinates) is left alone.
void PaintChart(HWND window, const ChartScrollBars& bars, const RECT* excluded,
                const std::function<void(Canvas&, const Rect& visible)>& draw);

}  // namespace tempora
