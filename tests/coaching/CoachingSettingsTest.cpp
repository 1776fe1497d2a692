/*
 * Checks how the coaching settings travel between a profile and their fields. Load fills the
 * fields from section MAIN and keeps a default where a key is missing; Save writes them back under
 * the same keys. The supply lead has a second way in, ReadSupplyAhead, which takes typed text and
 * treats numbers out of range differently from Load.
 */
#include <gtest/gtest.h>

#include <climits>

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
    EXPECT_TRUE(settings.paceBySupply);
    EXPECT_EQ(settings.supplyAhead, 1);
    EXPECT_TRUE(settings.showNextGoals);
    EXPECT_EQ(settings.folder, "");
    EXPECT_EQ(settings.file, "");
    // The folder field stays empty and LibraryFolder turns that into ".", the name the folder list
    // uses for the training folder itself.
    EXPECT_EQ(settings.LibraryFolder(), ".");
}

TEST(CoachingSettings, LoadsAndSavesEachOfItsKeysInMain) {
    // Each stored value differs from its default, for example 12 instead of 5 for ADVANCE, so a
    // key that Load fails to read shows up.
    MemoryProfile profile;
    profile.WriteInt("MAIN", "encoaching", 0);  // keys compare ignoring case
    profile.WriteInt("MAIN", "WAITKEY", 0);
    profile.WriteInt("MAIN", "ADVANCE", 12);
    profile.WriteString("MAIN", "FOLDER", "pro");
    profile.WriteString("MAIN", "FILE", "zerg.trn");
    profile.WriteInt("MAIN", "SUPPLYPACE", 0);
    profile.WriteInt("MAIN", "SUPPLYADVANCE", 3);
    profile.WriteInt("MAIN", "SHOWNEXT", 0);
    CoachingSettings settings;
    settings.Load(profile);
    EXPECT_FALSE(settings.paceBySupply);
    EXPECT_EQ(settings.supplyAhead, 3);
    EXPECT_FALSE(settings.showNextGoals);
    EXPECT_FALSE(settings.coachingEnabled);
    EXPECT_FALSE(settings.waitForF9);
    EXPECT_EQ(settings.announceAhead, 12);
    EXPECT_EQ(settings.LibraryFolder(), "pro");
    EXPECT_EQ(settings.file, "zerg.trn");

    settings.coachingEnabled = true;
    settings.announceAhead = 3;
    settings.folder = "";
    // A fresh profile, so what it holds can come from Save alone. The fallbacks -1 and "x" below
    // tell a missing key from a stored one.
    MemoryProfile saved;
    settings.Save(saved);
    EXPECT_EQ(saved.GetInt("MAIN", "ENCOACHING", -1), 1);
    EXPECT_EQ(saved.GetInt("MAIN", "WAITKEY", -1), 0);
    EXPECT_EQ(saved.GetInt("MAIN", "ADVANCE", -1), 3);
    // An empty folder has to be written as well. If Save skipped it, a profile still holding "pro"
    // would bring that folder back at the next Load.
    EXPECT_TRUE(saved.Has("MAIN", "FOLDER"));
    EXPECT_EQ(saved.GetString("MAIN", "FOLDER", "x"), "");
    EXPECT_EQ(saved.GetString("MAIN", "FILE", "x"), "zerg.trn");
    EXPECT_EQ(saved.GetInt("MAIN", "SUPPLYPACE", -1), 0);
    EXPECT_EQ(saved.GetInt("MAIN", "SUPPLYADVANCE", -1), 3);
    EXPECT_EQ(saved.GetInt("MAIN", "SHOWNEXT", -1), 0);
}

TEST(CoachingSettings, SupplyAheadStaysWithinNoneTo199) {
    // A profile edited by hand: the nearer end of the range.
    struct Stored { int value, loaded; } stored[] = {{-4, 0}, {0, 0}, {199, 199}, {200, 199}, {INT_MAX, 199}};
    // Load moves a stored number to the nearer limit: -4 becomes 0 and 200 becomes 199.
    for (const auto& c : stored) {
        MemoryProfile profile;
        profile.WriteInt("MAIN", "SUPPLYADVANCE", c.value);
        CoachingSettings settings;
        settings.Load(profile);
        EXPECT_EQ(settings.supplyAhead, c.loaded) << c.value;
    }
    // The page's field: anything else than 0 to 199 leaves the value in use.
    struct Typed { const char* text; bool taken; int value; } typed[] = {
        {"2", true, 2}, {" 0 ", true, 0}, {"199", true, 199}, {"200", false, 1},
        {"-1", false, 1}, {"", false, 1}, {"1x", false, 1},
    };
    for (const auto& c : typed) {
        // Fresh settings for each text, so the 1 expected after a refused text is the default left
        // untouched.
        CoachingSettings settings;
        // Typed text is refused rather than clamped: "200" returns false here, although Load turns
        // a stored 200 into 199. Blanks around a number are accepted.
        EXPECT_EQ(CoachingSettings::ReadSupplyAhead(c.text, settings.supplyAhead), c.taken) << '"' << c.text << '"';
        EXPECT_EQ(settings.supplyAhead, c.value) << '"' << c.text << '"';
    }
}

}  // namespace
}  // namespace tempora
