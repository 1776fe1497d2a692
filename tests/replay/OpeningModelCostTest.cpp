// The opening model takes replays from strangers: its cost must grow with the
// orders a file holds, never with their square, and what it keeps of refused
// orders must stay small whatever their number.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>

#include "replay/PlayerOrders.h"
#include "replay/ReplayReader.h"
#include "tests/replay/HostileReplays.h"

namespace tempora::replay {
namespace {

Replay Read(const testing::Bytes& file) {
    Replay replay;
    std::string error;
    EXPECT_TRUE(ReadReplay(file.data(), file.size(), true, replay, error)) << error;
    return replay;
}

Opening ModelFirstPlayer(const Replay& replay) {
    return ModelOpening(GameRace::Protoss, OrdersOf(replay, 0, kDefaultUntilFrames), kDefaultUntilFrames);
}

// The least processor time of three runs, so that a busy machine counts as
// little as it can.
double ModelSeconds(const Replay& replay) {
    double least = 1e9;
    for (int run = 0; run < 3; ++run) {
        const std::clock_t start = std::clock();
        const Opening opening = ModelFirstPlayer(replay);
        least = std::min(least, static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        EXPECT_LE(opening.steps.size(), 8u);  // what a minute and a half of mining pays
    }
    return least;
}

// Four times the orders cost about four times as much; their square would
// cost sixteen. Eight leaves room for a loaded machine and for caches.
TEST(OpeningModelCost, GrowsWithTheOrdersNotTheirSquare) {
    const struct {
        const char* name;
        testing::Bytes (*make)(size_t);
    } cases[] = {{"placements replacing each other", testing::ReplacedPlacementsReplay},
                 {"refused upgrades", testing::RefusedUpgradesReplay},
                 {"Pylons on tiles of their own", testing::PylonOrdersReplay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const double few = ModelSeconds(Read(c.make(20000)));
        const double many = ModelSeconds(Read(c.make(80000)));
        EXPECT_LT(many, 8 * std::max(few, 0.005)) << few << " s for 20,000 orders, " << many << " s for 80,000";
    }
}

// A refused or replaced order leaves a count, not a line each: the lines
// listed stop at a bound far above what a real game's seven minutes make.
TEST(OpeningModelCost, RefusedOrdersLeaveABoundedList) {
    for (auto make : {testing::ReplacedPlacementsReplay, testing::RefusedUpgradesReplay, testing::PylonOrdersReplay}) {
        const Opening opening = ModelFirstPlayer(Read(make(100000)));
        EXPECT_LE(opening.dropped.size(), 10000u);
    }
}

}  // namespace
}  // namespace tempora::replay
