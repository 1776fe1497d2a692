/*
 * Pins down two lookups that share their strings: the catalogue, which turns an action id into a
 * text and a duration, and GoalKindOf, which sorts such a text by how it begins. Ids run from 1 to
 * ActionCount(). The second test sends the texts of that whole range through GoalKindOf, so a
 * changed text can upset the tally as well as the lookup.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "coaching/ActionCatalogue.h"
#include "coaching/GoalKind.h"

namespace tempora {
namespace {

TEST(ActionCatalogue, HoldsTheGameActionsByIdWithNothingAtZero) {
    EXPECT_EQ(ActionCount(), 166);
    struct Case {
        int id;
        const char* text;
        int duration;
    } cases[] = {
        {1, "Train Marine", 20},        {58, "Make Nuclear Warhead", 85},
        {59, "Train Dark Templar", 43}, {75, "Build Pylon", 26},
        {114, "Upgrade Plasma Shields", 226}, {115, "Hatch Zergling", 24},
        {131, "Build Hydralisk den", 34}, {134, "Build Queen's Nest", 51},
        {146, "Research ling Speed", 85}, {164, "Upgrade Flyer Attacks", 226},
        {165, "Build Scarab", 0},       {166, "Build Interceptor", 0},
    };
    for (const Case& c : cases) {
        ASSERT_NE(ActionText(c.id), nullptr) << c.id;
        EXPECT_STREQ(ActionText(c.id), c.text) << c.id;
        EXPECT_EQ(ActionDuration(c.id), c.duration) << c.id;
    }
    // One step outside either end the text is null and the duration 0, so the text tells an
    // unknown id from a known one without a duration.
    for (int id : {0, -1, 167}) {
        EXPECT_EQ(ActionText(id), nullptr) << id;
        EXPECT_EQ(ActionDuration(id), 0) << id;
    }
}

TEST(ActionCatalogue, KindsOverTheWholeCatalogue) {
    std::map<GoalKind, int> tally;
    for (int id = 1; id <= ActionCount(); ++id) {
        ASSERT_NE(ActionText(id), nullptr) << id;
        ++tally[GoalKindOf(ActionText(id))];
        // Ids 165 and 166 have duration 0, so the check for a positive one stops at 164.
        if (id < 165) {
            EXPECT_GT(ActionDuration(id), 0) << id;
        }
    }
    // 52 + 39 + 74 + 1 gives the 166 ids; the single Other is "Make Nuclear Warhead".
    EXPECT_EQ(tally[GoalKind::Structure], 52);
    EXPECT_EQ(tally[GoalKind::Unit], 39);
    EXPECT_EQ(tally[GoalKind::Research], 74);
    EXPECT_EQ(tally[GoalKind::Other], 1);
}

// Case is ignored and a short beginning is enough: "resea" is already Research. "Add" needs a
// blank after it, so "add" and "Addon" are Other. Leading blanks are not skipped.
TEST(GoalKindOf, TellsTheKindByTheFirstVerb) {
    struct Case {
        const char* text;
        GoalKind kind;
    } cases[] = {
        {"Build Pylon", GoalKind::Structure},   {"BUILDINGS", GoalKind::Structure},
        {"Warp Gate", GoalKind::Structure},     {"evolve to Lair", GoalKind::Structure},
        {"Add Comsat Station", GoalKind::Structure}, {"Addon", GoalKind::Other},
        {"add", GoalKind::Other},               {"Train Marine", GoalKind::Unit},
        {"hatch Drone", GoalKind::Unit},        {"Morph Lurker", GoalKind::Unit},
        {"Research Storm", GoalKind::Research}, {"Upgraded", GoalKind::Research},
        {"resea", GoalKind::Research},          {" Build Pylon", GoalKind::Other},
        {"Make Nuclear Warhead", GoalKind::Other}, {"", GoalKind::Other},
    };
    for (const Case& c : cases) EXPECT_EQ(GoalKindOf(c.text), c.kind) << c.text;
}

}  // namespace
}  // namespace tempora
