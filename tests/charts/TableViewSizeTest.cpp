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

}  // namespace
}  // namespace tempora
