#include <gtest/gtest.h>

#include "app/MainWindowLayout.h"

using namespace tempora;

TEST(MainWindowLayout, KeepsLogAndButtonsAtTheBottomAndStretchesThePage) {
    struct Case { int width, height; } cases[] = {{564, 621}, {800, 900}, {1264, 990}};
    for (const auto& c : cases) {
        MainWindowLayout layout = LayOutMainWindow(c.width, c.height);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(layout.log.left, 6);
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
        EXPECT_EQ(layout.page.Height(), c.height - 196);
        // The page ends above the log, and the log above the buttons.
        EXPECT_LT(layout.page.bottom, layout.log.top);
        EXPECT_LT(layout.log.bottom, layout.exit.y);
    }
}

TEST(MainWindowLayout, PageMarkIsTheBandsLastTenPixelsUnderHalfTheButton) {
    struct Case { int left, width; LayoutRect mark; } cases[] = {
        {10, 104, {36, 44, 88, 54}},    // centre 62, half-width 26
        {0, 0, {0, 44, 0, 54}},
        {121, 105, {147, 44, 199, 54}}, // centre 121 + 52 = 173, half-width 5250/200 = 26
        {7, 3, {8, 44, 8, 54}},         // integer divisions: centre 8, half-width 0
    };
    for (const auto& c : cases) {
        LayoutRect mark = PageMark(c.left, c.width);
        EXPECT_EQ(mark.left, c.mark.left) << c.left << "," << c.width;
        EXPECT_EQ(mark.top, c.mark.top);
        EXPECT_EQ(mark.right, c.mark.right) << c.left << "," << c.width;
        EXPECT_EQ(mark.bottom, c.mark.bottom);
    }
}

TEST(MainWindowLayout, AStoredPageThatIsNoPageButtonShowsLiveAlerts) {
    struct Case { int stored, shown; } cases[] = {
        {1019, 1019}, {1020, 1020}, {1021, 1021}, {1022, 1022},
        {1018, 1019}, {1023, 1019}, {0, 1019}, {-1, 1019}, {65535, 1019},
    };
    for (const auto& c : cases) EXPECT_EQ(PageToShow(c.stored), c.shown) << c.stored;
}
