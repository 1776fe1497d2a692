#include "replay/OpeningModel.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <tuple>

#include "replay/ClickBursts.h"
#include "replay/Economy.h"
#include "replay/PlayerOrders.h"

namespace tempora::replay {
namespace {

// A hatchery holds at most three larvae and makes one about every 342 frames
// while it holds fewer (a documented approximation of the game's timer).
constexpr int kMaxLarvae = 3;
constexpr int kLarvaFrames = 342;
// A production building holds one unit in training and four waiting.
constexpr int kQueueLength = 5;
// Two structures cannot stand on the same or touching tiles. The same
// structure ordered again there before the first could be finished is the
// same building: the player clicked again, or the placement was refused
// (units in the way) and retried. Another structure ordered there within
// this many frames (about four seconds) replaces the first: the worker had
// not placed it yet.
constexpr int kReplaceWindowFrames = 96;
constexpr int kTouchingTiles = 1;
// A structure cancelled within this many frames of its order was a change
// of mind and leaves the build order; cancelled later, it was part of the
// plan and the cancel an answer to the game (an attack), so it stays. One
// quick cancel is a plan too: the extractor trick, a gas building ordered at
// the supply cap, a unit made in the room its worker left, and the building
// cancelled to get the worker back over the cap.
constexpr int kChangeOfMindFrames = 120;
constexpr const char* kExtractorTrick = "Extractor trick";
// A morph ordered again on the same larva or building within this many frames (two
// seconds) is the same key pressed twice.
constexpr int kPressedAgainFrames = 48;
// What the game gives back: a structure cancelled while under construction
// returns three quarters of its cost; a unit, research or upgrade all of it.
constexpr int kStructureRefundPercent = 75;
// The morphs remembered for a key pressed twice are let go, those older than
// kPressedAgainFrames, when they reach this many (and then twice as many as
// are left): a file that morphs a million units keeps a few.
constexpr size_t kMorphsRemembered = 4096;
constexpr int kGreaterSpire = 137;
// Nodes of what finishes later kept for the next ones.
constexpr size_t kSpareNodes = 64;

// A unit or building of the player, from its order to the end of the model.
struct Thing {
    int id = 0;
    int doneAt = 0;       // frame it is (or will be) complete
    int busyUntil = 0;    // researching, adding an add-on or morphing until then
    int queueFreeAt = 0;  // frame its last queued unit is done
    int queued = 0;       // units queued and not done
    int larvae = 0;
    int nextLarvaAt = 0;
    int addOn = -1;  // the add-on it carries or is adding
    int parent = -1;  // an add-on's building
    bool alive = true;
    int serial = 0;  // the order things were made in (a slot of a thing that never stood is used again)
    int step = -1;   // the opening step that made it; -1: there from the start
    int x = 0, y = 0;
    int orderedAt = 0;
    bool worker = false;                  // a worker placed it (so it can be folded or replaced)
    bool atCap = false;                   // ordered with the supply at its cap
    std::vector<std::uint32_t> builders;  // what the player had selected when ordering it
    bool standsForAUnit = false;          // a selected unit of the player is known to be it
    std::uint32_t unitTag = 0;            // that unit
    std::pair<int, int> pending{-1, -1};  // its construction, while under way (a key of the pending)
};

// Something that finishes later: a structure, a unit, a morph, a research.
enum class PendingKind : std::uint8_t { Structure, Unit, Morph, Research, Upgrade, AddOn };
struct Pending {
    int frame = 0;
    int made = 0;  // the order it was made in: its key is (frame, made)
    PendingKind kind = PendingKind::Structure;
    int thing = -1;  // the building concerned
    int what = 0;    // unit, tech or upgrade id
    int step = -1;
    int minerals = 0;  // what it cost, for a cancel
    int gas = 0;
    int supply = 0;  // what it added to the supply used, in halves
    int from = -1;   // the unit a morph took (a Hydralisk for a Lurker), given back by a cancel
    std::uint32_t unitTag = 0;  // the larva or unit that morphs, when the selection says
};
using PendingKey = std::pair<int, int>;

// What a cancel can take back, each kind of cancel its own: the units queued
// in buildings, the researches, the upgrades, the add-ons, and the morphs
// (eggs, cocoons, archons and buildings becoming others).
enum CancelGroup { kQueuedUnits, kResearches, kUpgrades, kAddOns, kMorphs, kCancelGroups, kNotCancelled };

CancelGroup GroupOf(const Pending& p) {
    switch (p.kind) {
        case PendingKind::Unit: return p.thing >= 0 ? kQueuedUnits : kMorphs;
        case PendingKind::Morph: return kMorphs;
        case PendingKind::Research: return kResearches;
        case PendingKind::Upgrade: return kUpgrades;
        case PendingKind::AddOn: return kAddOns;
        case PendingKind::Structure: return kNotCancelled;
    }
    return kNotCancelled;
}

// The building a kind of building is counted with: a Lair and a Hive are
// Hatcheries to what needs one, a Greater Spire a Spire.
int FamilyOf(int id) {
    for (int root : {unit::kHatchery, unit::kSpire}) {
        if (CountsAs(id, root)) return root;
    }
    return id;
}

std::string FormatFrameTime(int frame) {
    const int seconds = static_cast<int>(frame / kFramesPerSecond);
    char text[16];
    std::snprintf(text, sizeof text, "%d:%02d", seconds / 60, seconds % 60);
    return text;
}

class Model {
public:
    Model(GameRace race, ClickBursts& bursts) : race_(race), economy_(race), bursts_(bursts) {
        Thing hall;
        hall.id = TownHallOf(race);
        hall.larvae = race == GameRace::Zerg ? kMaxLarvae : 0;
        Stands(NewThing(hall));
    }

