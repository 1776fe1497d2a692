#pragma once
#include <vector>

#include "replay/OpeningModel.h"

namespace tempora::replay {

class PlayerOrders;

// How far the model's money is from the game's, read from the player's own
// clicks. A replay holds no money, but players click again when the game
// refuses: a command the model refused for want of gas while it banked the
// minerals shows its minerals too high and its gas too low; a research or
// upgrade it accepted while the player kept clicking it for seconds was
// accepted before the game did.
struct RefusalMeasure {
    // Commands refused for want of gas, with the minerals there, after the
    // first three minutes (the openings before are right), and the model's
    // minerals at each.
    std::vector<int> bankedWhenRefusedForGas;
    // Left out of them: a unit's key pressed again within two seconds of a
    // press of the same unit the model took. Players press it several times
    // and stop whatever the game did, so such a press says nothing of the
    // money (the game refuses it too when the first took the gas).
    int pressedAgainAfterTaken = 0;
    int researches = 0;    // researches and upgrades the model accepted
    int clickedAfter = 0;  // of them, clicked again for seconds after

    int RefusedForGas() const { return static_cast<int>(bankedWhenRefusedForGas.size()); }
    int RefusedForGasBanking(int minerals) const;
};

constexpr int kMeasureFromFrames = 4286;  // 3:00
constexpr int kBankedMinerals = 800;

// The measure of one player's opening, up to `untilFrame`.
RefusalMeasure MeasureRefusals(const Opening& opening, const PlayerOrders& orders, int untilFrame);

}  // namespace tempora::replay
