/*
 * Simulates a player's income, spending and supply as a continuous flow. AdvanceTo moves the clock
 * and adds minerals and gas at the rates the current workers give, so callers advance to an
 * event's frame before changing workers or bases; otherwise the change would count for time
 * already past. New workers wait in a walking list until their arrival frame, then join the
 * miners.
 */
#include "replay/Economy.h"

#include <algorithm>

namespace tempora::replay {

namespace {

double MineralsAMinute(GameRace race) {
    switch (race) {
        case GameRace::Terran: return mining::kSCVMineralsAMinute;
        case GameRace::Zerg: return mining::kDroneMineralsAMinute;
        case GameRace::Protoss: return mining::kProbeMineralsAMinute;
    }
    return mining::kSCVMineralsAMinute;
}

}  // namespace

Economy::Economy(GameRace race) : mineralsPerWorkerFrame_(MineralsAMinute(race) / mining::kFramesAMinute) {
    miningWorkers_ = 4;
    supplyUsed_ = 4 * FindUnit(WorkerOf(race))->supplyUsed;
    supplyProvided_ = FindUnit(TownHallOf(race))->supplyProvided;
    if (race == GameRace::Zerg) supplyProvided_ += FindUnit(unit::kOverlord)->supplyProvided;
}

double Economy::MineralIncomePerFrame() const {
    using namespace mining;
    const double nearRate = kNearPatchMineralsAMinute / kFramesAMinute;
    // Chosen so that nine workers still bring the race's mean: for SCVs, (9 * 65 - 4 * 74.3) / 5 =
    // 57.56 a minute.
    const double farRate =
        (kPatchesPerBase * mineralsPerWorkerFrame_ - kNearPatches * nearRate) / (kPatchesPerBase - kNearPatches);
    const int near = std::min(miningWorkers_, bases_ * kNearPatches);
    const int alone = std::min(miningWorkers_, bases_ * kPatchesPerBase);
    // Eleven SCVs on one base are 4 near, 5 far and 2 sharing: 297.2 + 287.8 + 78 = 663 a minute.
    // Beyond 27 workers a base, more add nothing.
    const int sharing = std::min(miningWorkers_ - alone, bases_ * kPatchesPerBase * (kWorkersPerPatch - 1));
    return near * nearRate + (alone - near) * farRate + sharing * kSharedPatchShare * mineralsPerWorkerFrame_;
}

void Economy::AdvanceTo(int frame) {
    while (frame_ < frame) {
        // Walking workers start mining in the frame they arrive.
        for (auto it = walkingWorkers_.begin(); it != walkingWorkers_.end();) {
            if (*it <= frame_) {
                ++miningWorkers_;
                it = walkingWorkers_.erase(it);
            } else {
                ++it;
            }
        }
        // Without walking workers the income is the same every frame: take
        // the rest of the stretch in one step.
        int until = frame;
        // Stops at the next arrival, as the rate changes there: from frame 100 to 200 with an
        // arrival at 140, the steps are 40 and 60 frames. An arrival at the target frame itself
        // joins on the next advance.
        for (int arrival : walkingWorkers_) until = std::min(until, arrival);
        if (until <= frame_) until = frame_ + 1;
        const int frames = until - frame_;
        minerals_ += MineralIncomePerFrame() * frames;
        gas_ += gasWorkers_ * mining::kGasAMinute / mining::kFramesAMinute * frames;
        frame_ = until;
    }
}

bool Economy::CanPay(int minerals, int gas) const { return minerals_ >= minerals && gas_ >= gas; }

void Economy::Pay(int minerals, int gas) {
    // The balance stops at 0 and the shortfall is forgotten, not carried as a debt.
    minerals_ = std::max(0.0, minerals_ - minerals);
    gas_ = std::max(0.0, gas_ - gas);
}

void Economy::Refund(int minerals, int gas) {
    minerals_ += minerals;
    gas_ += gas;
}

void Economy::AddWorker(int frame) { walkingWorkers_.push_back(frame + mining::kFirstTripFrames); }

bool Economy::TakeWorker() {
    if (miningWorkers_ > 0) {
        --miningWorkers_;
        return true;
    }
    if (!walkingWorkers_.empty()) {
        // Takes the worker added last. Gas workers are left alone, so this can fail while some
        // still mine gas.
        walkingWorkers_.pop_back();
        return true;
    }
    return false;
}

void Economy::AddGeyser() {
    ++geysers_;
    // Takes what is there: with two miners, two move, and the geyser is not filled up later.
    const int moved = std::min(mining::kWorkersPerGeyser, miningWorkers_);
    miningWorkers_ -= moved;
    gasWorkers_ += moved;
}

// Limited on reading, so supplyProvided_ keeps any surplus over the cap.
int Economy::SupplyCap() const { return std::min(supplyProvided_, kSupplyCapHalves); }

}  // namespace tempora::replay
