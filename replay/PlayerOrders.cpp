/*
 * Sifts a replay's mixed command list into one player's build orders. KindOf decides which
 * commands count; ForEach fills a PlayerOrder from the payload of those up to the frame limit and
 * hands it to the callback in the list's order. On request it also follows the player's selection
 * along the way, so that an order carries the units selected at that moment.
 */
#include "replay/PlayerOrders.h"

#include <variant>

#include "replay/Selection.h"

namespace tempora::replay {
namespace {

bool KindOf(const Command& command, OrderKind& kind) {
    switch (static_cast<CommandType>(command.type)) {
        case CommandType::Build: kind = OrderKind::Build; return true;
        case CommandType::Train: kind = OrderKind::Train; return true;
        case CommandType::UnitMorph: kind = OrderKind::UnitMorph; return true;
        case CommandType::BuildingMorph: kind = OrderKind::BuildingMorph; return true;
        case CommandType::Tech: kind = OrderKind::Research; return true;
        case CommandType::Upgrade: kind = OrderKind::Upgrade; return true;
        // Both merges share one kind; ForEach tells them apart by the unit id it puts in `what`.
        case CommandType::MergeArchon:
        case CommandType::MergeDarkArchon: kind = OrderKind::Merge; return true;
        case CommandType::CancelBuild: kind = OrderKind::CancelBuild; return true;
        case CommandType::CancelMorph: kind = OrderKind::CancelMorph; return true;
        case CommandType::CancelTrain: kind = OrderKind::CancelTrain; return true;
        case CommandType::CancelTech: kind = OrderKind::CancelResearch; return true;
        case CommandType::CancelUpgrade: kind = OrderKind::CancelUpgrade; return true;
        case CommandType::CancelAddon: kind = OrderKind::CancelAddOn; return true;
        default: return false;
    }
}

}  // namespace

bool GaveOrders(const Replay& replay, uint8_t playerId) {
    OrderKind kind;
    for (const Command& command : replay.commands) {
        if (command.player == playerId && KindOf(command, kind)) return true;
    }
    return false;
}

void PlayerOrders::ForEach(const std::function<void(const PlayerOrder&)>& take, bool withSelection) const {
    constexpr int kArchon = 68, kDarkArchon = 63;
    Selection selection;
    for (const Command& command : replay_.commands) {
        // Stopping here relies on the commands being in frame order; one at exactly `untilFrame_`
        // is still taken.
        if (static_cast<int>(command.frame) > untilFrame_) break;
        PlayerOrder order;
        if (command.player != playerId_) continue;
        // This has to come before KindOf, which has no kind for selection commands and would drop
        // them before the selection could follow them.
        if (withSelection ? selection.Follow(command) : Selection::Selects(command)) continue;
        if (!KindOf(command, order.kind)) continue;
        order.frame = static_cast<int>(command.frame);
        if (withSelection) {
            // The order gets a pointer and a count, not a copy, so the callback must not keep the
            // selection once it returns: later commands may change it.
            order.selection = SelectedUnits(selection.Units());
            order.newestSelectedAt = selection.NewestSelectedAt();
        }
        if (const auto* build = std::get_if<BuildPayload>(&command.payload)) {
            // Landings and Nydus exits also arrive with a Build payload; passed on, they would
            // look like newly ordered structures.
            if (build->order == build_order::kLanding || build->order == build_order::kNydusExit) continue;
            order.what = build->unit;
            order.x = build->x;
            order.y = build->y;
        } else if (const auto* unit = std::get_if<UnitPayload>(&command.payload)) {
            order.what = unit->unit;
        } else if (const auto* research = std::get_if<ResearchPayload>(&command.payload)) {
            order.what = research->id;
        } else if (command.Is(CommandType::MergeArchon)) {
            order.what = kArchon;
        } else if (command.Is(CommandType::MergeDarkArchon)) {
            order.what = kDarkArchon;
        }
        // A command that matched no branch above arrives with `what` still at 0.
        take(order);
    }
}

}  // namespace tempora::replay