    void Apply(const PlayerOrder& order) {
        AdvanceTo(order.frame);
        now_ = order.frame;
        givenAgain_ = BurstsTell(order.kind) && bursts_.ClickedAgain(order);
        switch (order.kind) {
            case OrderKind::Build: Build(order); break;
            case OrderKind::Train: Train(order); break;
            case OrderKind::UnitMorph: UnitMorph(order); break;
            case OrderKind::BuildingMorph: BuildingMorph(order); break;
            case OrderKind::Research: Research(order); break;
            case OrderKind::Upgrade: Upgrade(order); break;
            case OrderKind::Merge: Merge(order); break;
            case OrderKind::CancelBuild: CancelStructure(order, "Cancel construction"); break;
            case OrderKind::CancelMorph: CancelMorph(order); break;
            case OrderKind::CancelTrain: CancelLatest(order, kQueuedUnits, "Cancel training"); break;
            case OrderKind::CancelResearch: CancelLatest(order, kResearches, "Cancel research"); break;
            case OrderKind::CancelUpgrade: CancelLatest(order, kUpgrades, "Cancel upgrade"); break;
            case OrderKind::CancelAddOn: CancelLatest(order, kAddOns, "Cancel add-on"); break;
        }
    }

    Opening Result() {
        Opening opening;
        for (size_t i = 0; i < steps_.size(); ++i) {
            if (!stepGone_[i]) opening.steps.push_back(steps_[i]);
        }
        opening.dropped = std::move(dropped_);
        std::stable_sort(opening.dropped.begin(), opening.dropped.end(),
                         [](const DroppedOrder& a, const DroppedOrder& b) { return a.frame < b.frame; });
        opening.refusals = refusals_;
        opening.supplyRefusals = std::move(supplyRefusals_);
        return opening;
    }

private:
    // ---- time ------------------------------------------------------------

    // What finishes by `frame` finishes in its frame's order, and among the
    // same frame in the order it was made.
    void AdvanceTo(int frame) {
        while (!pending_.empty() && pending_.begin()->first.first <= frame) {
            const Pending done = pending_.begin()->second;
            RemovePending(pending_.begin()->first);
            economy_.AdvanceTo(done.frame);
            Finish(done);
        }
        economy_.AdvanceTo(frame);
    }

    void Finish(const Pending& done) {
        switch (done.kind) {
            case PendingKind::Structure: {
                Thing& thing = things_[done.thing];
                const UnitData* data = FindUnit(thing.id);
                thing.pending = {-1, -1};
                NoLongerUnderConstruction(thing.serial);
                Stands(done.thing);
                economy_.ProvideSupply(data->supplyProvided);
                if (IsGasBuilding(thing.id)) economy_.AddGeyser();
                if (thing.id == TownHallOf(race_)) economy_.AddBase();
                // An SCV goes back to mining once its building stands.
                if (data->producer == Producer::Worker && race_ == GameRace::Terran) economy_.ReturnWorker(done.frame);
                if (thing.id == unit::kHatchery) thing.nextLarvaAt = done.frame + kLarvaFrames;
                break;
            }
            case PendingKind::Morph: Becomes(done.thing, done.what); break;
            case PendingKind::Unit: {
                const UnitData* data = FindUnit(done.what);
                if (done.thing >= 0) things_[done.thing].queued--;
                economy_.ProvideSupply(data->supplyProvided);
                if (done.what == WorkerOf(race_)) economy_.AddWorker(done.frame);
                ++unitsMade_[done.what];
                break;
            }
            case PendingKind::Research: techsDone_.push_back(done.what); break;
            case PendingKind::AddOn: Stands(done.thing); break;
            case PendingKind::Upgrade: break;
        }
    }

    // ---- the orders ----------------------------------------------------

    void Build(const PlayerOrder& order) {
        const UnitData* data = FindUnit(order.what);
        if (!data || !data->isBuilding || data->race != race_)
            return Drop(order, Refusal::Invalid, "Build", "not a structure of this race");
        if (data->producer == Producer::AddOn) return AddOn(order, *data);
        if (data->producer != Producer::Worker && data->producer != Producer::DroneMorph)
            return Drop(order, Refusal::Invalid, data->name, "not placed by a worker");

        // Folding: the same structure ordered again on the same or a touching
        // tile before the first could be finished is one building, kept at
        // its first order. A different structure ordered there moments later
        // replaces the first: the worker had not placed it yet.
        if (int earlier = RecentPlacementNear(order); earlier >= 0) {
            Thing& first = things_[earlier];
            if (first.id == order.what) {
                return Drop(order, Refusal::Repeated, data->name, [&] {
                    return "the same structure was ordered at " + FormatFrameTime(first.orderedAt) +
                           " on this or a touching tile: one building";
                });
            }
            DropEarlier(earlier, [&] {
                return std::string("replaced by ") + data->name + " ordered on the same tile at " +
                       FormatFrameTime(order.frame);
            });
        }

        if (!Requirements(order, *data)) return;
        if (NeedsPower(*data) && !HasDone(unit::kPylon))
            return Drop(order, Refusal::Tech, data->name, "no Pylon powers it yet");
        if (!Affordable(order, data->name, data->minerals, data->gas)) return;
        const int supply = economy_.SupplyShown();
        const bool atCap = economy_.SupplyUsed() >= economy_.SupplyCap();
        if (!economy_.TakeWorker()) return Drop(order, Refusal::Production, data->name, "no worker to build it");
        // A Zerg drone becomes the building and leaves the supply; a Protoss
        // worker only starts the warp and walks back to mining.
        if (data->producer == Producer::DroneMorph) economy_.UseSupply(-FindUnit(unit::kDrone)->supplyUsed);
        if (race_ == GameRace::Protoss) economy_.ReturnWorker(order.frame + mining::kPlacingWalkFrames);
        economy_.Pay(data->minerals, data->gas);

        Thing thing;
        thing.id = data->id;
        thing.doneAt = order.frame + data->frames;
        thing.step = AddStep(order, StepKind::Structure, *data, supply, 0);
        thing.x = order.x;
        thing.y = order.y;
        thing.orderedAt = order.frame;
        thing.worker = true;
        thing.atCap = atCap;
        thing.builders.assign(order.selection.begin(), order.selection.end());
        const int index = NewThing(thing);
        underConstruction_.push_back({things_[index].serial, index});  // the newest: in order
        things_[index].pending =
            AddPending(thing.doneAt, PendingKind::Structure, index, data->id, thing.step, data->minerals, data->gas, 0);
    }

