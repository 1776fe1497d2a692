#include <gtest/gtest.h>

#include <string>

#include "charts/TableViewSize.h"

namespace tempora {
namespace {

// The table of a file: every line shown, the longest whole, with the margin
// after it as before it; a last line without its line end counts, an empty
// table still has a line to show.
TEST(TableViewSize, TheWholeTableShows) {
    std::string table;
    for (int i = 0; i < 30; ++i) table += "00:18   8  Build Pylon                26\n";
    table += "a longer line than the others, the widest of them\n";
    const ContentSize size = TableViewSize(table, 7, 14, 8, 2);
    EXPECT_EQ(size.width, 2 + 8 + 49 * 7 + 8 + 2);
    EXPECT_EQ(size.height, 2 + 31 * 14 + 2);
    EXPECT_EQ(TableViewSize("ab\ncdef", 7, 14, 8, 2).height, 2 + 2 * 14 + 2);
    EXPECT_EQ(TableViewSize("ab\ncdef", 7, 14, 8, 2).width, 2 + 8 + 4 * 7 + 8 + 2);
    EXPECT_EQ(TableViewSize("", 7, 14, 8, 2).height, 2 + 14 + 2);
}

// A table that fits shows no bar; a bar comes only for the way that does not
// fit, and its room may make the other way too small.
TEST(TableViewSize, TheTableShowsTheBarsItNeedsOnly) {
    const ContentSize table{300, 200};
    struct Case {
        int width, height;
        bool across, down;
    } cases[] = {
        {300, 200, false, false},  // just fits
        {400, 400, false, false},
        {299, 400, true, false},   // too narrow, tall enough for the bar across
        {299, 210, true, true},    // the bar across leaves too little height
        {400, 199, false, true},   // too short, wide enough for the bar down
        {310, 199, true, true},    // the bar down leaves too little width
        {200, 100, true, true},
    };
    for (const Case& c : cases) {
        const TableBars bars = TableViewBars(table, c.width, c.height, 16, 16);
        EXPECT_EQ(bars.across, c.across) << c.width << " x " << c.height;
        EXPECT_EQ(bars.down, c.down) << c.width << " x " << c.height;
    }
}

}  // namespace
}  // namespace tempora
