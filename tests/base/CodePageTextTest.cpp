#include <gtest/gtest.h>

#include <string>

#include "base/CodePageText.h"

namespace tempora {
namespace {

TEST(CodePageText, TextInTheProgramsCodePageBecomesUtf8) {
    struct Case { unsigned codePage; const char* text; const char* utf8; } cases[] = {
        {1252, "Build Pylon", "Build Pylon"},
        {1252, "Zerg \x80", "Zerg \xE2\x82\xAC"},                 // the euro sign sits at 0x80
        {1252, "\xC6r\xF8", "\xC3\x86r\xC3\xB8"},                   // "Ærø"
        {1252, "\x93quoted\x94", "\xE2\x80\x9Cquoted\xE2\x80\x9D"},  // curly quotes, not controls
        {949, "\xC7\xD1\xB1\xDB", "\xED\x95\x9C\xEA\xB8\x80"},      // two Hangul syllables
        {949, "PvZ \xC7\xD1 1", "PvZ \xED\x95\x9C 1"},
        // What the code page does not define comes out as U+FFFD, never as raw bytes.
        {1252, "a\x81z", "a\xEF\xBF\xBDz"},
        {949, "ok\xC7", "ok\xEF\xBF\xBD"},                           // ends inside a Hangul character
        {1, "x\xE9", "x\xEF\xBF\xBD"},                               // no such code page
        {1252, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CodePageToUtf8(c.text, c.codePage), c.utf8) << c.codePage << " " << c.text;
}

TEST(CodePageText, TheCodePagesTheProgramMeetsAreKnown) {
    EXPECT_TRUE(IsKnownCodePage(1252));
    EXPECT_TRUE(IsKnownCodePage(949));
    EXPECT_FALSE(IsKnownCodePage(1));
}

}  // namespace
}  // namespace tempora
