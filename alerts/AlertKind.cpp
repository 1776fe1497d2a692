/*
 * Finds an alert kind's key prefix and title in one table, indexed by the enum's number.
 */
#include "alerts/AlertKind.h"

namespace tempora {

namespace {

struct KindNames {
    const char* keyPrefix;
    const char* title;
};

// Rows must keep the enum's order: GasLow is 3 and so reads "gaslow".
constexpr KindNames kNames[kAlertKindCount] = {
    {"apm", "APM Too Low"},     {"minlow", "Min Too Low"}, {"minhi", "Min Too High"},
    {"gaslow", "Gas Too Low"},  {"gashi", "Gas Too High"}, {"sply", "Supply Too Low"},
};

}  // namespace

const char* AlertKeyPrefix(AlertKind kind) { return kNames[static_cast<int>(kind)].keyPrefix; }

const char* AlertTitle(AlertKind kind) { return kNames[static_cast<int>(kind)].title; }

}  // namespace tempora
