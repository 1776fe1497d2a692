#include <gtest/gtest.h>

#include "skin/ScaleBrightness.h"

using namespace tempora;

namespace {
std::string Show(ColorRef c) {
    return "(" + std::to_string(RedOf(c)) + "," + std::to_string(GreenOf(c)) + "," +
           std::to_string(BlueOf(c)) + ")";
}
}  // namespace

// The colours of the chart boxes by goal kind, each scaled by the three
// factors the program uses: unchanged, black, and the dark end of a box's
// gradient. Factor 1 shows the hue kept in whole degrees (152,81,40 has a hue
// of 21.96 degrees, which comes back as 21) and channels rounded down.
TEST(ScaleBrightness, ScalesTheValueOfTheChartColours) {
    struct Case {
        ColorRef colour;
        double factor;
        ColorRef expected;
    } cases[] = {
        {Rgb(215, 0, 0), 1.0, Rgb(215, 0, 0)},
        {Rgb(130, 230, 130), 1.0, Rgb(130, 230, 130)},
        {Rgb(152, 81, 40), 1.0, Rgb(152, 79, 40)},
        {Rgb(130, 230, 230), 1.0, Rgb(130, 230, 230)},
        {Rgb(215, 0, 0), 0.0, Rgb(0, 0, 0)},
        {Rgb(130, 230, 130), 0.0, Rgb(0, 0, 0)},
        {Rgb(152, 81, 40), 0.0, Rgb(0, 0, 0)},
        {Rgb(130, 230, 230), 0.0, Rgb(0, 0, 0)},
        {Rgb(215, 0, 0), 0.2, Rgb(43, 0, 0)},
        {Rgb(130, 230, 130), 0.2, Rgb(26, 46, 26)},
        {Rgb(152, 81, 40), 0.2, Rgb(30, 15, 8)},
        {Rgb(130, 230, 230), 0.2, Rgb(26, 46, 46)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Show(ScaleBrightness(c.colour, c.factor)), Show(c.expected))
            << Show(c.colour) << " x " << c.factor;
    }
}

TEST(ScaleBrightness, KeepsGreysGreyAndClampsTheValue) {
    EXPECT_EQ(Show(ScaleBrightness(Rgb(200, 200, 200), 0.5)), Show(Rgb(100, 100, 100)));
    EXPECT_EQ(Show(ScaleBrightness(Rgb(0, 0, 0), 0.9)), Show(Rgb(0, 0, 0)));
    EXPECT_EQ(Show(ScaleBrightness(Rgb(200, 100, 0), 3.0)), Show(Rgb(255, 127, 0)))
        << "a value above 1 is clamped, the hue stays";
    // Hues in every sector come back where they were, up to the whole degree.
    for (ColorRef c : {Rgb(255, 128, 0), Rgb(128, 255, 0), Rgb(0, 255, 128), Rgb(0, 128, 255),
                       Rgb(128, 0, 255), Rgb(255, 0, 128)}) {
        const ColorRef back = ScaleBrightness(c, 1.0);
        for (auto channel : {RedOf, GreenOf, BlueOf}) {
            // A whole degree of hue moves a full channel by at most 255 / 60.
            EXPECT_NEAR(channel(back), channel(c), 5) << Show(c) << " -> " << Show(back);
        }
    }
}