    void AddOn(const PlayerOrder& order, const UnitData& data) {
        if (!Requirements(order, data)) return;
        const int base =
            ChooseBuilding(order, data.producedBy, [](const Thing& t) { return t.addOn < 0 && t.queued == 0; });
        if (base < 0) {
            return Drop(order, Refusal::Production, data.name, [&] {
                return std::string("no idle ") + FindUnit(data.producedBy)->name + " without an add-on";
            });
        }
        if (!Affordable(order, data.name, data.minerals, data.gas)) return;
        economy_.Pay(data.minerals, data.gas);
        // The add-on is a building of its own, which researches beside its
        // building; the building waits while it is made.
        Thing addOn;
        addOn.id = data.id;
        addOn.doneAt = order.frame + data.frames;
        addOn.orderedAt = order.frame;
        addOn.parent = base;
        addOn.step = AddStep(order, StepKind::Structure, data, economy_.SupplyShown(), 0);
        const int index = NewThing(addOn);
        things_[base].addOn = data.id;
        things_[base].busyUntil = addOn.doneAt;
        AddPending(addOn.doneAt, PendingKind::AddOn, index, data.id, addOn.step, data.minerals, data.gas, 0);
    }

    void Train(const PlayerOrder& order) {
        const UnitData* data = FindUnit(order.what);
        if (!data || data->isBuilding || data->race != race_ || data->producer != Producer::Building)
            return Drop(order, Refusal::Invalid, "Train", "not a unit trained in a building of this race");
        if (!Requirements(order, *data)) return;
        // One unit trains at a time; four more may wait.
        const int best =
            ChooseBuilding(order, data->producedBy, [](const Thing& t) { return t.queued < kQueueLength; });
        if (best < 0) {
            return Drop(order, Refusal::Production, data->name, [&] {
                return HasDone(data->producedBy) ? std::string("the queue is full")
                                                 : std::string("no ") + FindUnit(data->producedBy)->name;
            });
        }
        if (!Affordable(order, data->name, data->minerals, data->gas)) return;
        if (!SupplyFor(order, *data)) return;
        const int supply = economy_.SupplyShown();
        economy_.Pay(data->minerals, data->gas);
        economy_.UseSupply(data->supplyUsed);
        Thing& producer = things_[best];
        producer.queueFreeAt = std::max(producer.queueFreeAt, order.frame) + data->frames;
        producer.queued++;
        const int step = AddStep(order, StepKind::Unit, *data, supply, 0);
        AddPending(producer.queueFreeAt, PendingKind::Unit, best, data->id, step, data->minerals, data->gas,
                   data->supplyUsed);
    }

    // A morph command acts on every selected larva (or unit) that can still
    // morph: three larvae selected make three drones, money permitting, and
    // the same command pressed again moments later on the same larva (now an
    // egg) makes nothing. Without a known selection it makes one. (A larva
    // the model saw morph longer ago but that the player selects again did
    // not morph in the game: the model's money was ahead of the game's.)
    void UnitMorph(const PlayerOrder& order) {
        const UnitData* data = FindUnit(order.what);
        if (!data || data->isBuilding || data->race != race_ ||
            (data->producer != Producer::Larva && data->producer != Producer::UnitMorph))
            return Drop(order, Refusal::Invalid, "Morph", "not a unit hatched or morphed by this race");
        if (!Requirements(order, *data)) return;
        if (order.what == 103 && !HasTech(32))
            return Drop(order, Refusal::Tech, data->name, "Lurker Aspect is not researched");
        const std::vector<std::uint32_t> fresh = NotMorphingYet(order);
        if (!order.selection.empty() && fresh.empty())
            return Drop(order, Refusal::Repeated, data->name, "the selected units are morphing already");
        const size_t count = std::max<size_t>(1, fresh.size());
        for (size_t n = 0; n < count && MorphOne(order, *data, n < fresh.size() ? fresh[n] : 0); ++n) {
            if (n < fresh.size()) Remember(fresh[n]);
        }
    }

    // The selected units that did not begin a morph moments ago: the same
    // key pressed again on them does nothing.
    std::vector<std::uint32_t> NotMorphingYet(const PlayerOrder& order) const {
        std::vector<std::uint32_t> fresh;
        for (std::uint32_t unit : order.selection) {
            const auto morphed = morphedAt_.find(unit);
            if (morphed == morphedAt_.end() || order.frame - morphed->second > kPressedAgainFrames)
                fresh.push_back(unit);
        }
        return fresh;
    }

    // A unit that began a morph now; those that began longer ago than a
    // key pressed twice are let go when there are many.
    void Remember(std::uint32_t unitTag) {
        morphedAt_[unitTag] = now_;
        if (morphedAt_.size() < morphsRememberedAt_) return;
        for (auto it = morphedAt_.begin(); it != morphedAt_.end();) {
            it = now_ - it->second > kPressedAgainFrames ? morphedAt_.erase(it) : std::next(it);
        }
        morphsRememberedAt_ = std::max(kMorphsRemembered, 2 * morphedAt_.size());
    }

