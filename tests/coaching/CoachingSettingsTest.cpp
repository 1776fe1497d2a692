#include <gtest/gtest.h>

#include "coaching/CoachingSettings.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

TEST(CoachingSettings, DefaultsWhenNothingIsStored) {
    MemoryProfile profile;
    CoachingSettings settings;
    settings.Load(profile);
    EXPECT_TRUE(settings.coachingEnabled);
    EXPECT_TRUE(settings.waitForF9);
    EXPECT_EQ(settings.announceAhead, 5);
    EXPECT_EQ(settings.folder, "");
    EXPECT_EQ(settings.LibraryFolder(), ".");
}

TEST(CoachingSettings, LoadsAndSavesEachOfItsKeysInMain) {
    MemoryProfile profile;
    profile.WriteInt("MAIN", "encoaching", 0);  // keys compare ignoring case
    profile.WriteInt("MAIN", "WAITKEY", 0);
    profile.WriteInt("MAIN", "ADVANCE", 12);
    profile.WriteString("MAIN", "FOLDER", "pro");
    CoachingSettings settings;
    settings.Load(profile);
    EXPECT_FALSE(settings.coachingEnabled);
    EXPECT_FALSE(settings.waitForF9);
    EXPECT_EQ(settings.announceAhead, 12);
    EXPECT_EQ(settings.LibraryFolder(), "pro");

    settings.coachingEnabled = true;
    settings.announceAhead = 3;
    settings.folder = "";
    MemoryProfile saved;
    settings.Save(saved);
    EXPECT_EQ(saved.GetInt("MAIN", "ENCOACHING", -1), 1);
    EXPECT_EQ(saved.GetInt("MAIN", "WAITKEY", -1), 0);
    EXPECT_EQ(saved.GetInt("MAIN", "ADVANCE", -1), 3);
    EXPECT_TRUE(saved.Has("MAIN", "FOLDER"));
    EXPECT_EQ(saved.GetString("MAIN", "FOLDER", "x"), "");
}

}  // namespace
}  // namespace tempora
