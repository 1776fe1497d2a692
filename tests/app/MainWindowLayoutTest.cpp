/*
 * Checks the arithmetic that places the main window's parts, restores its size and marks the
 * current page, and the mapping between pages and button IDs. The functions take plain numbers and
 * return rectangles, sizes or pages, so no window is created. The layout is anchored to the bottom
 * and right edges, and the page takes the space left over. Stored values are not taken as they
 * come: sizes are limited or dropped, and unknown page numbers fall back to Live Alerts.
 */
#include <gtest/gtest.h>

#include "app/MainWindowLayout.h"
#include "app/PageButtons.h"

using namespace tempora;

TEST(MainWindowLayout, KeepsLogAndButtonsAtTheBottomAndStretchesThePage) {
    struct Case { int width, height; } cases[] = {{564, 621}, {800, 900}, {1264, 990}};
    for (const auto& c : cases) {
        MainWindowLayout layout = LayOutMainWindow(c.width, c.height);
        // Adds the window size to each failure below, since those checks do not print it
        // themselves.
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(layout.log.left, 6);
        // At 564 x 621 the log runs from 491 to 583, and the buttons start at 591.
        EXPECT_EQ(layout.log.top, c.height - 130);
        EXPECT_EQ(layout.log.Width(), c.width - 12);
        EXPECT_EQ(layout.log.Height(), 92);
        EXPECT_EQ(layout.autoStart.x, 6);
        EXPECT_EQ(layout.autoStart.y, c.height - 28);
        EXPECT_EQ(layout.exit.x, c.width - 90);
        EXPECT_EQ(layout.help.x, c.width - 190);
        EXPECT_EQ(layout.gameStarted.x, c.width - 300);
        EXPECT_EQ(layout.exit.y, c.height - 30);
        EXPECT_EQ(layout.help.y, c.height - 30);
        EXPECT_EQ(layout.gameStarted.y, c.height - 30);
        EXPECT_EQ(layout.page.left, 8);
        EXPECT_EQ(layout.page.top, 62);
        EXPECT_EQ(layout.page.Width(), c.width - 16);
        // The 196 is the 62 above the page, the 130 from the log's top to the window's bottom, and
        // a gap of 4. At height 621 the page is 425 high and ends at 487, above the log at 491.
        EXPECT_EQ(layout.page.Height(), c.height - 196);
        // The page ends above the log, and the log above the buttons.
        EXPECT_LT(layout.page.bottom, layout.log.top);
        EXPECT_LT(layout.log.bottom, layout.exit.y);
    }
}

// The size the window was left at comes back, within the smallest size and
// the screen; nothing kept keeps the dialog's own size.
TEST(MainWindowLayout, TheSizeLeftAtComesBackWithinTheScreen) {
    // A result of 0 x 0 stands for the dialog's own size. One kept dimension of zero or less
    // discards both, as with 900 x 0. Otherwise each is raised to at least 580 x 660 and held to
    // the work area, so 3000 x 2000 becomes 1280 x 1000.
    struct Case { int keptWidth, keptHeight, workWidth, workHeight, width, height; } cases[] = {
        {0, 0, 1280, 1000, 0, 0},         {900, 820, 1280, 1000, 900, 820},  {300, 200, 1280, 1000, 580, 660},
        {3000, 2000, 1280, 1000, 1280, 1000}, {900, 0, 1280, 1000, 0, 0},   {-5, 820, 1280, 1000, 0, 0},
    };
    for (const auto& c : cases) {
        const WindowSize size = SizeToRestore(c.keptWidth, c.keptHeight, c.workWidth, c.workHeight);
        EXPECT_EQ(size.width, c.width) << c.keptWidth << "x" << c.keptHeight;
        EXPECT_EQ(size.height, c.height) << c.keptWidth << "x" << c.keptHeight;
    }
}

TEST(MainWindowLayout, PageMarkIsTheBandsLastTenPixelsUnderHalfTheButton) {
    // The first row gives 10 + 52 = 62, then 62 - 26 = 36 and 62 + 26 = 88. A button too narrow
    // for a half-width gives an empty mark, with left equal to right, not an inverted one.
    struct Case { int left, width; Rect mark; } cases[] = {
        {10, 104, {36, 44, 88, 54}},    // centre 62, half-width 26
        {0, 0, {0, 44, 0, 54}},
        {121, 105, {147, 44, 199, 54}}, // centre 121 + 52 = 173, half-width 5250/200 = 26
        {7, 3, {8, 44, 8, 54}},         // integer divisions: centre 8, half-width 0
    };
    for (const auto& c : cases) {
        Rect mark = PageMark(c.left, c.width);
        EXPECT_EQ(mark.left, c.mark.left) << c.left << "," << c.width;
        EXPECT_EQ(mark.top, c.mark.top);
        EXPECT_EQ(mark.right, c.mark.right) << c.left << "," << c.width;
        EXPECT_EQ(mark.bottom, c.mark.bottom);
    }
}

TEST(PageButtons, AStoredPageThatIsNoPageButtonShowsLiveAlerts) {
    // 1018 and 1024 lie just outside the button IDs 1019 to 1023, so they catch a bound that is
    // off by one.
    struct Case { int stored; PageId shown; } cases[] = {
        {1019, PageId::LiveAlerts}, {1020, PageId::Coaching}, {1021, PageId::Charts}, {1022, PageId::About},
        {1023, PageId::Replays},    {1018, PageId::LiveAlerts}, {1024, PageId::LiveAlerts}, {0, PageId::LiveAlerts},
        {-1, PageId::LiveAlerts},   {65535, PageId::LiveAlerts},
    };
    for (const auto& c : cases) EXPECT_EQ(PageToShow(c.stored), c.shown) << c.stored;
}

TEST(PageButtons, EveryPageHasItsOwnButtonAndBack) {
    // The round trip also proves the IDs distinct: if two pages shared one, PageOfButton could
    // give back only one of them.
    for (PageId page : kAllPages) EXPECT_EQ(PageOfButton(PageButtonId(page)), page) << PageButtonId(page);
}
