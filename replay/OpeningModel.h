#pragma once
#include <string>
#include <vector>

#include "replay/GameData.h"

namespace tempora::replay {

// What a player asked for, as the model reads it: the build-order commands
// of one player, with the game's ids. Cancels name nothing (they act on the
// selection); the model decides what they can cancel at that moment.
enum class OrderKind : std::uint8_t {
    Build,          // a worker places a structure, or a building adds an add-on
    Train,          // a building trains a unit
    UnitMorph,      // a larva hatches, or a unit becomes another
    BuildingMorph,  // a building becomes another (Lair, Sunken Colony)
    Research,
    Upgrade,
    Merge,          // two templars become an archon
    CancelBuild,
    CancelMorph,
    CancelTrain,
    CancelResearch,
    CancelUpgrade,
    CancelAddOn,
};

struct PlayerOrder {
    int frame = 0;
    OrderKind kind = OrderKind::Build;
    int what = 0;  // unit, tech or upgrade id
    int x = 0;     // tile of a Build
    int y = 0;
    // The units the player had selected (the game's tags), when known: a
    // Build's worker, a cancel's target. `newestSelectedAt` is the latest
    // frame at which one of them was selected for the first time; -1 when
    // the selection is not known.
    std::vector<std::uint32_t> selection;
    int newestSelectedAt = -1;
};

// Trick: the extractor trick, a gas building ordered at the supply cap to
// make a unit in its drone's room and cancelled at once; named for what it
// does, with the gas building's catalogue id.
enum class StepKind : std::uint8_t { Structure, Unit, Research, Upgrade, Trick };

// One step of the opening: something the model says was really ordered.
struct OpeningStep {
    int frame = 0;
    int supply = 0;  // what the game showed when it was ordered, before its own effect
    StepKind kind = StepKind::Structure;
    int id = 0;      // unit, tech or upgrade id
    int level = 0;   // upgrade level, 0 for anything else
    const char* name = "";
    int action = 0;  // catalogue id
    bool isWorker = false;
};

// A command the model dropped, and why.
struct DroppedOrder {
    int frame = 0;
    std::string what;
    std::string reason;
};

struct Opening {
    std::vector<OpeningStep> steps;
    std::vector<DroppedOrder> dropped;
};

// Seven minutes of game time: past it, nothing is listed.
constexpr int kDefaultUntilFrames = 10000;

// Plays one player's orders, in frame order, through a model of the race's
// opening economy and keeps what could have happened. Orders after
// `untilFrame` are ignored.
Opening ModelOpening(GameRace race, const std::vector<PlayerOrder>& orders, int untilFrame);

}  // namespace tempora::replay
