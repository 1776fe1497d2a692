#include "app/EventLogLine.h"

#include <cstdio>

namespace tempora {

std::string FormatEventLogLine(int hour, int minute, int second, const std::string& text) {
    char line[kEventLogLineLength + 1];
    std::snprintf(line, sizeof line, "%02d:%02d:%02d %s", hour, minute, second, text.c_str());
    return line;
}

}  // namespace tempora
