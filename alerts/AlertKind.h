#pragma once

namespace tempora {

// The six live alerts in their fixed order: the order of the monitors in their
// owner's list, of their evaluation in a game and of the page's "Options..." buttons.
enum class AlertKind : int { ApmLow = 0, MineralLow, MineralHigh, GasLow, GasHigh, SupplyLow };

constexpr int kAlertKindCount = 6;

}  // namespace tempora
