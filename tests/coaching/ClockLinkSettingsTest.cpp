/*
 * Checks how the clock link learns its usual start delay from earlier games, and how its settings
 * pass through a profile held in memory. Learnt delays feed UsualDelayMs, which AheadMs hands on
 * while startByUsualDelay is set.
 */
#include <gtest/gtest.h>

#include "coaching/ClockLinkSettings.h"
#include "platform/MemoryProfile.h"

using namespace tempora;

// Of six delays the last five count: 1000, 1200, 1300, 1400, 9000 has 1300 in the middle. Two
// delays give their mean, 2000 for 1600 and 2400. A negative median, here -400, is raised to 0.
TEST(ClockLinkSettings, TheUsualDelayIsTheMedianOfTheLastFiveGames) {
    struct Case {
        std::vector<int> learnt;
        int usual;
    } cases[] = {
        {{}, 0},
        {{1600}, 1600},
        {{1600, 2400}, 2000},
        {{1500, 9000, 1700}, 1700},               // one slow start does not move it much
        {{9000, 9000, 1000, 1200, 1400, 1300}, 1300},  // the oldest of six is forgotten
        {{-800, -400, 200}, 0},                   // never a clock started late on purpose
        {{70000, 2000}, 2000},                    // past a minute: never kept
    };
    for (const Case& c : cases) {
        ClockLinkSettings settings;
        for (int ms : c.learnt) settings.AddDelay(ms);
        EXPECT_EQ(settings.UsualDelayMs(), c.usual) << ::testing::PrintToString(c.learnt);
        EXPECT_EQ(settings.AheadMs(), c.usual);
        settings.startByUsualDelay = false;
        EXPECT_EQ(settings.AheadMs(), 0);
    }
}

TEST(ClockLinkSettings, KeepsItsValuesAndRefusesAStartKeyNotOffered) {
    MemoryProfile profile;
    ClockLinkSettings saved;
    saved.mode = GameLinkMode::ClockOnly;
    saved.startKey = clock_key::kF12;
    saved.startByUsualDelay = false;
    saved.AddDelay(1600);
    saved.AddDelay(2100);
    saved.overlayX = -40;
    saved.overlayY = 25;
    saved.Save(profile);
    ClockLinkSettings loaded;
    loaded.Load(profile);
    EXPECT_EQ(loaded.mode, GameLinkMode::ClockOnly);
    EXPECT_EQ(loaded.startKey, clock_key::kF12);
    EXPECT_FALSE(loaded.startByUsualDelay);
    EXPECT_EQ(loaded.delaysMs, (std::vector<int>{1600, 2100}));
    EXPECT_EQ(loaded.overlayX, -40);
    EXPECT_EQ(loaded.overlayY, 25);

    // A refused key falls back to Scroll Lock, and the list of delays ends at the first entry that
    // is not a number, so the 900 after "x" is not taken.
    profile.WriteInt("CLOCK", "STARTKEY", 'A');  // a key of the game's own
    profile.WriteString("CLOCK", "DELAYS", "1500 x 900");
    ClockLinkSettings odd;
    odd.Load(profile);
    EXPECT_EQ(odd.startKey, clock_key::kScrollLock);
    EXPECT_EQ(odd.delaysMs, (std::vector<int>{1500}));
    EXPECT_EQ(KeyName(clock_key::kScrollLock), "Scroll Lock");
    EXPECT_EQ(KeyName(0x41), "key 0x41");
}
