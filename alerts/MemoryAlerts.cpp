/*
 * Picks out the kinds that depend on game memory by their measure in the alert table, and builds
 * the page's note from that and the monitors' settings.
 */
#include "alerts/MemoryAlerts.h"

#include "alerts/AlertTable.h"
#include "alerts/AlertsSettings.h"

namespace tempora {

bool NeedsGameMemory(AlertKind kind) { return AlertRowOf(kind).measure != AlertMeasure::Apm; }

std::string MemoryAlertsNote(bool clockedGame, const AlertsSettings& settings) {
    if (!clockedGame) return "";
    for (int index = 0; index < kAlertKindCount; ++index) {
        const AlertKind kind = static_cast<AlertKind>(index);
        // Only the kind's own check box counts; the EnableAlerts switch is not consulted.
        if (NeedsGameMemory(kind) && settings.Monitor(kind).enable)
            return "Minerals, gas and supply alerts need the game's memory: they are off while Tempora coaches by "
                   "the clock";
    }
    return "";
}

}  // namespace tempora
