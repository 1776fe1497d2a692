#pragma once

namespace tempora {

// The six live alerts in their fixed order: the order of the monitors in their
// owner's list, of their evaluation in a game and of the page's "Options..." buttons.
enum class AlertKind : int { ApmLow = 0, MineralLow, MineralHigh, GasLow, GasHigh, SupplyLow };

constexpr int kAlertKindCount = 6;

// The start of the monitor's settings keys in "MEASURE" ("apm", "minlow", ...).
const char* AlertKeyPrefix(AlertKind kind);
// The caption of the kind's options dialog ("APM Too Low", ...).
const char* AlertTitle(AlertKind kind);

}  // namespace tempora
