#pragma once
#include <string>

namespace tempora {

// The longest line the event log holds, in characters.
constexpr size_t kEventLogLineLength = 131;

// One line of the event log: "hh:mm:ss text" with the local time, cut to
// kEventLogLineLength characters.
std::string FormatEventLogLine(int hour, int minute, int second, const std::string& text);

}  // namespace tempora
