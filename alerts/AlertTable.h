#pragma once
#include "alerts/AlertKind.h"
#include "alerts/AlertOptions.h"

namespace tempora {

// The game value an alert watches; the game loop reads each once per evaluation.
enum class AlertMeasure { Apm, Minerals, Gas, FreeSupply };

// Which side of the limit fires: strictly below it, or strictly above it.
enum class AlertDirection { Below, Above };

// Everything that tells one alert kind from another.
struct AlertRow {
    AlertKind kind;
    const char* keyPrefix;  // the start of the kind's settings keys in "MEASURE" ("apm", ...)
    const char* title;      // as the options dialog's caption names it ("APM Too Low", ...)
    AlertMeasure measure;
    AlertDirection direction;
    bool enable;            // the alert's switch on the page, by default
    AlertOptions defaults;  // what the options dialog edits, by default
};

// The kind's row of the table.
const AlertRow& AlertRowOf(AlertKind kind);

}  // namespace tempora
