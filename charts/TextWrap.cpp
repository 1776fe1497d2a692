/*
 * Cuts text into paragraphs at '\n', drops one '\r' before each cut or at the text's end, and
 * fills lines word by word, asking the caller's `measure` for widths. Each paragraph gives at
 * least one line, so blank lines are kept and an empty text gives one empty line.
 */
#include "charts/TextWrap.h"

namespace tempora {
namespace {

void WrapParagraph(const std::string& paragraph, int width, const std::function<int(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
    std::string line;
    std::size_t position = 0;
    while (position < paragraph.size()) {
        // The next word with the spaces before it.
        const std::size_t wordStart = paragraph.find_first_not_of(' ', position);
        // Only spaces are left: they are dropped, and the line built so far is still added below.
        if (wordStart == std::string::npos) break;
        std::size_t wordEnd = paragraph.find(' ', wordStart);
        if (wordEnd == std::string::npos) wordEnd = paragraph.size();
        const std::string word = paragraph.substr(wordStart, wordEnd - wordStart);
        const std::string candidate = line + paragraph.substr(position, wordEnd - position);
        // A word stays on the line when it fits there with the spaces that
        // follow it, if more text follows: the break falls after those spaces.
        const std::size_t next = paragraph.find_first_not_of(' ', wordEnd);
        const std::string measured =
            next == std::string::npos ? candidate : candidate + paragraph.substr(wordEnd, next - wordEnd);
        // At one pixel per character and width 5, "ab cd ef" breaks after "ab", because "ab cd "
        // measures 6. "cd ef" then fits with 5, as nothing follows it.
        if (!line.empty() && measure(measured) > width) {
            lines.push_back(line);
            line = word;
        } else {
            // The first word goes in bare, which drops a paragraph's leading spaces; later words
            // keep the spaces before them.
            line = line.empty() ? word : candidate;
        }
        position = wordEnd;
    }
    lines.push_back(line);
}

}  // namespace

std::vector<std::string> WrapWords(const std::string& text, int width,
                                   const std::function<int(const std::string&)>& measure) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!paragraph.empty() && paragraph.back() == '\r') paragraph.pop_back();
        WrapParagraph(paragraph, width, measure, lines);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace tempora
