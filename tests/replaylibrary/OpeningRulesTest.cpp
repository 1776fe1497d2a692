/*
 * Checks how a build order gets its name. OpeningName takes a race and the structures in order,
 * with their supply and time, and gives the name of a rule, or else the first structures
 * themselves. Most tests feed it short lists made by hand, where a pair of cases often differs in
 * one detail; the last one sends real replays through IndexReplay and compares the opening and
 * matchup stored for a player.
 */
#include <gtest/gtest.h>

#include "fakes/SharedReplays.h"
#include "replaylibrary/IndexedGame.h"
#include "replay/OpeningRules.h"

namespace tempora::replaylibrary {
namespace {

using replay::BuiltStructure;
using replay::IsOpeningName;
using replay::OpeningName;

// "9 Spawning Pool, 10 Hatchery" as the structures of a build order (a
// second apart, so that order is what the text says).
std::vector<BuiltStructure> Build(const std::vector<std::pair<int, const char*>>& steps) {
    std::vector<BuiltStructure> structures;
    int seconds = 30;
    // The first structure stands at 40 seconds and each further one 10 seconds later, early enough
    // in these short lists for the rules bound by time.
    for (const auto& [supply, name] : steps) structures.push_back({name, supply, seconds += 10});
    return structures;
}

// The steps are pairs of supply and structure in the order built, and an empty expected name means
// that the build has none.
struct RuleCase {
    char race;
    std::vector<std::pair<int, const char*>> steps;
    const char* expected;
};

TEST(OpeningRules, NameTheOpeningsPlayersName) {
    // Order counts as much as supply: overlord then pool at 9 is an Overpool, pool then overlord
    // at 9 is a 9 Pool. A name's number need not be the supply either, since a hatchery at 11 is a
    // 12 Hatch. For the Terran the later buildings decide: Barracks and Command Center is 1
    // Barracks expand, a Factory between them makes it Factory expand, and a Starport before the
    // Command Center makes it 1-1-1.
    const RuleCase cases[] = {
        {'Z', {{4, "Spawning Pool"}, {5, "Overlord"}}, "4/5 Pool"},
        {'Z', {{5, "Spawning Pool"}}, "4/5 Pool"},
        {'Z', {{7, "Spawning Pool"}, {8, "Overlord"}}, "7 Pool"},
        {'Z', {{8, "Spawning Pool"}}, "8 Pool"},
        {'Z', {{9, "Overlord"}, {9, "Spawning Pool"}, {11, "Hatchery"}}, "Overpool"},
        {'Z', {{9, "Spawning Pool"}, {9, "Overlord"}, {11, "Hatchery"}}, "9 Pool"},
        {'Z', {{9, "Overlord"}, {12, "Spawning Pool"}, {13, "Hatchery"}}, "12 Pool"},
        {'Z', {{9, "Overlord"}, {9, "Hatchery"}, {10, "Spawning Pool"}}, "9 Hatch"},
        // A hatchery first is never an Overpool, whatever the overlord's supply.
        {'Z', {{9, "Overlord"}, {11, "Hatchery"}, {10, "Spawning Pool"}}, "12 Hatch"},
        {'Z', {{9, "Overlord"}, {12, "Hatchery"}, {13, "Hatchery"}, {14, "Spawning Pool"}}, "3 Hatch before Pool"},
        {'T', {{8, "Barracks"}, {8, "Barracks"}, {9, "Supply Depot"}}, "BBS"},
        {'T', {{9, "Supply Depot"}, {11, "Barracks"}, {13, "Barracks"}, {15, "Refinery"}}, "2 Barracks"},
        {'T', {{9, "Supply Depot"}, {11, "Barracks"}, {15, "Command Center"}}, "1 Barracks expand"},
        {'T', {{9, "Supply Depot"}, {14, "Command Center"}, {15, "Barracks"}}, "CC first"},
        {'T', {{9, "Supply Depot"}, {11, "Barracks"}, {12, "Refinery"}, {16, "Factory"}, {20, "Command Center"}},
         "Factory expand"},
        {'T', {{11, "Barracks"}, {12, "Refinery"}, {16, "Factory"}, {20, "Starport"}, {22, "Starport"}},
         "2 Port Wraith"},
        {'T', {{11, "Barracks"}, {12, "Refinery"}, {16, "Factory"}, {20, "Starport"}, {26, "Command Center"}},
         "1-1-1"},
        {'P', {{8, "Pylon"}, {10, "Gateway"}, {12, "Gateway"}}, "2 Gate"},
        {'P', {{8, "Pylon"}, {10, "Gateway"}, {12, "Assimilator"}, {14, "Cybernetics Core"}, {16, "Gateway"}},
         "1 Gate Core"},
        {'P', {{8, "Pylon"}, {9, "Forge"}, {14, "Nexus"}, {15, "Gateway"}}, "Forge expand"},
        {'P', {{8, "Pylon"}, {12, "Nexus"}, {14, "Gateway"}}, "Nexus first"},
        {'P', {{8, "Pylon"}, {10, "Gateway"}, {20, "Nexus"}, {21, "Cybernetics Core"}}, "Gate expand"},
        // No rule: the first two structures, supply buildings aside.
        {'P', {{8, "Pylon"}, {14, "Stargate"}, {15, "Robotics Facility"}}, "14 Stargate, 15 Robotics Facility"},
        {'Z', {{10, "Spawning Pool"}, {10, "Extractor"}, {11, "Overlord"}}, "10 Spawning Pool, 10 Extractor"},
        {'T', {{9, "Supply Depot"}}, ""},
    };
    for (const RuleCase& c : cases) {
        std::string steps;
        // The steps are written out again for the message, since the race and the expected name
        // would not tell which case failed.
        for (const auto& [supply, name] : c.steps) steps += std::to_string(supply) + " " + name + "; ";
        EXPECT_EQ(OpeningName(c.race, Build(c.steps)), c.expected) << c.race << ": " << steps;
    }
}

TEST(OpeningRules, ARuleBoundByTimeMissesALateBuild) {
    // The pool stands at 421 seconds, one past seven minutes. Build is not used because it would
    // put it at 40 seconds, where the same pool is a 9 Pool. Past the bound the name falls back to
    // the supply and the structure, and with a single structure just one is named.
    std::vector<BuiltStructure> late = {{"Spawning Pool", 9, 7 * 60 + 1}};
    EXPECT_EQ(OpeningName('Z', late), "9 Spawning Pool");
}

TEST(OpeningRules, OpeningNamesAreFoundInAnyLetterCase) {
    std::string canonical;
    // The name comes back in the spelling of the rules, so a caller can go on with that instead of
    // with what was typed.
    EXPECT_TRUE(IsOpeningName("9 pool", canonical));
    EXPECT_EQ(canonical, "9 Pool");
    // The whole text has to be a name: one that starts with a known opening and goes on is
    // refused.
    EXPECT_FALSE(IsOpeningName("9 Pool'; DROP TABLE games; --", canonical));
}

TEST(OpeningRules, TheRealReplaysGetTheirOpeningsNames) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    struct Expected {
        const char* file;
        const char* player;
        const char* opening;
        const char* matchup;
    };
    // The matchup is seen from the player's own side, so the two players of one game have TvZ and
    // ZvT.
    const Expected expected[] = {
        {"classic-tvz-2008.rep", "MBC_Sea[Shield]", "1 Barracks expand", "TvZ"},
        {"classic-tvz-2008.rep", "CJ sAviOr", "12 Hatch", "ZvT"},
        {"classic-pvt-cp949-2010.rep", "Minus)Candy", "Nexus first", "PvT"},
        {"r118-zvt-6pool-2017.rep", "chobo85", "6 Pool", "ZvT"},
        {"r118-zvt-6pool-2017.rep", "babee", "1 Barracks expand", "TvZ"},
        {"r121-zvp-2023.rep", "lllIlIlIIIl11", "Overpool", "ZvP"},
        {"r121-zvp-2023.rep", "LC_Tyson", "Gate expand", "PvZ"},
        {"r121-zvt-rawchunk-2025.rep", "[z]home", "12 Hatch", "ZvT"},
    };
    for (const Expected& e : expected) {
        IndexedGame game;
        std::string error;
        ASSERT_TRUE(IndexReplay(SharedReplaySample(e.file), game, error)) << e.file << ": " << error;
        const IndexedPlayer* found = nullptr;
        // The loop takes a pointer into game.players, which stays good because game lives to the
        // end of this round and is not changed.
        for (const IndexedPlayer& player : game.players) found = player.name == e.player ? &player : found;
        // This has to stop the test, as the lines below read through the pointer.
        ASSERT_NE(found, nullptr) << e.file << ": " << e.player;
        EXPECT_EQ(found->opening, e.opening) << e.file << ": " << e.player;
        EXPECT_EQ(found->matchup, e.matchup) << e.file << ": " << e.player;
        EXPECT_EQ(game.players.size(), 2u) << e.file;
    }
}

}  // namespace
}  // namespace tempora::replaylibrary
