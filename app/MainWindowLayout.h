#pragma once

namespace tempora {

struct LayoutRect {
    int left, top, right, bottom;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

struct LayoutPoint {
    int x, y;
};

// The identifiers of the four page buttons, which also name the pages.
constexpr int kLiveAlertsPage = 1019;
constexpr int kCoachingPage = 1020;
constexpr int kChartsPage = 1021;
constexpr int kAboutPage = 1022;

// Height of the shaded band at the top of the main window, over which the page
// buttons stand.
constexpr int kHeaderBandHeight = 54;

// The smallest size the main window can be given, in pixels.
constexpr int kMinimumWindowWidth = 580;
constexpr int kMinimumWindowHeight = 660;

// Where the main window's controls go for a client area of `width` x `height`
// pixels: the log and the buttons stay at the bottom, the pages take the rest
// under the header band. Controls that keep their size get a position only.
struct MainWindowLayout {
    LayoutRect log;
    LayoutPoint autoStart;
    LayoutPoint exit;
    LayoutPoint help;
    LayoutPoint gameStarted;
    LayoutRect page;
};
MainWindowLayout LayOutMainWindow(int width, int height);

// The mark under the selected page button that joins it to the page: the last
// ten pixels of the header band, centred under the button, half as wide.
LayoutRect PageMark(int buttonLeft, int buttonWidth);

// The page to show for the stored "selpage" value: the value itself when it
// names a page, else the Live Alerts page.
int PageToShow(int storedPage);

}  // namespace tempora