    bool MorphOne(const PlayerOrder& order, const UnitData& data, std::uint32_t unitTag) {
        int larvaFrom = -1;
        if (data.producer == Producer::Larva) {
            for (int i : Standing(unit::kHatchery)) {
                Thing& t = things_[i];
                UpdateLarvae(t);
                if (t.larvae > 0) {
                    larvaFrom = i;
                    break;
                }
            }
            if (larvaFrom < 0) return Drop(order, Refusal::Production, data.name, "no larva"), false;
        } else if (!HasUnit(data.producedBy)) {
            return Drop(order, Refusal::Production, data.name,
                        [&] { return std::string("no ") + FindUnit(data.producedBy)->name + " to morph"; }),
                   false;
        }
        if (!Affordable(order, data.name, data.minerals, data.gas)) return false;
        // A morphing unit gives its own supply to what it becomes.
        const int freed = data.producer == Producer::UnitMorph ? FindUnit(data.producedBy)->supplyUsed : 0;
        if (!SupplyFor(order, data, freed)) return false;
        const int supply = economy_.SupplyShown();
        if (larvaFrom >= 0) TakeLarva(things_[larvaFrom]);
        if (freed > 0) RemoveUnit(data.producedBy);
        economy_.Pay(data.minerals, data.gas);
        economy_.UseSupply(data.supplyUsed - freed);
        const int step = AddStep(order, StepKind::Unit, data, supply, 0);
        AddPending(order.frame + data.frames, PendingKind::Unit, -1, data.id, step, data.minerals, data.gas,
                   data.supplyUsed - freed, freed > 0 ? data.producedBy : -1, unitTag);
        return true;
    }

    void BuildingMorph(const PlayerOrder& order) {
        const UnitData* data = FindUnit(order.what);
        if (!data || data->race != race_ || data->producer != Producer::BuildingMorph)
            return Drop(order, Refusal::Invalid, "Morph", "not a building morph of this race");
        if (!Requirements(order, *data)) return;
        // The morph acts on the selected building: pressed again at once on
        // the same one (a Hatchery becoming a Lair) it does nothing, rather
        // than morph another the player did not select.
        const std::vector<std::uint32_t> fresh = NotMorphingYet(order);
        if (!order.selection.empty() && fresh.empty())
            return Drop(order, Refusal::Repeated, data->name, "the selected units are morphing already");
        // Only a finished building of exactly the source type that is not
        // busy can morph: two morph orders with one colony make one Sunken.
        int from = -1;
        for (int i : Standing(data->producedBy)) {
            const Thing& t = things_[i];
            if (t.id == data->producedBy && t.busyUntil <= now_) {
                from = i;
                break;
            }
        }
        if (from < 0) {
            return Drop(order, Refusal::Production, data->name,
                        [&] { return std::string("no idle ") + FindUnit(data->producedBy)->name + " to morph"; });
        }
        if (!Affordable(order, data->name, data->minerals, data->gas)) return;
        economy_.Pay(data->minerals, data->gas);
        if (!fresh.empty()) Remember(fresh.front());
        things_[from].busyUntil = order.frame + data->frames;
        const int step = AddStep(order, StepKind::Structure, *data, economy_.SupplyShown(), 0);
        AddPending(things_[from].busyUntil, PendingKind::Morph, from, data->id, step, data->minerals, data->gas, 0);
    }

    void Research(const PlayerOrder& order) {
        const TechData* data = FindTech(order.what);
        if (!data || data->race != race_)
            return Drop(order, Refusal::Invalid, "Research", "not a research of this race");
        if (bursts_.ClickedOnAfter(order)) return ClickedOn(order, data->name);
        if (HasTech(data->id) || Researching(PendingKind::Research, data->id))
            return Drop(order, Refusal::Repeated, data->name, "already researched or being researched");
        if (data->requires >= 0 && !HasDone(data->requires))
            return Drop(order, Refusal::Tech, data->name,
                        [&] { return std::string("needs ") + FindUnit(data->requires)->name; });
        StartResearch(order, PendingKind::Research, data->id, data->researchedAt, data->name, data->minerals, data->gas,
                      data->frames, data->action, StepKind::Research, 0);
    }

    void Upgrade(const PlayerOrder& order) {
        const UpgradeData* data = FindUpgrade(order.what);
        if (!data || data->race != race_)
            return Drop(order, Refusal::Invalid, "Upgrade", "not an upgrade of this race");
        if (bursts_.ClickedOnAfter(order)) return ClickedOn(order, data->name);
        if (Researching(PendingKind::Upgrade, data->id))
            return Drop(order, Refusal::Repeated, data->name, "already being upgraded");
        // The next level is one more than the levels ordered before; each
        // costs more, takes longer and, from the second, needs more tech.
        const int level = 1 + static_cast<int>(std::count(upgradesDone_.begin(), upgradesDone_.end(), data->id));
        if (level > data->maxLevel) return Drop(order, Refusal::Repeated, data->name, "already at its last level");
        const int needs = level == 1 ? data->requires : level == 2 ? data->requiresLevel2 : data->requiresLevel3;
        if (needs >= 0 && !HasDone(needs)) {
            return Drop(order, Refusal::Tech, data->name,
                        [&] { return "level " + std::to_string(level) + " needs " + FindUnit(needs)->name; });
        }
        const int more = level - 1;
        if (StartResearch(order, PendingKind::Upgrade, data->id, data->researchedAt, data->name,
                          data->minerals + more * data->mineralsStep, data->gas + more * data->gasStep,
                          data->frames + more * data->framesStep, data->action, StepKind::Upgrade, level)) {
            upgradesDone_.push_back(data->id);
        }
    }

    void Merge(const PlayerOrder& order) {
        const UnitData* data = FindUnit(order.what);
        if (!data || data->producer != Producer::Merge || race_ != GameRace::Protoss) return;
        if (unitsMade_[data->producedBy] < 2) {
            return Drop(order, Refusal::Production, data->name,
                        [&] { return std::string("fewer than two ") + FindUnit(data->producedBy)->name + "s"; });
        }
        RemoveUnit(data->producedBy);
        RemoveUnit(data->producedBy);
        const int step = AddStep(order, StepKind::Unit, *data, economy_.SupplyShown(), 0);
        economy_.UseSupply(data->supplyUsed - 2 * FindUnit(data->producedBy)->supplyUsed);
        AddPending(order.frame + data->frames, PendingKind::Unit, -1, data->id, step, 0, 0, 0);
    }

