/*
 * Works out the main window's geometry as plain arithmetic on pixel sizes: control places, the
 * outer size to restore and the page button's mark.
 */
#include "app/MainWindowLayout.h"

#include <algorithm>

namespace tempora {

MainWindowLayout LayOutMainWindow(int width, int height) {
    MainWindowLayout layout;
    layout.log = {6, height - 130, width - 6, height - 130 + 92};
    layout.autoStart = {6, height - 28};
    layout.exit = {width - 90, height - 30};
    layout.help = {width - 190, height - 30};
    layout.gameStarted = {width - 300, height - 30};
    // The client area less an 8-pixel margin, the header band above and the
    // log and buttons (126 pixels) below.
    layout.page = {8, 62, width - 8, 62 + height - 196};
    return layout;
}

WindowSize SizeToRestore(int keptWidth, int keptHeight, int workWidth, int workHeight) {
    if (keptWidth <= 0 || keptHeight <= 0) return {};
    // The minimum is applied last and so wins on a small screen: a work height of 600 still gives
    // 660.
    return {std::max(kMinimumWindowWidth, std::min(keptWidth, workWidth)),
            std::max(kMinimumWindowHeight, std::min(keptHeight, workHeight))};
}

Rect PageMark(int buttonLeft, int buttonWidth) {
    int centre = buttonLeft + buttonWidth / 2;
    // A quarter of the button's width: left 100 and width 80 give a mark from 120 to 160.
    int half = buttonWidth * 50 / 200;
    return {centre - half, kHeaderBandHeight - 10, centre + half, kHeaderBandHeight};
}

}  // namespace tempora
