#pragma once
#include <ctime>

namespace tempora {

// The local date and time of a moment. When the C library cannot give it (a
// clock set outside the calendar it handles), the result is 1 January 1970,
// 00:00, so that dates and file names made from it stay well formed.
std::tm LocalTimeAt(std::time_t moment);

// The local date and time now.
std::tm LocalTimeNow();

}  // namespace tempora