    // A cancel of construction acts on the selection: it takes back the
    // latest unfinished structure the player can have had selected (a unit
    // first selected after the structure was ordered, or the worker that
    // placed it; a cancel with only older units selected does nothing). Three
    // quarters of the cost come back, and a Zerg gets the drone again.
    void CancelStructure(const PlayerOrder& order, const char* what) {
        for (auto it = underConstruction_.rbegin(); it != underConstruction_.rend(); ++it) {
            const int i = it->second;
            Thing& t = things_[i];
            if (!MayBeSelected(order, t)) continue;
            const UnitData* data = FindUnit(t.id);
            economy_.Refund(data->minerals * kStructureRefundPercent / 100, data->gas * kStructureRefundPercent / 100);
            GiveWorkerBack(*data);
            const int orderedAt = t.orderedAt;
            const int step = t.step;
            if (order.frame - orderedAt <= kChangeOfMindFrames && IsExtractorTrick(t)) {
                steps_[step].kind = StepKind::Trick;
                steps_[step].name = kExtractorTrick;
                Kill(i);
            } else if (order.frame - orderedAt <= kChangeOfMindFrames) {
                Kill(i);
                Gone(step, [&] { return std::string("cancelled at ") + FormatFrameTime(order.frame); });
            } else {
                Kill(i);
                Drop(order, Refusal::LateCancel, what, [&] {
                    return std::string(data->name) + " ordered at " + FormatFrameTime(orderedAt) +
                           " cancelled; it stays in the build order, its cost and worker come back";
                });
            }
            return;
        }
        Drop(order, Refusal::NothingToCancel, what, "the selection holds no structure under construction");
    }

    static bool MayBeSelected(const PlayerOrder& order, const Thing& thing) {
        if (order.newestSelectedAt < 0 || order.newestSelectedAt > thing.orderedAt) return true;
        for (std::uint32_t unit : order.selection) {
            if (std::find(thing.builders.begin(), thing.builders.end(), unit) != thing.builders.end()) return true;
        }
        return false;
    }

    // A cancel of a morph takes back what is selected: an egg or cocoon of
    // a selected larva or unit, or a Zerg structure still growing that the
    // selection can hold. When the selection says neither, the latest morph:
    // an egg, a building becoming another, or a Zerg structure.
    void CancelMorph(const PlayerOrder& order) {
        const auto& morphs = cancellable_[kMorphs];
        const Pending* latest = morphs.empty() ? nullptr : &pending_.at(morphs.rbegin()->second);
        const Pending* selected = nullptr;
        for (std::uint32_t unit : order.selection) {
            auto it = morphingUnits_.upper_bound({unit, INT_MAX});
            if (it == morphingUnits_.begin() || (--it)->first != unit) continue;
            const Pending& p = pending_.at(morphs.at(it->second));
            if (!selected || p.made > selected->made) selected = &p;
        }
        if (selected) {
            latest = selected;
        } else if (race_ == GameRace::Zerg &&
                   (!latest || (order.newestSelectedAt >= 0 && MaySelectAStructure(order)))) {
            return CancelStructure(order, "Cancel morph");
        }
        if (!latest) return Drop(order, Refusal::NothingToCancel, "Cancel morph", "nothing morphing to cancel");
        const Pending cancelled = *latest;
        RemovePending({cancelled.frame, cancelled.made});
        latest = &cancelled;
        if (latest->kind == PendingKind::Morph) {
            things_[latest->thing].busyUntil = now_;
            economy_.Refund(latest->minerals * kStructureRefundPercent / 100,
                            latest->gas * kStructureRefundPercent / 100);
        } else {
            // A cocoon gives back its Hydralisk or Mutalisk, and the supply
            // only what the morph added.
            economy_.Refund(latest->minerals, latest->gas);
            economy_.UseSupply(-latest->supply);
            if (latest->from >= 0) ++unitsMade_[latest->from];
        }
        Gone(latest->step, [&] { return std::string("cancelled at ") + FormatFrameTime(order.frame); });
    }

    bool MaySelectAStructure(const PlayerOrder& order) const {
        for (const auto& [serial, index] : underConstruction_) {
            if (MayBeSelected(order, things_[index])) return true;
        }
        return false;
    }

    // A gas building ordered at the cap, with a unit ordered after it.
    bool IsExtractorTrick(const Thing& t) const {
        if (!IsGasBuilding(t.id) || !t.atCap || t.step < 0) return false;
        for (size_t s = t.step + 1; s < steps_.size(); ++s) {
            if (steps_[s].kind == StepKind::Unit && !stepGone_[s]) return true;
        }
        return false;
    }

    // Cancelling a unit, research, upgrade or add-on takes back the latest
    // one ordered and returns all of its cost.
    void CancelLatest(const PlayerOrder& order, CancelGroup group, const char* what) {
        if (cancellable_[group].empty())
            return Drop(order, Refusal::NothingToCancel, what, "nothing of that kind in progress");
        const Pending cancelled = pending_.at(cancellable_[group].rbegin()->second);
        const Pending* latest = &cancelled;
        const PendingKind kind = cancelled.kind;
        RemovePending({cancelled.frame, cancelled.made});
        economy_.Refund(latest->minerals, latest->gas);
        economy_.UseSupply(-latest->supply);
        if (latest->thing >= 0) {
            Thing& producer = things_[latest->thing];
            if (kind == PendingKind::Unit) {
                producer.queued--;
                producer.queueFreeAt -= FindUnit(latest->what)->frames;
            } else if (kind == PendingKind::AddOn) {
                things_[producer.parent].addOn = -1;
                things_[producer.parent].busyUntil = now_;
                Kill(latest->thing);
            } else {
                producer.busyUntil = now_;
            }
        }
        if (kind == PendingKind::Upgrade) {
            upgradesDone_.erase(std::find(upgradesDone_.rbegin(), upgradesDone_.rend(), latest->what).base() - 1);
        }
        Gone(latest->step, [&] { return std::string("cancelled at ") + FormatFrameTime(order.frame); });
    }

