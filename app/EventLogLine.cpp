/*
 * Stamps and caps log lines, and splits a line too wide for the log into rows with the caller's
 * text measure.
 */
#include "app/EventLogLine.h"

#include <cstdio>

#include "charts/TextWrap.h"

namespace tempora {

std::string FormatEventLogLine(int hour, int minute, int second, const std::string& text) {
    char stamp[16];
    std::snprintf(stamp, sizeof stamp, "%02d:%02d:%02d ", hour, minute, second);
    // The cap includes the stamp: its nine characters leave 1991 for the text.
    return (stamp + text).substr(0, kEventLogLineLength);
}

std::vector<std::string> EventLogRows(const std::string& line, int width,
                                      const std::function<int(const std::string&)>& measure) {
    if (measure(line) <= width) return {line};
    // Only the first row of this wrap is kept, because later rows lose the indent's width and are
    // wrapped anew.
    std::vector<std::string> rows{WrapWords(line, width, measure).front()};
    std::string rest = line.substr(rows.front().size());
    rest.erase(0, rest.find_first_not_of(' '));
    const int restWidth = width - measure(kEventLogRowIndent);
    for (const std::string& row : WrapWords(rest, restWidth, measure)) rows.push_back(kEventLogRowIndent + row);
    return rows;
}

}  // namespace tempora
