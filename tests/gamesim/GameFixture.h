#pragma once
// A zeroed image of the game's memory for the simulator's tests.
#include <cstdint>
#include <vector>

#include "tools/gamesim/GameImage.h"
#include "tools/gamesim/GameLayout.h"

namespace tempora::gamesim {

struct GameFixture {
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(kEndAddress - kFirstAddress);
    GameImage image{bytes.data(), kFirstAddress, bytes.size()};
};

}  // namespace tempora::gamesim