    // ---- checks ----------------------------------------------------------

    bool StartResearch(const PlayerOrder& order, PendingKind kind, int id, int at, const char* name, int minerals,
                       int gas, int frames, int action, StepKind stepKind, int level) {
        // A building researches one thing at a time, and not while it trains.
        const int where = ChooseBuilding(order, at, [](const Thing& t) { return t.queued == 0; });
        if (where < 0) {
            Drop(order, Refusal::Production, name, [&] { return std::string("no idle ") + FindUnit(at)->name; });
            return false;
        }
        if (!Affordable(order, name, minerals, gas)) return false;
        economy_.Pay(minerals, gas);
        things_[where].busyUntil = order.frame + frames;
        OpeningStep step;
        step.frame = order.frame;
        step.supply = economy_.SupplyShown();
        step.kind = stepKind;
        step.id = id;
        step.level = level;
        step.name = name;
        step.action = action;
        AddPending(things_[where].busyUntil, kind, where, id, PushStep(step), minerals, gas, 0);
        return true;
    }

    bool Requirements(const PlayerOrder& order, const UnitData& data) {
        for (int needed : {data.requires1, data.requires2}) {
            if (needed >= 0 && !HasDone(needed)) {
                Drop(order, Refusal::Tech, data.name,
                     [&] { return std::string("needs a finished ") + FindUnit(needed)->name; });
                return false;
            }
        }
        return true;
    }

    // A research the player kept clicking for seconds after was refused by
    // the game: it took the last click of the burst.
    void ClickedOn(const PlayerOrder& order, const char* name) {
        Drop(order, Refusal::Repeated, name, [&] {
            return "clicked again until " + FormatFrameTime(bursts_.BurstEnd(order)) + ": the game took a later click";
        });
    }

    // What the money pays. An order the model cannot pay but the player did
    // not give again, nor had given moments before and had it taken, was paid
    // in the game: the model's money was short (workers moved to gas, a patch
    // nearer than its mean), and what is paid leaves it at nothing rather
    // than below. Gas with no gas building mining could not have been there.
    bool Affordable(const PlayerOrder& order, const char* name, int minerals, int gas) {
        auto taken = takenAt_.find({order.kind, order.what});
        const bool takenMomentsBefore = taken != takenAt_.end() && now_ - taken->second <= kBurstGapFrames;
        if (economy_.CanPay(minerals, gas) ||
            (BurstsTell(order.kind) && !givenAgain_ && !takenMomentsBefore && (gas == 0 || economy_.MinesGas()))) {
            takenAt_[{order.kind, order.what}] = now_;
            return true;
        }
        const auto reason = [&] {
            char text[96];
            std::snprintf(text, sizeof text, "not enough money: %d minerals and %d gas, needs %d and %d",
                          economy_.Minerals(), economy_.Gas(), minerals, gas);
            return std::string(text);
        };
        Note(order.frame, Refusal::Money, name, reason, minerals, gas);
        return false;
    }

    bool SupplyFor(const PlayerOrder& order, const UnitData& data, int freed = 0) {
        if (economy_.HasSupplyFor(data.supplyUsed - freed)) return true;
        // A refusal with nothing changed since the last one is the same block.
        const auto state = std::make_tuple(economy_.SupplyUsed(), economy_.SupplyCap(), stepsMade_);
        if (supplyRefusals_.empty() || state != lastSupplyRefusal_) supplyRefusals_.push_back(order.frame);
        lastSupplyRefusal_ = state;
        Drop(order, Refusal::Supply, data.name, [&] {
            char reason[64];
            std::snprintf(reason, sizeof reason, "supply blocked at %d/%d", economy_.SupplyShown(),
                          economy_.SupplyCap() / 2);
            return std::string(reason);
        });
        return false;
    }

    bool NeedsPower(const UnitData& data) const {
        return race_ == GameRace::Protoss && data.id != unit::kNexus && data.id != unit::kPylon &&
               data.id != unit::kAssimilator;
    }

    static bool IsGasBuilding(int id) {
        return id == unit::kRefinery || id == unit::kExtractor || id == unit::kAssimilator;
    }

    bool HasDone(int id) const {
        for (int have : {id, unit::kLair, unit::kHive, kGreaterSpire}) {
            const auto standing = standingCount_.find(have);
            if (standing != standingCount_.end() && standing->second > 0 && CountsAs(have, id)) return true;
        }
        return false;
    }

    // The finished buildings counted as `id` may be, in the order they were
    // made (filter them with CountsAs).
    const std::vector<int>& Standing(int id) { return standing_[FamilyOf(id)]; }

    bool IsIdleBuilding(const Thing& t, int id) const {
        return t.alive && t.doneAt <= now_ && t.busyUntil <= now_ && CountsAs(t.id, id);
    }

    // The building an order to train, research or add on goes to, or -1.
    // With one building selected, that one: the game queues there or
    // refuses, whatever the player's other buildings do. Which of the
    // model's buildings a selected unit is, the first order given with it
    // alone says: the least busy building no other unit stands for. Without
    // a single selection, the least busy building that fits.
    template <typename Fits>
    int ChooseBuilding(const PlayerOrder& order, int id, Fits fits) {
        const bool single = order.selection.size() == 1;
        if (single) {
            const auto known = buildingOfUnit_.find(order.selection[0]);
            if (known != buildingOfUnit_.end() && CountsAs(things_[known->second].id, id)) {
                const Thing& t = things_[known->second];
                return IsIdleBuilding(t, id) && fits(t) ? known->second : -1;
            }
        }
        int best = -1;
        bool bestTaken = false;
        for (int i : Standing(id)) {
            const Thing& t = things_[i];
            if (!IsIdleBuilding(t, id) || !fits(t)) continue;
            const bool taken = single && t.standsForAUnit;
            if (best < 0 || (bestTaken && !taken) ||
                (bestTaken == taken && t.queueFreeAt < things_[best].queueFreeAt)) {
                best = i;
                bestTaken = taken;
            }
        }
        if (single && best >= 0) StandFor(order.selection[0], best);
        return best;
    }

