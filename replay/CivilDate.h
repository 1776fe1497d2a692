#pragma once

namespace tempora::replay {

// A day of the proleptic Gregorian calendar.
struct CivilDate {
    long long year = 1970;
    long long month = 1;  // 1 to 12
    long long day = 1;    // 1 to 31
};

// The date of a Unix time in seconds (days counted down for times before
// 1970), the way a replay's start time is turned into a calendar date.
CivilDate CivilDateOf(long long unixSeconds);

}  // namespace tempora::replay
