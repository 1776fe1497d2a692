/*
 * Turns a moment into local calendar fields, copied out of the C library's shared buffer so that a
 * later call cannot change them.
 */
#include "coaching/LocalTime.h"

namespace tempora {

std::tm LocalTimeAt(std::time_t moment) {
    if (const std::tm* local = std::localtime(&moment)) return *local;
    std::tm epoch{};
    epoch.tm_year = 70;
    epoch.tm_mday = 1;
    epoch.tm_wday = 4;  // a Thursday
    return epoch;
}

std::tm LocalTimeNow() { return LocalTimeAt(std::time(nullptr)); }

}  // namespace tempora
