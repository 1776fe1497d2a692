/*
 * Checks which alert kinds depend on reading the game's memory, and when the page explains that
 * they are off. The note needs two things at once: a clocked game and at least one enabled alert
 * of a kind that needs memory. In the other cases tested it is empty.
 */
#include <gtest/gtest.h>

#include "alerts/AlertsSettings.h"
#include "alerts/MemoryAlerts.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

constexpr char kNote[] =
    "Minerals, gas and supply alerts need the game's memory: they are off while Tempora coaches by the clock";

TEST(MemoryAlerts, OnlyTheApmAlertGoesWithoutTheGamesMemory) {
    EXPECT_FALSE(NeedsGameMemory(AlertKind::ApmLow));
    for (AlertKind kind : {AlertKind::MineralLow, AlertKind::MineralHigh, AlertKind::GasLow, AlertKind::GasHigh,
                           AlertKind::SupplyLow})
        EXPECT_TRUE(NeedsGameMemory(kind)) << static_cast<int>(kind);
}

// The page tells why while a clocked game runs and one of those alerts is on.
TEST(MemoryAlerts, ThePageSaysWhyTheyAreOffInAClockedGame) {
    // An empty note means that nothing is shown. The last row has a memory alert on but no clocked
    // game, so the clock alone decides there.
    struct Case {
        const char* name;
        bool clocked;
        AlertKind on;  // the one alert turned on
        const char* note;
    } cases[] = {
        {"clocked, gas too high on", true, AlertKind::GasHigh, kNote},
        {"clocked, supply on", true, AlertKind::SupplyLow, kNote},
        {"clocked, only the APM alert on: nothing is off", true, AlertKind::ApmLow, ""},
        {"a game that is read", false, AlertKind::MineralLow, ""},
    };
    for (const Case& c : cases) {
        MemoryProfile profile;
        AlertsSettings settings(profile);
        // Every kind is set, not just the one under test: monitors start enabled, so one left
        // alone would bring up the note in the APM row.
        for (int index = 0; index < kAlertKindCount; ++index)
            settings.Monitor(static_cast<AlertKind>(index)).enable = static_cast<AlertKind>(index) == c.on;
        EXPECT_EQ(MemoryAlertsNote(c.clocked, settings), c.note) << c.name;
    }
}

}  // namespace
}  // namespace tempora
