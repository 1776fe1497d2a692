/*
 * Turns a modelled opening into figures for a review: the spans when supply held the player up,
 * and a worker count for each full minute. Both walk the opening's steps and look up unit data
 * through UnitOf, which gives null for a step that is neither a unit nor a structure, so callers
 * test it first. All comparing is done in frames; seconds appear only in what is returned.
 */
#include "review/OpeningFacts.h"

#include <algorithm>
#include <string>

namespace tempora::review {
namespace {

using replay::OpeningStep;
using replay::StepKind;
using replay::UnitData;

const UnitData* UnitOf(const OpeningStep& step) {
    return step.kind == StepKind::Unit || step.kind == StepKind::Structure ? replay::FindUnit(step.id) : nullptr;
}

bool UsesSupply(const OpeningStep& step) {
    const UnitData* data = UnitOf(step);
    return data && step.kind == StepKind::Unit && data->supplyUsed > 0;
}

// When the block that refused an order at `refused` ended.
int BlockEnd(const replay::Opening& opening, int refused, int untilFrame) {
    int end = untilFrame;
    for (const OpeningStep& step : opening.steps) {
        const UnitData* data = UnitOf(step);
        if (!data) continue;
        // Providers ordered after the refusal count too; the minimum keeps whichever finishes
        // first.
        if (data->supplyProvided > 0 && step.frame + data->frames > refused) {
            end = std::min(end, step.frame + data->frames);
        }
        // Strictly later, where BlockStart accepts the same frame: a unit taken in the frame of
        // the refusal opens the block and cannot also close it.
        if (UsesSupply(step) && step.frame > refused) end = std::min(end, step.frame);
    }
    return end;
}

// When the supply was last taken up to `refused`: the block's start.
int BlockStart(const replay::Opening& opening, int refused, int notBefore) {
    int start = refused;
    for (const OpeningStep& step : opening.steps) {
        // The last match in the list wins, so the steps have to be in frame order.
        if (UsesSupply(step) && step.frame <= refused) start = step.frame;
    }
    return std::max(start, notBefore);
}

}  // namespace

// 42 ms a frame at Fastest; the first frame of a second, so that a second
// comes back from its frame as it went in.
constexpr long long kFrameMilliseconds = 42;

int SecondsOf(int frame) { return static_cast<int>(frame * kFrameMilliseconds / 1000); }

// Rounds up where SecondsOf rounds down: 60 s gives 60041 / 42 = 1429, and frame 1429 is 60018 ms,
// second 60 again; frame 1428 would still be second 59.
int FrameOf(int seconds) {
    return static_cast<int>((seconds * 1000LL + kFrameMilliseconds - 1) / kFrameMilliseconds);
}

std::vector<SupplyBlock> SupplyBlocksOf(const replay::Opening& opening, int untilFrame) {
    std::vector<SupplyBlock> blocks;
    int lastEnd = -1;
    for (int refused : opening.supplyRefusals) {
        // Stopping here relies on the refusals being in ascending order.
        if (refused > untilFrame) break;
        if (refused < lastEnd) continue;  // the same block refused again
        // Passing the previous end keeps two blocks from overlapping.
        const int start = BlockStart(opening, refused, lastEnd);
        // An end of at least one frame past the refusal makes a repeat in the same frame fall
        // under the check above.
        lastEnd = std::max(BlockEnd(opening, refused, untilFrame), refused + 1);
        // Subtracting the rounded seconds, not the frames, makes start plus length land on the
        // second the block ended.
        blocks.push_back(SupplyBlock{SecondsOf(start), SecondsOf(lastEnd) - SecondsOf(start)});
    }
    return blocks;
}

std::vector<WorkerCount> WorkersByMinute(const replay::Opening& opening, replay::GameRace race, int untilFrame) {
    const UnitData* worker = replay::FindUnit(replay::WorkerOf(race));
    std::vector<WorkerCount> counts;
    for (int minute = 1; FrameOf(minute * 60) <= untilFrame; ++minute) {
        const int frame = FrameOf(minute * 60);
        int count = 4;
        for (const OpeningStep& step : opening.steps) {
            const UnitData* data = UnitOf(step);
            // A worker counts once finished, but a drone is taken off as soon as its building
            // starts.
            if (step.isWorker && worker && step.frame + worker->frames <= frame) ++count;
            if (data && data->producer == replay::Producer::DroneMorph && step.frame <= frame) --count;
        }
        counts.push_back(WorkerCount{minute, count});
    }
    return counts;
}

}  // namespace tempora::review
