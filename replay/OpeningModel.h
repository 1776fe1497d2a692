#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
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

// The units the player had selected (the game's tags), seen where the
// selection is followed and not copied: valid while the order is applied.
class SelectedUnits {
public:
    SelectedUnits() = default;
    explicit SelectedUnits(const std::vector<std::uint32_t>& units) : units_(units.data()), count_(units.size()) {}
    const std::uint32_t* begin() const { return units_; }
    const std::uint32_t* end() const { return units_ + count_; }
    std::size_t size() const { return count_; }
    bool empty() const { return count_ == 0; }
    std::uint32_t operator[](std::size_t i) const { return units_[i]; }

private:
    const std::uint32_t* units_ = nullptr;
    std::size_t count_ = 0;
};

struct PlayerOrder {
    int frame = 0;
    OrderKind kind = OrderKind::Build;
    int what = 0;  // unit, tech or upgrade id
    int x = 0;     // tile of a Build
    int y = 0;
    // The units the player had selected, when known: a Build's worker, a
    // cancel's target. `newestSelectedAt` is the latest frame at which one of
    // them was selected for the first time; -1 when the selection is not
    // known.
    SelectedUnits selection;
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

// Why the model dropped a command, as the review and the counts need it.
enum class Refusal : std::uint8_t {
    Invalid,          // not something this race orders that way
    Tech,             // a requirement is missing (a building, a research, power)
    Money,            // not enough minerals or gas
    Supply,           // no supply left for it
    Production,       // no worker, larva, idle building or room in a queue
    Repeated,         // the same thing ordered again (a building, a research, a morph)
    Replaced,         // a placement another structure took before it began
    Cancelled,        // taken back by a cancel soon after (a change of mind)
    LateCancel,       // a structure cancelled late: it stays in the build order
    NothingToCancel,  // a cancel with nothing it could take back
};
constexpr std::size_t kRefusalKinds = 10;
const char* RefusalName(Refusal refusal);

// A command the model dropped, and why, with the model's money then.
struct DroppedOrder {
    int frame = 0;
    Refusal kind = Refusal::Invalid;
    const char* what = "";  // the game's name of what was ordered, or the command
    std::string reason;
    int minerals = 0;  // the model's money when it dropped the command
    int gas = 0;
    int needsMinerals = 0;  // what a command refused for money cost
    int needsGas = 0;
};

// Of what was dropped, only the first `kListedDrops` are listed with their
// reason (a real game's seven minutes drop a few hundred); every one is
// counted by its kind, so that a hostile file of a million refused orders
// leaves a few counts.
constexpr std::size_t kListedDrops = 10000;

struct Opening {
    std::vector<OpeningStep> steps;
    std::vector<DroppedOrder> dropped;  // in time order, at most kListedDrops
    std::array<int, kRefusalKinds> refusals{};  // every drop, by kind
    // The frames at which an order was refused for want of supply, one for
    // each state of the supply: refusals again with nothing changed between
    // them are the same block.
    std::vector<int> supplyRefusals;
};

// Seven minutes of game time: past it, nothing is listed.
constexpr int kDefaultUntilFrames = 10000;

class PlayerOrders;

// Plays one player's orders, in frame order, through a model of the race's
// opening economy and keeps what could have happened. Orders after
// `untilFrame` are ignored. Its cost grows with the orders, and what it keeps
// with what the orders built.
Opening ModelOpening(GameRace race, const PlayerOrders& orders, int untilFrame);

}  // namespace tempora::replay
