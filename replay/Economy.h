#pragma once
#include <vector>

#include "replay/GameData.h"

namespace tempora::replay {

// The game's mining, as players measured it at the Fastest speed, where a real
// minute is 1,428.6 frames. The model counts an even flow rather than trips of
// 8: the openings it decides from are made of hundreds of trips.
namespace mining {
constexpr double kFramesAMinute = 1428.6;
// Minerals a worker brings a minute with one worker a patch, travel included,
// on a main base of 9 patches (published timings of the game): SCV 65.0,
// Drone 67.1, Probe 68.1.
constexpr double kSCVMineralsAMinute = 65.0, kDroneMineralsAMinute = 67.1, kProbeMineralsAMinute = 68.1;
// The published saturation of a 9-patch base, minerals a minute by workers:
// 9: 585, 11: 663, 13: 741 ... 27: 1,285, 29: 1,285. Linear to one worker a
// patch; each worker past it, up to three a patch, adds 39 a minute (0.6 of
// a worker alone on its patch, who waits less); past three a patch, nothing.
constexpr int kPatchesPerBase = 9;
constexpr double kSharedPatchShare = 39.0 / 65.0;
// Where the model departs from them: those are means over a base's nine
// patches, the near and the far. The first workers of a base take its
// nearest patches, and the openings of the real replays (their first four
// minutes are right, orders paid when they were given) show them bringing
// about 74 a minute: the model's first kNearPatches workers of a base mine
// at kNearPatchMineralsAMinute, and the others at what keeps the base's mean
// at the published figure.
constexpr int kNearPatches = 4;
constexpr double kNearPatchMineralsAMinute = 74.3;
constexpr int kWorkersPerPatch = 3;
// Gas: 103 a worker a minute, three workers saturating a geyser at 309
// (published; a worker mines a geyser 37 frames, a patch 80).
constexpr double kGasAMinute = 103.0;
constexpr int kWorkersPerGeyser = 3;
// A new worker walks to the minerals before its first trip counts (the
// model's own figure, set on the openings of real games).
constexpr int kFirstTripFrames = 40;
// A Probe that places a structure walks from the minerals to the site and
// back before it mines again: about six seconds (the model's own figure; the
// map, and so the distance, is not known).
constexpr int kPlacingWalkFrames = 150;
}  // namespace mining

// The money side of one player's opening: minerals and gas, the workers that
// bring them, and supply, by the figures above.
class Economy {
public:
    // The start of a game: 50 minerals, four workers, the town hall's supply
    // (and the Zerg's first Overlord).
    explicit Economy(GameRace race);

    // Mines from the current frame up to `frame`.
    void AdvanceTo(int frame);

    bool CanPay(int minerals, int gas) const;
    void Pay(int minerals, int gas);  // never below nothing (an order the player's clicks say was paid)
    void Refund(int minerals, int gas);
    int Minerals() const { return static_cast<int>(minerals_); }
    int Gas() const { return static_cast<int>(gas_); }

    // Workers: a new one starts mining after its walk; one that leaves (a
    // drone becoming a building, an SCV constructing) stops at once.
    void AddWorker(int frame);
    bool TakeWorker();  // false when no worker mines
    void ReturnWorker(int frame) { AddWorker(frame); }
    void AddGeyser();   // a finished gas building takes up to three workers
    void AddBase() { ++bases_; }
    bool MinesGas() const { return gasWorkers_ > 0; }

    // Supply in halves: used counts what is made or in production; the cap
    // what finished providers give, at most 200.
    int SupplyUsed() const { return supplyUsed_; }
    int SupplyCap() const;
    int SupplyShown() const { return (supplyUsed_ + 1) / 2; }
    bool HasSupplyFor(int halves) const { return halves <= 0 || supplyUsed_ + halves <= SupplyCap(); }
    void UseSupply(int halves) { supplyUsed_ += halves; }
    void ProvideSupply(int halves) { supplyProvided_ += halves; }

private:
    double MineralIncomePerFrame() const;

    double mineralsPerWorkerFrame_;  // the race's worker alone on its patch
    int frame_ = 0;
    double minerals_ = 50;
    double gas_ = 0;
    int miningWorkers_ = 0;
    int gasWorkers_ = 0;
    int geysers_ = 0;
    int bases_ = 1;
    std::vector<int> walkingWorkers_;  // frames at which they start mining
    int supplyUsed_ = 0;
    int supplyProvided_ = 0;
};

}  // namespace tempora::replay
