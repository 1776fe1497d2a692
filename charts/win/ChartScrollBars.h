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

    // WM_HSCROLL (bar SB_HORZ) or WM_VSCROLL (SB_VERT); true when the content moved.
    bool OnScroll(int bar, WPARAM wParam);
    // WM_MOUSEWHEEL: a page sideways per notch; true when the content moved.
    bool OnWheel(WPARAM wParam);

    // Repaints the whole client area at once after a move, except `kept`
    // (client coordinates) when given: what scrolling must not repaint.
    void RepaintAfterMove(const RECT* kept) const;

private:
    bool MoveTo(int x, int y);
    void SetBar(int bar, int range, int client, int position);

    HWND window_ = nullptr;
    ScrollRanges ranges_;
    int x_ = 0;
    int y_ = 0;
};

}  // namespace tempora
