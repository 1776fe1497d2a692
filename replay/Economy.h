#pragma once
#include <vector>

#include "replay/GameData.h"

namespace tempora::replay {

// The money side of one player's opening: minerals and gas, the workers that
// bring them, and supply. The rates are documented approximations of the
// game's (it has no fixed rate: a trip depends on the distance to the patch):
// they are set so that the openings of real games come out right.
class Economy {
public:
    // A worker on minerals brings 8 minerals a trip. The rate began at a
    // trip every 170 frames on a main base patch (0.047 a frame) and was
    // raised to 0.052, a trip about every 154 frames, so that the openings
    // of the real replays come out at the times they were ordered.
    static constexpr double kMineralsPerWorkerFrame = 0.052;
    // Two workers a patch mine at the full rate; a main base has 8 patches.
    static constexpr int kFullRateWorkersPerBase = 16;
    // A third worker on a patch mostly waits for it: counted at a third.
    static constexpr double kExtraWorkerShare = 1.0 / 3.0;
    // A gas worker brings 8 gas a trip, about one every 127 frames: three
    // saturate a geyser at about 0.19 gas a frame. Set with the minerals'
    // rate on the real openings (it began at 0.057, three making 0.17).
    static constexpr double kGasPerWorkerFrame = 0.063;
    static constexpr int kWorkersPerGeyser = 3;
    // A new worker walks to the minerals before its first trip counts.
    static constexpr int kFirstTripFrames = 40;

    // The start of a game: 50 minerals, four workers, the town hall's supply
    // (and the Zerg's first Overlord).
    explicit Economy(GameRace race);

    // Mines from the current frame up to `frame`.
    void AdvanceTo(int frame);

    bool CanPay(int minerals, int gas) const;
    void Pay(int minerals, int gas);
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
