#pragma once
#include <string>

#include "alerts/AlertKind.h"

namespace tempora {

class AlertsSettings;

// The alerts that judge what only the game's memory tells (minerals, gas and
// free supply): a game coached by the clock reads no memory, so they are off
// in it, and the Alerts page says why.
bool NeedsGameMemory(AlertKind kind);

// The Alerts page's line on those alerts: why they are off while Tempora
// coaches by the clock and the player turned one of them on; empty otherwise
// (a game that is read, no game, or none of them on).
std::string MemoryAlertsNote(bool clockedGame, const AlertsSettings& settings);

}  // namespace tempora
