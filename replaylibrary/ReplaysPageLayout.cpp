/*
 * Works down from listsTop and up from the buttons, then shares the space between among the three
 * lists in whole pixels.
 */
#include "replaylibrary/ReplaysPageLayout.h"

namespace tempora::replaylibrary {

ReplaysPageLayout LayOutReplaysPage(int width, int height, int listsTop, int buttonsHeight, int margin) {
    ReplaysPageLayout layout;
    layout.buttonsTop = height - buttonsHeight;
    const int listsBottom = layout.buttonsTop - margin;
    // The gap under the games comes off first: from 100 to 430 with margin 10, 320 * 3 / 5 is 192.
    const int gamesBottom = listsTop + (listsBottom - listsTop - margin) * 3 / 5;
    layout.games = {margin, listsTop, width - margin, gamesBottom};
    const int lowerTop = gamesBottom + margin;
    const int split = margin + (width - 3 * margin) * 2 / 5;
    layout.openings = {margin, lowerTop, split, listsBottom};
    layout.steps = {split + margin, lowerTop, width - margin, listsBottom};
    return layout;
}

}  // namespace tempora::replaylibrary
