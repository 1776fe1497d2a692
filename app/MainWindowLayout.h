#pragma once
#include "base/Rect.h"

namespace tempora {


struct LayoutPoint {
    int x, y;
};

// Height of the shaded band at the top of the main window, over which the page
// buttons stand.
constexpr int kHeaderBandHeight = 54;

// The smallest size the main window can be given, in pixels.
constexpr int kMinimumWindowWidth = 580;
constexpr int kMinimumWindowHeight = 660;

// The main window's outer size at start: the one kept from the last run when
// there is one (0 when none), held between the smallest size and the
// screen's work area; {0, 0}, the dialog's own size, when none is kept.
struct WindowSize {
    int width = 0;
    int height = 0;
};
WindowSize SizeToRestore(int keptWidth, int keptHeight, int workWidth, int workHeight);

// Where the main window's controls go for a client area of `width` x `height`
// pixels: the log and the buttons stay at the bottom, the pages take the rest
// under the header band. Controls that keep their size get a position only.
struct MainWindowLayout {
    Rect log;
    LayoutPoint autoStart;
    LayoutPoint exit;
    LayoutPoint help;
    LayoutPoint gameStarted;
    Rect page;
};
MainWindowLayout LayOutMainWindow(int width, int height);

// The mark under the selected page button that joins it to the page: the last
// ten pixels of the header band, centred under the button, half as wide.
Rect PageMark(int buttonLeft, int buttonWidth);

}  // namespace tempora
