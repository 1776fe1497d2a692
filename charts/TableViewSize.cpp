/*
 * Measures a text table by its line count and its longest line in characters, then works out from
 * that size which scroll bars a box of given size needs.
 */
#include "charts/TableViewSize.h"

#include <algorithm>

namespace tempora {

ContentSize TableViewSize(const std::string& table, int charWidth, int lineHeight, int margin, int border) {
    int lines = 0;
    std::size_t longest = 0;
    // The `lines == 0` test makes an empty table count as one line. A closing line end adds none:
    // "ab\n" gives one line of two characters.
    for (std::size_t start = 0; start < table.size() || lines == 0;) {
        std::size_t end = table.find('\n', start);
        if (end == std::string::npos) end = table.size();
        std::size_t length = end - start;
        if (length > 0 && table[end - 1] == '\r') --length;
        longest = std::max(longest, length);
        ++lines;
        start = end + 1;
    }
    const int textWidth = static_cast<int>(std::min<std::size_t>(longest, 100000)) * charWidth;
    return {2 * border + 2 * margin + textWidth, 2 * border + std::min(lines, 100000) * lineHeight};
}

TableBars TableViewBars(ContentSize content, int width, int height, int barWidth, int barHeight) {
    TableBars bars;
    bars.down = content.height > height;
    // With a bar 16 wide, content 395 wide fits a box of 400 alone, but not beside the side bar,
    // as 395 > 384.
    bars.across = content.width > width - (bars.down ? barWidth : 0);
    if (bars.across && !bars.down) bars.down = content.height > height - barHeight;
    return bars;
}

}  // namespace tempora
