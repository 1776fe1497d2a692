/*
 * Checks LocalTimeAt, which turns a moment into calendar fields, at both ends of time_t and at an
 * ordinary moment. A moment that cannot be converted must still give a usable date, because
 * results files are named after it.
 */
#include <gtest/gtest.h>

#include <limits>

#include "coaching/GameResults.h"
#include "coaching/LocalTime.h"

namespace tempora {
namespace {

TEST(LocalTime, AMomentTheCalendarCannotHoldGivesTheFirstOf1970) {
    // The C library has no local time for these moments (the year does not fit).
    for (std::time_t moment : {std::numeric_limits<std::time_t>::max(), std::numeric_limits<std::time_t>::min()}) {
        const std::tm local = LocalTimeAt(moment);
        EXPECT_EQ(local.tm_year, 70);
        EXPECT_EQ(local.tm_mon, 0);
        EXPECT_EQ(local.tm_mday, 1);
        EXPECT_EQ(local.tm_hour, 0);
        EXPECT_EQ(ResultsFileName("Player1", local), "Player1-700101-0000.res");
    }
}

TEST(LocalTime, AnOrdinaryMomentIsTheLibrarysLocalTime) {
    const std::time_t moment = 1086462420;  // early June 2004
    // Copied at once, because localtime returns a pointer to shared storage that a later call may
    // overwrite. Taking the expected fields from the library keeps the test independent of the
    // machine's time zone.
    const std::tm expected = *std::localtime(&moment);
    const std::tm local = LocalTimeAt(moment);
    EXPECT_EQ(local.tm_year, expected.tm_year);
    EXPECT_EQ(local.tm_yday, expected.tm_yday);
    EXPECT_EQ(local.tm_hour, expected.tm_hour);
    EXPECT_EQ(local.tm_min, expected.tm_min);
}

}  // namespace
}  // namespace tempora
