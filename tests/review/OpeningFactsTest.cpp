#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/PlayerOrders.h"
#include "replay/ReplayReader.h"
#include "review/OpeningFacts.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::review {
namespace {

using replay::testing::CommandBytes;

constexpr uint16_t kProbe = 64, kPylon = 156, kDrone = 41, kOverlord = 42, kSpawningPool = 142;

// One player's commands in a small replay of the 1.21 form, read back and
// modelled as a review models them.
replay::Opening Modelled(uint8_t race, const CommandBytes& commands) {
    replay::testing::ReplayContent content;
    content.players = {{0, 0, 2, race, 1, "Alpha"}, {1, 1, 2, 1, 2, "Beta"}};
    content.commands = commands.bytes();
    content.frames = 10000;
    const replay::testing::Bytes file = replay::testing::WriteReplay(content);
    replay::Replay replay;
    std::string error;
    EXPECT_TRUE(replay::ReadReplay(file.data(), file.size(), true, replay, error)) << error;
    return replay::ModelOpening(static_cast<replay::GameRace>(race), replay::OrdersOf(replay, 0, 10000), 10000);
}

std::vector<std::string> Blocks(const std::vector<SupplyBlock>& blocks) {
    std::vector<std::string> lines;
    for (const SupplyBlock& block : blocks) {
        lines.push_back(std::to_string(block.from) + "+" + std::to_string(block.seconds));
    }
    return lines;
}

// Probes are queued until the Nexus's 9 supply is used (1:03); two more are
// refused while the Pylon ordered then builds (done at 1:22). After it,
// eight Probes fill the 17 supply (the last at 2:49) and one more is refused
// at 3:04 with no provider in production.
CommandBytes ProtossBlockedTwice() {
    CommandBytes commands;
    commands.At(1500).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe)
        .At(1510).Build(0, 0x1F, 20, 20, kPylon).At(1750).Train(0, kProbe).At(1850).Train(0, kProbe);
    // After the Pylon: eight Probes more, one every 12 s, fill 17 of 17.
    for (int i = 0; i < 8; ++i) commands.At(2000 + i * 290).Train(0, kProbe);
    commands.At(4400).Train(0, kProbe);
    return commands;
}

TEST(SupplyBlocks, RunFromTheLastSupplyTakenToTheProviderDone) {
    const replay::Opening opening = Modelled(2, ProtossBlockedTwice());
    // 1:03 (the fifth Probe) to 1:22 (the Pylon done); 2:49 to the end of
    // what is reviewed, as nothing was on its way to end it.
    EXPECT_EQ(Blocks(SupplyBlocksOf(opening, FrameOf(200))), (std::vector<std::string>{"63+19", "169+31"}));
    EXPECT_EQ(Blocks(SupplyBlocksOf(opening, FrameOf(400))), (std::vector<std::string>{"63+19", "169+231"}));
    // Up to a frame before the second refusal only the first block counts.
    EXPECT_EQ(Blocks(SupplyBlocksOf(opening, 4399)), std::vector<std::string>{"63+19"});
}

TEST(SupplyBlocks, NoneWithoutARefusal) {
    const replay::Opening opening =
        Modelled(2, CommandBytes().At(100).Train(0, kProbe).At(1510).Build(0, 0x1F, 20, 20, kPylon));
    EXPECT_TRUE(SupplyBlocksOf(opening, FrameOf(300)).empty());
}

TEST(WorkersByMinute, CountsWorkersDoneLessDronesThatBecameBuildings) {
    // Two drones at once and two more at 0:40 (each 20 s); the Spawning Pool
    // takes one at 1:05. An Overlord is not a worker.
    const replay::Opening opening =
        Modelled(0, CommandBytes().At(10).UnitMorph(0, kDrone).At(300).UnitMorph(0, kOverlord)
                        .At(950).UnitMorph(0, kDrone).At(960).UnitMorph(0, kDrone)
                        .At(1550).Build(0, 0x19, 40, 40, kSpawningPool));
    std::vector<std::string> counts;
    for (const WorkerCount& count : WorkersByMinute(opening, replay::GameRace::Zerg, FrameOf(180))) {
        counts.push_back(std::to_string(count.minute) + ":" + std::to_string(count.count));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"1:7", "2:6", "3:6"}));
}

}  // namespace
}  // namespace tempora::review