    // A building is one unit of the game: the unit it was last known as is
    // let go when another is found to be it, so that what is known stays
    // as many as the buildings.
    void StandFor(std::uint32_t unitTag, int building) {
        const auto known = buildingOfUnit_.find(unitTag);
        if (known != buildingOfUnit_.end()) things_[known->second].standsForAUnit = false;
        Thing& t = things_[building];
        if (t.standsForAUnit) buildingOfUnit_.erase(t.unitTag);
        t.standsForAUnit = true;
        t.unitTag = unitTag;
        buildingOfUnit_[unitTag] = building;
    }

    bool HasTech(int id) const { return std::find(techsDone_.begin(), techsDone_.end(), id) != techsDone_.end(); }
    bool HasUnit(int id) const {
        const auto made = unitsMade_.find(id);
        return made != unitsMade_.end() && made->second > 0;
    }
    void RemoveUnit(int id) {
        auto made = unitsMade_.find(id);
        if (made != unitsMade_.end() && made->second > 0) --made->second;
    }

    bool Researching(PendingKind kind, int id) const { return inProgress_.count({kind, id}) > 0; }

    void UpdateLarvae(Thing& hatchery) {
        while (hatchery.larvae < kMaxLarvae && hatchery.nextLarvaAt <= now_) {
            hatchery.larvae++;
            hatchery.nextLarvaAt += kLarvaFrames;
        }
    }

    void TakeLarva(Thing& hatchery) {
        // A full hatchery starts its timer again when a larva leaves it.
        if (hatchery.larvae == kMaxLarvae) hatchery.nextLarvaAt = now_ + kLarvaFrames;
        hatchery.larvae--;
    }

    // An unfinished structure on the same or a touching tile that the order
    // folds into (the same structure) or replaces (another one, ordered
    // moments before): the index of the latest such, or -1.
    int RecentPlacementNear(const PlayerOrder& order) const {
        for (auto it = underConstruction_.rbegin(); it != underConstruction_.rend(); ++it) {
            const Thing& t = things_[it->second];
            if (t.id != order.what && order.frame - t.orderedAt > kReplaceWindowFrames) continue;
            if (std::abs(t.x - order.x) <= kTouchingTiles && std::abs(t.y - order.y) <= kTouchingTiles)
                return it->second;
        }
        return -1;
    }

    // An earlier placement that never happened: all of it comes back.
    template <typename Reason>
    void DropEarlier(int index, Reason reason) {
        const UnitData* data = FindUnit(things_[index].id);
        const int step = things_[index].step;
        economy_.Refund(data->minerals, data->gas);
        GiveWorkerBack(*data);
        Kill(index);
        Gone(step, reason, Refusal::Replaced);
    }

    void GiveWorkerBack(const UnitData& data) {
        if (data.producer == Producer::DroneMorph) {
            economy_.UseSupply(FindUnit(unit::kDrone)->supplyUsed);
            economy_.ReturnWorker(now_);
        } else if (race_ == GameRace::Terran) {
            economy_.ReturnWorker(now_);
        }
    }

    // ---- things -----------------------------------------------------------

    int NewThing(Thing thing) {
        thing.serial = thingsMade_++;
        if (freeThings_.empty()) {
            things_.push_back(std::move(thing));
            return static_cast<int>(things_.size()) - 1;
        }
        const int index = freeThings_.back();
        freeThings_.pop_back();
        things_[index] = std::move(thing);
        return index;
    }

    // A structure or add-on that never stood (replaced or cancelled): its
    // construction stops and its slot is taken by the next thing made.
    void Kill(int index) {
        Thing& t = things_[index];
        if (t.pending.second >= 0) RemovePending(t.pending);
        NoLongerUnderConstruction(t.serial);
        t = Thing();
        t.alive = false;
        freeThings_.push_back(index);
    }

    void NoLongerUnderConstruction(int serial) {
        const auto it = std::lower_bound(underConstruction_.begin(), underConstruction_.end(), std::make_pair(serial, 0),
                                         [](const auto& a, const auto& b) { return a.first < b.first; });
        if (it != underConstruction_.end() && it->first == serial) underConstruction_.erase(it);
    }

    // A thing now stands: the orders that need it, or go to it, find it.
    void Stands(int index) {
        const Thing& t = things_[index];
        ++standingCount_[t.id];
        std::vector<int>& family = standing_[FamilyOf(t.id)];
        family.insert(std::upper_bound(family.begin(), family.end(), index,
                                       [this](int a, int b) { return things_[a].serial < things_[b].serial; }),
                      index);
    }

    // A building finished its morph into another.
    void Becomes(int index, int id) {
        Thing& t = things_[index];
        --standingCount_[t.id];
        std::vector<int>& family = standing_[FamilyOf(t.id)];
        family.erase(std::find(family.begin(), family.end(), index));
        t.id = id;
        Stands(index);
    }

    // ---- what finishes later ---------------------------------------------

    PendingKey AddPending(int frame, PendingKind kind, int thing, int what, int step, int minerals, int gas,
                          int supply, int from = -1, std::uint32_t unitTag = 0) {
        Pending p;
        p.frame = frame;
        p.made = pendingMade_++;
        p.kind = kind;
        p.thing = thing;
        p.what = what;
        p.step = step;
        p.minerals = minerals;
        p.gas = gas;
        p.supply = supply;
        p.from = from;
        p.unitTag = unitTag;
        const PendingKey key{p.frame, p.made};
        const CancelGroup group = GroupOf(p);
        if (group != kNotCancelled) cancellable_[group][p.made] = key;
        if (group == kMorphs && unitTag != 0) morphingUnits_.insert({unitTag, p.made});
        if (kind == PendingKind::Research || kind == PendingKind::Upgrade) inProgress_.insert({kind, what});
        // A node of something finished or cancelled is used again: a file of
        // a million orders that replace each other allocates none.
        if (spareNodes_.empty()) {
            pending_.emplace(key, p);
        } else {
            auto node = std::move(spareNodes_.back());
            spareNodes_.pop_back();
            node.key() = key;
            node.mapped() = p;
            pending_.insert(std::move(node));
        }
        return key;
    }

