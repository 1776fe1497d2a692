#include "replay/Selection.h"

#include <algorithm>
#include <variant>

namespace tempora::replay {
namespace {

constexpr std::uint8_t kHotkey = 0x13;
// The game selects at most twelve units; a file that says more is cut there,
// so that a hostile one cannot make the selection grow without end.
constexpr size_t kMaxSelected = SelectionPayload::kMaxUnits;
// The units whose first selection is remembered, at most: far more than a
// game selects (the real replays at hand, 1,000 at most in a game).
constexpr size_t kUnitsRemembered = 8192;
// The hotkey command's first field: what the key did to its group.
constexpr std::uint32_t kAssignGroup = 0, kSelectGroup = 1, kAddToGroup = 2;

}  // namespace

void Selection::Select(const std::vector<std::uint32_t>& units, int frame) {
    for (std::uint32_t unit : units) firstSelected_.try_emplace(unit, frame);
    if (firstSelected_.size() < kUnitsRemembered) return;
    // A real game selects a thousand units or so; a file that names more
    // keeps only those selected now or in a group.
    std::map<std::uint32_t, int> kept;
    auto keep = [&](std::uint32_t unit) { kept.emplace(unit, firstSelected_[unit]); };
    for (std::uint32_t unit : units_) keep(unit);
    for (const auto& [key, group] : groups_) {
        for (std::uint32_t unit : group) keep(unit);
    }
    firstSelected_.swap(kept);
}

bool Selection::Follow(const Command& command) {
    const int frame = static_cast<int>(command.frame);
    if (const auto* selection = std::get_if<SelectionPayload>(&command.payload)) {
        if (command.Is(CommandType::Select) || command.Is(CommandType::Select121)) {
            units_.assign(selection->begin(), selection->end());
        } else if (command.Is(CommandType::ShiftSelect) || command.Is(CommandType::ShiftSelect121)) {
            for (std::uint32_t unit : *selection) {
                if (units_.size() < kMaxSelected && std::find(units_.begin(), units_.end(), unit) == units_.end())
                    units_.push_back(unit);
            }
        } else {
            for (std::uint32_t unit : *selection)
                units_.erase(std::remove(units_.begin(), units_.end(), unit), units_.end());
        }
        Select(units_, frame);
        return true;
    }
    const auto* fields = std::get_if<FieldsPayload>(&command.payload);
    if (command.type != kHotkey || !fields || fields->count < 2) return false;
    std::vector<std::uint32_t>& group = groups_[fields->values[1]];
    if (fields->values[0] == kAssignGroup) {
        group = units_;
    } else if (fields->values[0] == kSelectGroup) {
        units_ = group;
    } else if (fields->values[0] == kAddToGroup) {
        for (std::uint32_t unit : units_) {
            if (group.size() < kMaxSelected && std::find(group.begin(), group.end(), unit) == group.end())
                group.push_back(unit);
        }
    }
    return true;
}

bool Selection::Selects(const Command& command) {
    const auto* fields = std::get_if<FieldsPayload>(&command.payload);
    return std::holds_alternative<SelectionPayload>(command.payload) ||
           (command.type == kHotkey && fields && fields->count >= 2);
}

int Selection::NewestSelectedAt() const {
    int newest = 0;
    for (std::uint32_t unit : units_) {
        auto it = firstSelected_.find(unit);
        if (it != firstSelected_.end()) newest = std::max(newest, it->second);
    }
    return newest;
}

}  // namespace tempora::replay
