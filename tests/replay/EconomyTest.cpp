#include <gtest/gtest.h>

#include "replay/Economy.h"

namespace tempora::replay {
namespace {

// Minerals and gas a minute of one base with `workers` workers (four from
// the start, the rest added and arrived), and `geysers` gas buildings.
struct AMinute {
    double minerals;
    double gas;
};
AMinute IncomeOf(GameRace race, int workers, int geysers) {
    Economy economy(race);
    for (int added = 4; added < workers; ++added) economy.AddWorker(0);
    economy.AdvanceTo(mining::kFirstTripFrames);
    for (int g = 0; g < geysers; ++g) economy.AddGeyser();
    const double minerals = economy.Minerals(), gas = economy.Gas();
    constexpr int kTenMinutes = 14286;
    economy.AdvanceTo(mining::kFirstTripFrames + kTenMinutes);
    return {(economy.Minerals() - minerals) / 10, (economy.Gas() - gas) / 10};
}

// The published saturation of a 9-patch base (SCVs): linear to one worker a
// patch, 39 a minute more for each worker up to three a patch, then nothing;
// the other races by their worker's own rate.
TEST(EconomyTest, MinesAsTheGamesPublishedFiguresSay) {
    const struct {
        GameRace race;
        int workers;
        double perMinute;
    } cases[] = {{GameRace::Terran, 9, 585},  {GameRace::Terran, 11, 663},  {GameRace::Terran, 17, 896},
                 {GameRace::Terran, 27, 1285}, {GameRace::Terran, 29, 1285}, {GameRace::Zerg, 9, 604},
                 {GameRace::Protoss, 9, 613},  {GameRace::Protoss, 27, 1346}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.workers) + " workers of race " + std::to_string(static_cast<int>(c.race)));
        EXPECT_NEAR(IncomeOf(c.race, c.workers, 0).minerals, c.perMinute, 3);
    }
}

// Three workers saturate a geyser at 309 gas a minute; they leave the
// minerals for it.
TEST(EconomyTest, AGeyserTakesThreeWorkers) {
    const AMinute withGas = IncomeOf(GameRace::Protoss, 12, 1);
    EXPECT_NEAR(withGas.gas, 309, 1);
    EXPECT_NEAR(withGas.minerals, IncomeOf(GameRace::Protoss, 9, 0).minerals, 1);
}

// The first workers of a base take its nearest patches: the start's four
// bring more than the mean, what the first minutes of real games show.
TEST(EconomyTest, TheFirstWorkersMineTheNearestPatches) {
    EXPECT_NEAR(IncomeOf(GameRace::Terran, 4, 0).minerals, 4 * mining::kNearPatchMineralsAMinute, 1);
}

}  // namespace
}  // namespace tempora::replay
