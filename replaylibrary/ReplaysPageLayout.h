#pragma once
#include "base/Rect.h"

namespace tempora::replaylibrary {

// Where the Replays page's lists go in a client area of `width` x `height`
// pixels, as the main window grows: the folders and the filters keep their
// place above `listsTop`, the buttons stay at the bottom (`buttonsHeight`,
// their row), and the lists take the rest, `margin` pixels from the edges and
// from each other: the games above (three fifths), the openings and the
// selected opening's steps side by side below (the openings two fifths of the
// width). A page smaller than the dialog's own size keeps that size's layout.
struct ReplaysPageLayout {
    Rect games;
    Rect openings;
    Rect steps;
    int buttonsTop = 0;
};
ReplaysPageLayout LayOutReplaysPage(int width, int height, int listsTop, int buttonsHeight, int margin);

}  // namespace tempora::replaylibrary
