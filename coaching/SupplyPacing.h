#pragma once
#include <cstdint>

#include "coaching/Goal.h"

namespace tempora {

// How a goal that names a supply ("Build Gateway @10") falls due in a game:
// when the player's supply used reaches that supply minus `ahead`, or at its
// planned time plus a grace, whichever comes first. The grace keeps such a
// goal from being lost when the supply cannot be read (a replay, a custom
// game) or never gets there (the player skipped a unit). Goals without a
// supply, and repeating goals (a supply is reached once), keep the clock.
struct SupplyPacing {
    static constexpr int kGraceSeconds = 30;

    bool enabled = false;   // pace goals by supply when they name one
    int ahead = 1;          // announced this much supply before the one named
    bool readable = false;  // whether the game's supply text could be read on this check
    int used = 0;           // the supply used, as the game shows it

    bool Paces(const Goal& goal) const { return enabled && goal.supply > 0 && goal.repeat == 0; }
    // Whether a goal it paces falls due at game second `now`.
    bool Reached(const Goal& goal, int now) const {
        // Wide sums: the settings are not range checked here.
        if (readable && std::int64_t{used} + ahead >= goal.supply) return true;
        return now >= std::int64_t{goal.nextDue} + kGraceSeconds;
    }
};

}  // namespace tempora
