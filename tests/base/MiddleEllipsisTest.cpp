#include <gtest/gtest.h>

#include "base/MiddleEllipsis.h"

using namespace tempora;

// A width of one a character: the ellipsis counts as one.
TEST(MiddleEllipsis, KeepsAsMuchOfTheStartAndTheEndAsFits) {
    struct Case {
        const char* text;
        size_t width;
        const char* shortened;
    } cases[] = {
        {"LC_Tyson PvZ 8 Pylon", 20, "LC_Tyson PvZ 8 Pylon"},  // fits as it is
        {"LC_Tyson PvZ 8 Pylon", 19, "LC_Tyson \x85Z 8 Pylon"},
        {"LC_Tyson PvZ 8 Pylon", 12, "LC_Tys\x85Pylon"},  // one more from the start
        {"LC_Tyson PvZ 8 Pylon", 2, "L\x85"},
        {"LC_Tyson PvZ 8 Pylon", 1, "\x85"},
        {"LC_Tyson PvZ 8 Pylon", 0, "\x85"},  // nothing fits: the ellipsis alone
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string shortened =
            ShortenInTheMiddle(c.text, [&](const std::string& text) { return text.size() <= c.width; });
        EXPECT_EQ(shortened, c.shortened) << c.text << " in " << c.width;
    }
}
