#include <gtest/gtest.h>

#include "base/Anchor.h"

using namespace tempora;

namespace {

constexpr Follow N = Follow::Near, F = Follow::Far, B = Follow::Both;

std::string Text(const Rect& r) {
    return std::to_string(r.left) + "," + std::to_string(r.top) + " " + std::to_string(r.right) + "," +
           std::to_string(r.bottom);
}

}  // namespace

// A control at 10,20 to 60,40 in a window designed 200 x 100.
TEST(Anchor, EachAxisKeepsItsDistanceToTheEdgesItFollows) {
    struct Case {
        Anchor anchor;
        int width, height;
        const char* placed;
    } cases[] = {
        {{N, N}, 300, 150, "10,20 60,40"},     // stays put
        {{F, N}, 300, 150, "110,20 160,40"},   // a button on the right: keeps its size
        {{N, F}, 300, 150, "10,70 60,90"},     // a button at the bottom
        {{F, F}, 300, 150, "110,70 160,90"},   // the bottom right corner
        {{B, N}, 300, 150, "10,20 160,40"},    // a field that widens
        {{N, B}, 300, 150, "10,20 60,90"},     // a list that grows down only
        {{B, B}, 300, 150, "10,20 160,90"},    // a list that takes the room
        {{B, F}, 300, 100, "10,20 160,40"},    // wider only: no move down
        {{B, B}, 200, 100, "10,20 60,40"},     // the designed size: as designed
        // Smaller than designed, along either axis: the designed layout, so
        // that a far control never slides over a near one.
        {{B, B}, 150, 80, "10,20 60,40"},
        {{F, F}, 150, 300, "10,220 60,240"},
        {{F, B}, 250, 60, "60,20 110,40"},
    };
    for (const Case& c : cases) {
        const Rect placed = Anchored({10, 20, 60, 40}, c.anchor, 200, 100, c.width, c.height);
        EXPECT_EQ(Text(placed), c.placed) << int(c.anchor.across) << "/" << int(c.anchor.down) << " in " << c.width
                                          << " x " << c.height;
    }
}

TEST(Anchor, AControlWithoutARowFollowsAsTheTableSaysOthersDo) {
    const AnchorTable table({N, F}, {{7, {B, B}}, {9, {F, F}}});
    EXPECT_EQ(table.Of(7).across, B);
    EXPECT_EQ(table.Of(9).down, F);
    EXPECT_EQ(table.Of(8).across, N);  // no row: the others' anchor
    EXPECT_EQ(table.Of(8).down, F);
    EXPECT_EQ(table.Of(-1).down, F);   // a label without an ID too
}
