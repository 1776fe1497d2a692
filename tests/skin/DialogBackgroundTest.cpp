/*
 * Checks how a dialog background is planned as plain rectangles and colours, so no window or
 * device context is needed. Style fixes the colours and takes the band height. Other fields keep
 * their defaults, from which the second test gets its 3-pixel top part.
 */
#include <gtest/gtest.h>

#include "skin/DialogBackground.h"
#include "skin/ScaleBrightness.h"

using namespace tempora;

namespace {
bool Same(const Rect& a, const Rect& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
BackgroundStyle Style(int headerHeight) {
    BackgroundStyle style;
    style.baseColour = Rgb(212, 208, 200);
    style.headerColour = Rgb(10, 36, 106);
    style.headerHeight = headerHeight;
    return style;
}
}  // namespace

TEST(DialogBackground, WithoutHeaderTheWholeClientAreaIsOneFlatColour) {
    const BackgroundPaint paint = PlanBackground(Style(0), 400, 300);
    EXPECT_TRUE(paint.fillsBase);
    EXPECT_TRUE(Same(paint.baseRect, {0, 0, 400, 300}));
    EXPECT_EQ(paint.baseColour, Rgb(212, 208, 200));
    EXPECT_FALSE(paint.hasHeader);
}

TEST(DialogBackground, MainWindowHeaderBandDarkensThenBrightensAndEndsInABevel) {
    const BackgroundPaint paint = PlanBackground(Style(54), 580, 620);
    const ColorRef c68 = ScaleBrightness(Rgb(10, 36, 106), 0.68);
    const ColorRef c90 = ScaleBrightness(Rgb(10, 36, 106), 0.9);

    // Base and band share the edge at row 54, so no row is left bare or filled twice.
    EXPECT_TRUE(Same(paint.baseRect, {0, 54, 580, 620})) << "the base fill starts below the band";
    ASSERT_TRUE(paint.hasHeader);
    ASSERT_TRUE(paint.hasHeaderTop);
    EXPECT_TRUE(Same(paint.headerTop.rect, {0, 0, 580, 3}));
    EXPECT_EQ(paint.headerTop.top, Rgb(10, 36, 106));
    EXPECT_EQ(paint.headerTop.bottom, c68);
    // The body takes rows 3 to 53 and starts in c68, the colour the top part ends in, so the two
    // gradients join without a step.
    EXPECT_TRUE(Same(paint.headerBody.rect, {0, 3, 580, 54}));
    EXPECT_EQ(paint.headerBody.top, c68);
    EXPECT_EQ(paint.headerBody.bottom, c90);
    // The bevel lies over the body's last two rows, 52 and 53, and reaches one pixel past the
    // 580-pixel width.
    EXPECT_TRUE(Same(paint.bevel, {0, 52, 581, 54}));
    EXPECT_EQ(paint.bevelTopLeft, c68);
    EXPECT_EQ(paint.bevelBottomRight, c90);
    // Blue is the strongest channel: 106 gives about 72 at 0.68 and about 95 at 0.9.
    EXPECT_LT(BlueOf(c68), BlueOf(c90));
}

TEST(DialogBackground, HeaderWithoutTopPartHasOnlyItsBody) {
    BackgroundStyle style = Style(54);
    style.headerTop = 0;
    const BackgroundPaint paint = PlanBackground(style, 580, 620);
    EXPECT_TRUE(paint.hasHeader);
    EXPECT_FALSE(paint.hasHeaderTop);
    EXPECT_TRUE(Same(paint.headerBody.rect, {0, 0, 580, 54}));
}
