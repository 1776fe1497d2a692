/*
 * Collects the build orders of a running game and turns them into the bytes of a replay. Order
 * resolves a name through FindOrderable at once and keeps its kind and id, so Replay only has to
 * pick the matching command for each. The players are not recorded: Replay reads them from the
 * image when it is called, so the player table and the local name must still be in memory then.
 * Start drops the orders but keeps the start time, which has to be set anew for a game that began
 * at another moment.
 */
#include "tools/gamesim/GameRecording.h"

#include "base/TextCompare.h"
#include "replay/Command.h"
#include "replay/GameData.h"
#include "tests/replay/ReplayWriter.h"
#include "tools/gamesim/GameLayout.h"

namespace tempora::gamesim {
namespace {

using replay::Producer;

std::uint8_t PlacingOf(replay::GameRace race) {
    switch (race) {
    case replay::GameRace::Zerg: return replay::build_order::kZergBuilding;
    case replay::GameRace::Terran: return replay::build_order::kTerranBuilding;
    case replay::GameRace::Protoss: break;
    }
    return replay::build_order::kProtossBuilding;
}

// The game's ids go this far; the model knows a part of them.
constexpr int kUnitIds = 256, kTechIds = 64, kUpgradeIds = 64;

}  // namespace

// Searches units, then techs, then upgrades, and the first match wins. Use `found` only when the
// result is true, since a refused unit has already set its id. For units `placing` is written only
// for the Build kind, so pass a fresh Orderable.
bool FindOrderable(const std::string& name, Orderable& found) {
    for (int id = 0; id < kUnitIds; ++id) {
        // The result is null for ids the model does not know, and those are passed over.
        const replay::UnitData* unit = replay::FindUnit(id);
        if (!unit || !EqualsIgnoringCase(name, unit->name)) continue;
        found.id = id;
        switch (unit->producer) {
        case Producer::Worker:
        case Producer::DroneMorph: found.kind = Orderable::Kind::Build, found.placing = PlacingOf(unit->race); break;
        case Producer::AddOn: found.kind = Orderable::Kind::Build, found.placing = replay::build_order::kAddon; break;
        case Producer::Building: found.kind = Orderable::Kind::Train; break;
        case Producer::Larva:
        case Producer::UnitMorph: found.kind = Orderable::Kind::UnitMorph; break;
        case Producer::BuildingMorph: found.kind = Orderable::Kind::BuildingMorph; break;
        // A merged unit cannot be ordered by name. This ends the whole search, so techs and
        // upgrades are not tried.
        case Producer::Merge: return false;
        }
        return true;
    }
    for (int id = 0; id < kTechIds; ++id) {
        if (const replay::TechData* tech = replay::FindTech(id); tech && EqualsIgnoringCase(name, tech->name)) {
            found = Orderable{Orderable::Kind::Research, id, 0};
            return true;
        }
    }
    for (int id = 0; id < kUpgradeIds; ++id) {
        if (const replay::UpgradeData* upgrade = replay::FindUpgrade(id); upgrade && EqualsIgnoringCase(name, upgrade->name)) {
            found = Orderable{Orderable::Kind::Upgrade, id, 0};
            return true;
        }
    }
    return false;
}

void GameRecording::Start() {
    started_ = true;
    orders_.clear();
}

void GameRecording::Order(std::uint32_t frame, const std::string& name) {
    Orderable what;
    // A name that cannot be ordered is dropped without a sign. Orders stay in the order of the
    // calls and are not sorted by frame.
    if (FindOrderable(name, what)) orders_.push_back(Recorded{frame, what});
}

std::vector<std::uint8_t> GameRecording::Replay(const GameImage& image, std::uint32_t frames) const {
    replay::testing::ReplayContent content;
    content.frames = frames;
    content.startTime = startTime_;
    content.title = "Demo game";
    content.map = "Simulated Plains";
    content.players.clear();
    const std::string localName = image.ReadText(kLocalName, kLocalNameSize);
    // Stays 0 when no slot carries the local name, even if slot 0 is empty and so not among the
    // players. If several slots carry it, the last one wins.
    std::uint8_t local = 0;
    for (int slot = 0; slot < kPlayerSlots; ++slot) {
        const std::uint32_t at = kPlayerTable + kPlayerSlotSize * slot;
        const std::string name = image.ReadText(at + kSlotNameOffset, kSlotNameSize);
        if (name.empty()) continue;
        const auto id = static_cast<std::uint8_t>(slot);
        content.players.push_back({id, id, 2, image.ReadU8(at + kSlotRaceOffset), static_cast<std::uint8_t>(slot + 1),
                                   name});
        if (name == localName) local = id;
    }
    // Tiles apart, so that no two structures stand on one tile.
    replay::testing::CommandBytes commands;
    std::uint16_t x = 10;
    for (const Recorded& order : orders_) {
        commands.At(order.frame);
        // Nothing is lost in narrowing: FindOrderable gives unit ids below 256, and tech and
        // upgrade ids below 64, which also fit the single byte used further down.
        const auto id = static_cast<std::uint16_t>(order.what.id);
        switch (order.what.kind) {
        // x grows before it is used, so the first structure stands at 16, 40 and the second at 22,
        // 40. Other kinds of order leave x alone.
        case Orderable::Kind::Build: commands.Build(local, order.what.placing, x += 6, 40, id); break;
        case Orderable::Kind::Train: commands.Train(local, id); break;
        case Orderable::Kind::UnitMorph: commands.UnitMorph(local, id); break;
        case Orderable::Kind::BuildingMorph: commands.BuildingMorph(local, id); break;
        case Orderable::Kind::Research: commands.Tech(local, static_cast<std::uint8_t>(id)); break;
        case Orderable::Kind::Upgrade: commands.Upgrade(local, static_cast<std::uint8_t>(id)); break;
        }
    }
    content.commands = commands.bytes();
    return replay::testing::WriteReplay(content);
}

}  // namespace tempora::gamesim
