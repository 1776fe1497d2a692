/*
 * Reads real replay files from a shared folder in full and compares each with one row of a table:
 * the header facts first, then the first two structures ordered by the players listed. A player is
 * looked up by name, the id found picks that player's commands, and their frames become clock
 * times that match the table's text. Without the folder the test is skipped, not failed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "fakes/SharedReplays.h"
#include "replay/ReplayReader.h"

namespace tempora::replay {
namespace {

struct Opening {
    const char* player;
    uint16_t firstUnit;  // what the player's first Build places
    const char* firstAt;  // game time of that Build
    uint16_t secondUnit;
    const char* secondAt;
};

// The players are compared by index, so their order matters. The openings are matched by name, so
// they may come in another order or leave a player out, as the last row does.
struct RealReplay {
    const char* file;
    ReplayForm form;
    uint32_t frames;
    const char* map;
    std::vector<std::pair<const char*, uint8_t>> players;  // name and race, in record order
    std::vector<Opening> openings;
};

// Counts 42 ms a frame, which holds only at speed 6, and drops the part of a second: frame 2050
// gives 86100 ms, 86 seconds, "1:26". The 32-bit product would wrap past frame 102261126.
std::string TimeOf(uint32_t frame) {
    const uint32_t seconds = frame * 42 / 1000;
    return std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
}

// The pointer leads into the replay's own player list, so the replay must outlive it. The first
// match wins, and an unknown name gives null.
const Player* Named(const Replay& replay, const std::string& name) {
    for (const Player& player : replay.header.players) {
        if (player.name == name) return &player;
    }
    return nullptr;
}

// The structures a player placed, in order, with their game time.
std::vector<std::pair<uint16_t, std::string>> Builds(const Replay& replay, uint8_t playerId) {
    std::vector<std::pair<uint16_t, std::string>> builds;
    for (const Command& command : CommandsOf(replay, playerId)) {
        const auto* build = std::get_if<BuildPayload>(&command.payload);
        // A landing has the same payload but puts up nothing new. Repeated or replaced orders stay
        // in the list, so this shows what was clicked, not what was finally built.
        if (build && build->order != build_order::kLanding) builds.emplace_back(build->unit, TimeOf(command.frame));
    }
    return builds;
}

TEST(RealReplaysTest, EachReplayGivesTheFactsOfItsReadme) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    constexpr uint16_t kSupplyDepot = 0x6D, kBarracks = 0x6F, kHatchery = 0x83, kSpawningPool = 0x8E,
                       kExtractor = 0x95, kPylon = 0x9C, kGateway = 0xA0, kNexus = 0x9A, kEvolutionChamber = 0x8B;
    // The map names are split into several literals because a hex escape takes in every hex digit
    // after it: "\x05" joined to "1.0" would be read as one escape, \x051.
    const RealReplay replays[] = {
        {"classic-tvz-2008.rep", ReplayForm::Classic, 45149, "\x04" "Andromeda \x05" "1.0",
         {{"MBC_Sea[Shield]", race::kTerran}, {"CJ sAviOr", race::kZerg}},
         {{"MBC_Sea[Shield]", kSupplyDepot, "0:56", kBarracks, "1:26"},
          {"CJ sAviOr", kHatchery, "1:45", kSpawningPool, "2:03"}}},
        {"classic-pvt-cp949-2010.rep", ReplayForm::Classic, 44578, "\x07\xED\x88\xAC\xED\x98\xBC \x05" "1.3",
         {{"Light[aLive]", race::kTerran}, {"Minus)Candy", race::kProtoss}},
         {{"Minus)Candy", kPylon, "0:49", kNexus, "1:48"}, {"Light[aLive]", kSupplyDepot, "0:55", kBarracks, "1:23"}}},
        {"r118-zvt-6pool-2017.rep", ReplayForm::V118, 25778, "| iCCup | Fighting Spirit ",
         {{"babee", race::kTerran}, {"chobo85", race::kZerg}},
         {{"chobo85", kSpawningPool, "0:50", kExtractor, "2:08"}, {"babee", kSupplyDepot, "0:57", kBarracks, "1:29"}}},
        {"r121-zvp-2023.rep", ReplayForm::V121, 34292, "\x07Retro \x05" "1.2",
         {{"LC_Tyson", race::kProtoss}, {"lllIlIlIIIl11", race::kZerg}},
         {{"lllIlIlIIIl11", kSpawningPool, "1:13", kHatchery, "1:57"}, {"LC_Tyson", kPylon, "0:47", kGateway, "1:13"}}},
        {"r121-zvt-rawchunk-2025.rep", ReplayForm::V121, 30979, "\x07" "E\x06" "clipse \x05" "1.3",
         {{"[z]home", race::kZerg}, {"IlIIlIlIlIIllII", race::kTerran}},
         {{"[z]home", kHatchery, "1:38", kEvolutionChamber, "1:53"}}},
    };
    for (const RealReplay& expected : replays) {
        SCOPED_TRACE(expected.file);
        std::string content;
        ASSERT_TRUE(ReadWholeFile(SharedReplays() + expected.file, content));
        Replay replay;
        std::string error;
        ASSERT_TRUE(ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay, error))
            << error;
        const ReplayHeader& header = replay.header;
        EXPECT_EQ(header.form, expected.form);
        EXPECT_EQ(header.frames, expected.frames);
        EXPECT_EQ(header.engine, 1);
        // The clock times below depend on this speed.
        EXPECT_EQ(header.speed, 6);
        EXPECT_EQ(header.mapName, expected.map);
        // Stops the test before the loop can index past a shorter player list.
        ASSERT_EQ(header.players.size(), expected.players.size());
        for (size_t i = 0; i < expected.players.size(); ++i) {
            EXPECT_EQ(header.players[i].name, expected.players[i].first);
            EXPECT_EQ(header.players[i].race, expected.players[i].second);
            EXPECT_TRUE(header.players[i].IsHuman());
        }
        for (const Opening& opening : expected.openings) {
            const Player* player = Named(replay, opening.player);
            ASSERT_NE(player, nullptr) << opening.player;
            const auto builds = Builds(replay, player->id);
            // Both entries are indexed next, so a shorter list must end the test here.
            ASSERT_GE(builds.size(), 2u) << opening.player;
            EXPECT_EQ(builds[0], std::make_pair(opening.firstUnit, std::string(opening.firstAt))) << opening.player;
            EXPECT_EQ(builds[1], std::make_pair(opening.secondUnit, std::string(opening.secondAt))) << opening.player;
        }
    }
}

}  // namespace
}  // namespace tempora::replay
