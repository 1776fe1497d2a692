/*
 * Checks how a header field's raw bytes become UTF-8: each case goes through Text, which lays the
 * bytes out as a field, and HeaderText's answer is compared. Filling matters, as Na\xEF reads as a
 * Western letter with NULs behind it but loses its last byte in a full field.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay/ReplayText.h"

namespace tempora::replay {
namespace {

// The text of a field holding `text`, filled to its end when `full`.
std::string Text(std::string text, bool full) {
    // Room left after the text shows that its last byte is its real end and not where the field
    // cut it.
    if (!full) text += std::string(4, '\0');
    return HeaderText(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

TEST(ReplayTextTest, UtfEightElseKoreanElseWestern) {
    struct Case {
        const char* name;
        std::string field;
        std::string utf8;
        bool full = false;
    };
    const Case cases[] = {
        {"ASCII up to the NUL", std::string("Alpha\0junk", 10), "Alpha"},
        {"colour codes kept", "\x07Retro \x05" "1.2", "\x07Retro \x05" "1.2"},
        {"UTF-8", "\xED\x88\xAC\xED\x98\xBC", "\xED\x88\xAC\xED\x98\xBC"},
        {"UTF-8 cut inside a character by the end of the field", "ab\xED\x88", "ab", true},
        {"a Western letter at the end of a text", "Caf\xE9", "Caf\xC3\xA9"},
        {"Korean code page", "\xC5\xF5\xC8\xA5", "\xED\x88\xAC\xED\x98\xBC"},  // the map name of a classic replay
        {"Western code page", "Caf\xE9 \x80", "Caf\xC3\xA9 \xE2\x82\xAC"},
        {"not Korean: a lead byte at the end", "Na\xEF", "Na\xC3\xAF"},
        {"a lead byte at the end of a full field: a cut character", "Na\xEF", "Na", true},
    };
    for (const Case& c : cases) EXPECT_EQ(Text(c.field, c.full), c.utf8) << c.name;
}

}  // namespace
}  // namespace tempora::replay