    void RemovePending(PendingKey key) {
        const auto found = pending_.find(key);
        if (found == pending_.end()) return;
        const Pending& p = found->second;
        const CancelGroup group = GroupOf(p);
        if (group != kNotCancelled) cancellable_[group].erase(p.made);
        if (p.unitTag != 0) morphingUnits_.erase({p.unitTag, p.made});
        if (p.kind == PendingKind::Research || p.kind == PendingKind::Upgrade) inProgress_.erase({p.kind, p.what});
        if (spareNodes_.size() < kSpareNodes) {
            spareNodes_.push_back(pending_.extract(found));
        } else {
            pending_.erase(found);
        }
    }

    // ---- steps and drops -------------------------------------------------

    int AddStep(const PlayerOrder& order, StepKind kind, const UnitData& data, int supply, int level) {
        OpeningStep step;
        step.frame = order.frame;
        step.supply = supply;
        step.kind = kind;
        step.id = data.id;
        step.level = level;
        step.name = data.name;
        step.action = data.action;
        step.isWorker = data.id == WorkerOf(race_);
        return PushStep(step);
    }

    int PushStep(const OpeningStep& step) {
        ++stepsMade_;
        steps_.push_back(step);
        stepGone_.push_back(false);
        return static_cast<int>(steps_.size()) - 1;
    }

    // A dropped command is counted by its kind; it is listed, with its
    // reason (made only then), while the list has room.
    template <typename Reason>
    void Note(int frame, Refusal kind, const char* what, Reason reason, int needsMinerals = 0, int needsGas = 0) {
        ++refusals_[static_cast<size_t>(kind)];
        if (dropped_.size() >= kListedDrops) return;
        dropped_.push_back(
            DroppedOrder{frame, kind, what, reason(), economy_.Minerals(), economy_.Gas(), needsMinerals, needsGas});
    }

    template <typename Reason>
    void Drop(const PlayerOrder& order, Refusal kind, const char* what, Reason reason) {
        Note(order.frame, kind, what, reason);
    }
    void Drop(const PlayerOrder& order, Refusal kind, const char* what, const char* reason) {
        Note(order.frame, kind, what, [reason] { return std::string(reason); });
    }

    // A step that was accepted and is now taken back goes to the dropped
    // list. Steps taken back at the end of the list leave it, so that orders
    // that replace one another keep none.
    template <typename Reason>
    void Gone(int step, Reason reason, Refusal kind = Refusal::Cancelled) {
        if (step < 0 || stepGone_[step]) return;
        stepGone_[step] = true;
        Note(steps_[step].frame, kind, steps_[step].name, reason);
        while (!stepGone_.empty() && stepGone_.back()) {
            steps_.pop_back();
            stepGone_.pop_back();
        }
    }

    GameRace race_;
    Economy economy_;
    ClickBursts& bursts_;
    bool givenAgain_ = false;  // the order applied was given again in its burst
    std::map<std::pair<OrderKind, int>, int> takenAt_;  // the last frame each order was paid
    int now_ = 0;
    // Every thing is found without a look at those that no longer matter:
    // the finished buildings by family, those under construction, and what
    // finishes later by its frame and by what can cancel it.
    std::vector<Thing> things_;
    std::vector<int> freeThings_;  // slots of things that never stood
    int thingsMade_ = 0;
    std::map<int, std::vector<int>> standing_;  // finished buildings by FamilyOf, in the order made
    std::map<int, int> standingCount_;          // finished buildings by id
    // Structures a worker placed, not finished: serial and index, in order.
    std::vector<std::pair<int, int>> underConstruction_;
    std::map<PendingKey, Pending> pending_;
    std::vector<std::map<PendingKey, Pending>::node_type> spareNodes_;
    int pendingMade_ = 0;
    std::map<int, PendingKey> cancellable_[kCancelGroups];   // by `made`
    std::set<std::pair<std::uint32_t, int>> morphingUnits_;  // the unit tag and `made` of morphs
    std::set<std::pair<PendingKind, int>> inProgress_;       // researches and upgrades under way
    std::map<int, int> unitsMade_;                           // by unit id
    std::map<std::uint32_t, int> morphedAt_;  // larvae and units that began a morph lately, and when
    size_t morphsRememberedAt_ = kMorphsRemembered;
    std::map<std::uint32_t, int> buildingOfUnit_;  // a selected unit's building (index into things_)
    std::vector<int> techsDone_;
    std::vector<int> upgradesDone_;  // one entry per level ordered
    std::vector<OpeningStep> steps_;
    std::vector<bool> stepGone_;
    int stepsMade_ = 0;
    std::vector<DroppedOrder> dropped_;
    std::array<int, kRefusalKinds> refusals_{};
    std::vector<int> supplyRefusals_;
    std::tuple<int, int, int> lastSupplyRefusal_{-1, -1, -1};
};

}  // namespace

const char* RefusalName(Refusal refusal) {
    static const char* const kNames[kRefusalKinds] = {
        "not of this race", "tech missing", "not enough money", "supply blocked", "no producer or room",
        "ordered again",    "replaced",     "cancelled",        "cancelled late", "nothing to cancel"};
    return kNames[static_cast<size_t>(refusal)];
}

Opening ModelOpening(GameRace race, const PlayerOrders& orders, int untilFrame) {
    ClickBursts bursts(orders, untilFrame);
    Model model(race, bursts);
    orders.ForEach([&](const PlayerOrder& order) {
        if (order.frame <= untilFrame) model.Apply(order);
    });
    return model.Result();
}

}  // namespace tempora::replay
