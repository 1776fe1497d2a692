/*
 * Checks where PlaceOverlay puts the overlay and that OverlayOffsetOf finds the offset leading
 * back to a place. The overlay starts from the game's rectangle, moved by an offset in 96-DPI
 * pixels that is scaled to the given DPI. It stays there if its kept part is on a monitor;
 * otherwise it is moved back without changing its size. Monitors are plain rectangles here, so the
 * results do not depend on the machine's screens.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/OverlayPlace.h"

using tempora::OverlayOffsetOf;
using tempora::PlaceOverlay;
using tempora::Rect;

namespace {

// Edges are left, top, right, bottom. The right edge is exclusive: the next monitor starts at the
// same 1920.
const Rect kPrimary{0, 0, 1920, 1080};
const Rect kRightOfPrimary{1920, 0, 3840, 1080};
// A monitor left of the primary has negative coordinates; this one is lower too.
const Rect kLeftOfPrimary{-1280, 100, 0, 1124};
// The title line and the timer of a 640 x 480 game at its own size.
const Rect kKept{0, 0, 350, 336};

struct PlaceCase {
    std::string what;
    std::vector<Rect> monitors;
    Rect game;
    int offsetX, offsetY, dpi;
    Rect expected;
};

// Comparing rectangles as text makes a failed case print the coordinates of both.
std::string Text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

TEST(OverlayPlace, GoesWhereThePlayerPutItOrIsBroughtBackOnAMonitor) {
    const Rect window{200, 150, 840, 630};  // a 640 x 480 game window on the primary
    // At 144 DPI the offset 100, -40 grows by 1.5 to 150, -60, so 200, 150 becomes 350, 90. With
    // an offset of 700 down the kept part would end at 850 + 336 = 1186, below 1080, so the window
    // rises until its own bottom is at 1080, with its top at 600. A window larger than the monitor
    // cannot fit, and only its kept part is brought on.
    const std::vector<PlaceCase> cases = {
        {"no offset: over the game", {kPrimary}, window, 0, 0, 96, window},
        {"moved and wholly on", {kPrimary}, window, 100, -50, 96, {300, 100, 940, 580}},
        {"a DPI of 144 scales the 96-DPI offset", {kPrimary}, window, 100, -40, 144, {350, 90, 990, 570}},
        {"no DPI known counts as 96", {kPrimary}, window, 100, 0, 0, {300, 150, 940, 630}},
        {"partly off but its title line and timer on: kept",
         {kPrimary}, kPrimary, 500, 300, 96, {500, 300, 2420, 1380}},
        {"off to the left: back onto the monitor, wholly", {kPrimary}, window, -2000, 0, 96, {0, 150, 640, 630}},
        {"its kept part off the bottom: moved up the least", {kPrimary}, window, 0, 700, 96, {200, 600, 840, 1080}},
        {"its monitor removed: onto the one left, nearest its place",
         {kPrimary}, {2000, 200, 2640, 680}, 0, 0, 96, {1280, 200, 1920, 680}},
        {"a monitor left of the primary, negative coordinates: kept there",
         {kPrimary, kLeftOfPrimary}, {-1200, 150, -560, 630}, -50, 20, 96, {-1250, 170, -610, 650}},
        {"off the left of the left monitor: back onto it",
         {kPrimary, kLeftOfPrimary}, {-1200, 150, -560, 630}, -500, -200, 96, {-1280, 100, -640, 580}},
        {"across two monitors: wholly on neither, kept part on one: stays",
         {kPrimary, kRightOfPrimary}, window, 1300, 0, 96, {1500, 150, 2140, 630}},
        {"larger than the monitor it is on: its kept part on it",
         {kPrimary}, {-300, -200, 2260, 1720}, 0, 0, 96, {0, 0, 2560, 1920}},
        {"no monitor known: where the offset puts it", {}, window, -5000, 0, 96, {-4800, 150, -4160, 630}},
        {"a monitor of no size is no monitor", {Rect{0, 0, 0, 0}, kPrimary}, window, -2000, 0, 96, {0, 150, 640, 630}},
    };
    for (const PlaceCase& c : cases) {
        const Rect placed = PlaceOverlay(c.monitors, c.game, c.offsetX, c.offsetY, c.dpi, kKept);
        EXPECT_EQ(Text(placed), Text(c.expected)) << c.what;
    }
}

TEST(OverlayPlace, ADraggedPlaceIsKeptAsAnOffsetThatPutsItBackThere) {
    const Rect game{-1200, 150, -560, 630};
    for (int dpi : {96, 120, 144, 192}) {
        // The last place is 67 left of and 1 below the game's corner, distances that do not divide
        // evenly at the higher DPIs and so test the rounding.
        for (const auto& [left, top] : std::vector<std::pair<int, int>>{{-1200, 150}, {-1050, 90}, {-700, 400}, {-1267, 151}}) {
            int x = 0, y = 0;
            OverlayOffsetOf(game, left, top, dpi, x, y);
            // Without monitors nothing can pull the window back, so only the offset decides the
            // place.
            const Rect back = PlaceOverlay({}, game, x, y, dpi, kKept);
            // An offset in 96-DPI pixels is a whole pixel there: at a higher DPI it
            // lands within a pixel of the place dragged to.
            EXPECT_NEAR(back.left, left, dpi / 96) << "dpi " << dpi << " left " << left;
            // The division is between integers: the tolerance is 1 pixel at 96, 120 and 144 DPI
            // and 2 at 192.
            EXPECT_NEAR(back.top, top, dpi / 96) << "dpi " << dpi << " top " << top;
        }
    }
    int x = 0, y = 0;
    // The place is 150 right of and 60 above the game's corner; divided by 1.5 that gives 100 and
    // -40.
    OverlayOffsetOf(game, -1050, 90, 144, x, y);
    EXPECT_EQ(x, 100);
    EXPECT_EQ(y, -40);
}
