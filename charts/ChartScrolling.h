#pragma once

namespace tempora {

// What a scroll bar (or the wheel) asks for, whichever direction it moves.
enum class ScrollRequest {
    None,         // thumb being dragged, end of scrolling, or no request
    LineBack,     // up or left
    LineForward,  // down or right
    PageBack,
    PageForward,
    Thumb,        // the thumb released at a position
    Start,
    End,
};

constexpr int kScrollLineStep = 8;
constexpr int kScrollPageStep = 64;

// The new position of a scroll bar of range 0..`range` at `position` for a
// request; `thumb` is the position the bar delivers with Thumb. The content
// moves when the thumb is released, not while it is dragged.
int ScrollTarget(ScrollRequest request, int position, int thumb, int range);

// A wheel turn forward (delta 0 or more) is a page right, backward a page
// left, whatever its size.
inline ScrollRequest WheelRequest(int delta) {
    return delta >= 0 ? ScrollRequest::PageForward : ScrollRequest::PageBack;
}

}  // namespace tempora
