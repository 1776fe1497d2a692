#pragma once
#include <ctime>
#include <memory>

#include "coaching/BuildOrder.h"
#include "coaching/GameResults.h"

namespace tempora {

// The results of a coached game without confirmations, complete but not yet
// written: such a game gets its results file only once its replay is found,
// so that a game nobody reviews leaves no file of an empty build order.
struct HeldResults {
    std::unique_ptr<GameResults> recording;  // the player's build order, empty
    BuildOrder planned;                      // the build order in use at the game's end
    int apm = 0;
    std::tm finished{};  // the local time the game ended, its results' date

    // Writes the results as Complete would have at the game's end; the write's code.
    int Write() { return recording->Write(apm, planned, finished); }
};

}  // namespace tempora
