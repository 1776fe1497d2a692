#pragma once
#include <memory>

#include "fakes/SimulatedGame.h"
#include "fakes/VirtualClock.h"
#include "gamelink/GameMemory.h"
#include "gamelink/InGameText.h"

namespace tempora {

// The in-game texts attached to a simulated game's memory and window: what a
// test draws or announces shows on the simulated desktop and in the game's chat ring.
struct SimulatedGameText {
    VirtualClock clock;
    SimulatedGame game{clock};
    SimulatedDesktop desktop{game};
    std::unique_ptr<GameProcess> process = game.Open();
    GameMemory memory{*process};
    InGameText text{desktop, clock};

    SimulatedGameText() { text.Attach(&memory, SimulatedGame::kWindow); }
};

}  // namespace tempora
