/*
 * Checks lookups in the in-memory profile: section and key names match in any case, and the
 * fallback is given only for a missing key, not for text that is no number.
 */
#include <gtest/gtest.h>

#include "platform/MemoryProfile.h"

using tempora::MemoryProfile;

TEST(MemoryProfile, NamesCompareIgnoringCaseAndMissingKeysGiveTheFallback) {
    MemoryProfile profile;
    EXPECT_EQ(profile.GetInt("MAIN", "selpage", 1019), 1019);
    profile.WriteInt("MAIN", "selpage", 1021);
    EXPECT_EQ(profile.GetInt("main", "SELPAGE", 1019), 1021);
    profile.WriteString("Options", "Sounds", "D:\\Voices");
    EXPECT_EQ(profile.GetString("OPTIONS", "SOUNDS", ""), "D:\\Voices");
    EXPECT_EQ(profile.GetString("OPTIONS", "other", "x"), "x");
    EXPECT_EQ(profile.GetInt("OPTIONS", "Sounds", 7), 0) << "text that is no number reads as 0";
}
