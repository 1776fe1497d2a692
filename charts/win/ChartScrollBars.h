#pragma once
#include <windows.h>

#include "charts/ChartScrolling.h"
#include "charts/ChartSheets.h"

namespace tempora {

// The two scroll bars of a chart window: their ranges, their positions, and
// the scrolling by bar and by wheel both chart windows share. A bar whose
// content fits stays, greyed, so that the client area keeps its size.
class ChartScrollBars {
public:
    ChartScrollBars() = default;
    void Attach(HWND window) { window_ = window; }

    // Sets both ranges (the thumbs sized to the client area); with
    // resetPositions both positions go back to 0, else they are clamped.
    void SetRanges(const ScrollRanges& ranges, bool resetPositions);
    int X() const { return x_; }
    int Y() const { return y_; }

    // WM_HSCROLL, WM_VSCROLL and WM_MOUSEWHEEL (a page sideways per notch)
    // of the window: the content moves and the whole client area is
    // repainted at once, except `kept` (client coordinates) when given. True
    // when the message was one of those; `result` is what the dialog returns
    // (the wheel goes on to the default handling).
    bool OnScrollMessage(UINT message, WPARAM wParam, const RECT* kept, INT_PTR& result);

private:
    bool OnScroll(int bar, WPARAM wParam);
    bool OnWheel(WPARAM wParam);
    void RepaintAfterMove(const RECT* kept) const;
    bool MoveTo(int x, int y);
    void SetBar(int bar, int range, int client, int position);

    HWND window_ = nullptr;
    ScrollRanges ranges_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace tempora
