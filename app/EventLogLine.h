#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tempora {

// The longest line the event log holds, in characters: far more than any
// line the program writes (a reason with a long path), so that only a
// hostile text is cut.
constexpr size_t kEventLogLineLength = 2000;

// One line of the event log: "hh:mm:ss text" with the local time, whole up
// to kEventLogLineLength characters.
std::string FormatEventLogLine(int hour, int minute, int second, const std::string& text);

// What starts each row of a line after its first, so that it reads as the
// same entry.
constexpr const char* kEventLogRowIndent = "         ";

// The rows of the log that show `line` whole in `width` pixels (as
// `measure` measures text): the line, or when wider, its words wrapped into
// rows, those after the first indented by kEventLogRowIndent. A word wider
// than a row stands alone on its row.
std::vector<std::string> EventLogRows(const std::string& line, int width,
                                      const std::function<int(const std::string&)>& measure);

}  // namespace tempora
