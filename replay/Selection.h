#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "replay/Command.h"

namespace tempora::replay {

// Follows what one player has selected through the selection and hotkey
// commands, and when each unit was first selected: a cancel acts on the
// selection, and a structure gets a unit of its own once placed.
class Selection {
public:
    // Takes in a command of the player; true when it was a selection or
    // hotkey command.
    bool Follow(const Command& command);
    // Whether a command selects or uses a hotkey, without following it.
    static bool Selects(const Command& command);

    const std::vector<std::uint32_t>& Units() const { return units_; }
    // The latest frame at which one of the selected units was first selected.
    int NewestSelectedAt() const;

private:
    void Select(const std::vector<std::uint32_t>& units, int frame);

    std::vector<std::uint32_t> units_;
    std::map<std::uint32_t, int> firstSelected_;
    std::map<std::uint32_t, std::vector<std::uint32_t>> groups_;
};

}  // namespace tempora::replay
