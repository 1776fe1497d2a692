#include <gtest/gtest.h>

#include "replay/PlayerOrders.h"
#include "replay/RefusalMeasure.h"
#include "replay/ReplayReader.h"

namespace tempora::replay {
namespace {

DroppedOrder RefusedForGas(int frame, const char* what, int minerals) {
    return DroppedOrder{frame, Refusal::Money, what, "not enough money", minerals, 20, 150, 100};
}

OpeningStep UnitTaken(int frame, const char* name) {
    OpeningStep step;
    step.frame = frame;
    step.kind = StepKind::Unit;
    step.name = name;
    return step;
}

// A refusal for gas with the minerals there counts against the model's money,
// unless it is a unit's key pressed again within two seconds of a press of the
// same unit the model took: players press it several times whatever the game
// does. A press long after, a press before the one taken, another unit, and a
// refusal before 3:00 or past the end are told apart.
TEST(RefusalMeasureTest, LeavesOutAUnitsKeyPressedAgainAfterTheModelTookIt) {
    Opening opening;
    opening.steps = {UnitTaken(5000, "Corsair"), UnitTaken(6000, "Corsair")};
    opening.dropped = {
        RefusedForGas(1000, "Corsair", 900),  // before 3:00
        RefusedForGas(4990, "Corsair", 900),  // before the press taken
        RefusedForGas(5004, "Corsair", 900),  // pressed again
        RefusedForGas(5048, "Corsair", 700),  // pressed again, two seconds on
        RefusedForGas(5049, "Corsair", 850),  // later than a key pressed again
        RefusedForGas(6010, "Scout", 800),    // another unit
        RefusedForGas(6020, "Corsair", 500),  // pressed again after the second
        RefusedForGas(9000, "Corsair", 990),  // past the end
    };
    const Replay replay;
    const RefusalMeasure measure = MeasureRefusals(opening, OrdersOf(replay, 0, 8000), 8000);
    EXPECT_EQ(measure.bankedWhenRefusedForGas, (std::vector<int>{900, 850, 800}));
    EXPECT_EQ(measure.pressedAgainAfterTaken, 3);
    EXPECT_EQ(measure.RefusedForGasBanking(800), 3);
}

}  // namespace
}  // namespace tempora::replay
