/*
 * Holds the two scroll positions in its own fields and mirrors them to the window's bars. A scroll
 * or wheel message becomes a request, ScrollTarget turns that into a position within the range,
 * and MoveTo stores it; only a real change leads to a repaint. Attach has to come first, since the
 * bars are set and read through the window. The owner calls SetRanges again when its content or
 * client size changes.
 */
#include "charts/win/ChartScrollBars.h"

#include <algorithm>

namespace tempora {
namespace {

ScrollRequest RequestOf(int code) {
    switch (code) {
    case SB_LINEUP: return ScrollRequest::LineBack;
    case SB_LINEDOWN: return ScrollRequest::LineForward;
    case SB_PAGEUP: return ScrollRequest::PageBack;
    case SB_PAGEDOWN: return ScrollRequest::PageForward;
    // The content follows the thumb only when it is released, not while it is dragged.
    case SB_THUMBPOSITION: return ScrollRequest::Thumb;
    case SB_TOP: return ScrollRequest::Start;
    case SB_BOTTOM: return ScrollRequest::End;
    default: return ScrollRequest::None;  // SB_THUMBTRACK, SB_ENDSCROLL
    }
}

}  // namespace

void ChartScrollBars::SetBar(int bar, int range, int client, int position) {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    // SIF_DISABLENOSCROLL greys a bar that has nothing to scroll, where Windows would otherwise
    // remove it and resize the client area.
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // A page of the client's extent over a range that ends `range` further:
    // the largest position is `range`, and the thumb shows how much is seen.
    info.nPage = range > 0 ? static_cast<UINT>(std::max(client, 1)) : 0;
    // Windows stops the position at nMax - nPage + 1. Range 300 and client 400 give page 400 and
    // nMax 699, so the last position is 300. The page is at least 1 because a page of 0 would end
    // one short of the range.
    info.nMax = range > 0 ? range + static_cast<int>(info.nPage) - 1 : 0;
    info.nPos = position;
    SetScrollInfo(window_, bar, &info, TRUE);
}

void ChartScrollBars::SetRanges(const ScrollRanges& ranges, bool resetPositions) {
    ranges_ = ranges;
    RECT client{};
    GetClientRect(window_, &client);
    // A window that grows can shrink the range below the position: 250 becomes 100 when the range
    // is now 100.
    x_ = resetPositions ? 0 : std::min(x_, ranges.horizontal);
    y_ = resetPositions ? 0 : std::min(y_, ranges.vertical);
    SetBar(SB_HORZ, ranges.horizontal, client.right, x_);
    SetBar(SB_VERT, ranges.vertical, client.bottom, y_);
}

bool ChartScrollBars::MoveTo(int x, int y) {
    // Scrolling on at either end changes nothing, and false saves the repaint.
    if (x == x_ && y == y_) return false;
    if (x != x_) SetScrollPos(window_, SB_HORZ, x, TRUE);
    if (y != y_) SetScrollPos(window_, SB_VERT, y, TRUE);
    x_ = x;
    y_ = y;
    return true;
}

bool ChartScrollBars::OnScroll(int bar, WPARAM wParam) {
    // The position of a released thumb, in full 32 bits rather than the
    // message's 16.
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_TRACKPOS;
    GetScrollInfo(window_, bar, &info);
    const ScrollRequest request = RequestOf(LOWORD(wParam));
    if (bar == SB_HORZ) return MoveTo(ScrollTarget(request, x_, info.nTrackPos, ranges_.horizontal), y_);
    return MoveTo(x_, ScrollTarget(request, y_, info.nTrackPos, ranges_.vertical));
}

bool ChartScrollBars::OnWheel(WPARAM wParam) {
    const int delta = GET_WHEEL_DELTA_WPARAM(wParam);
    return MoveTo(ScrollTarget(WheelRequest(delta), x_, 0, ranges_.horizontal), y_);
}

bool ChartScrollBars::OnScrollMessage(UINT message, WPARAM wParam, const RECT* kept, INT_PTR& result) {
    bool moved = false;
    switch (message) {
    case WM_HSCROLL:
    case WM_VSCROLL:
        moved = OnScroll(message == WM_HSCROLL ? SB_HORZ : SB_VERT, wParam);
        result = TRUE;
        break;
    case WM_MOUSEWHEEL:
        moved = OnWheel(wParam);
        result = FALSE;
        break;
    default:
        return false;
    }
    if (moved) RepaintAfterMove(kept);
    return true;
}

void ChartScrollBars::RepaintAfterMove(const RECT* kept) const {
    InvalidateRect(window_, nullptr, TRUE);
    // This has to follow the invalidation, as it takes `kept` back out of the update region before
    // UpdateWindow paints what is left.
    if (kept) ValidateRect(window_, kept);
    UpdateWindow(window_);
}

}  // namespace tempora
