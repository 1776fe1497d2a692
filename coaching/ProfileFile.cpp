/*
 * Reads and edits "key=value" settings by cutting the text into lines, finding the section's range
 * of lines and working only inside it. The two editing functions take a text and return a new one,
 * so the caller does the loading and saving; GetProfileString reads the file itself. Lines that
 * are not touched keep their order and content, apart from their line ends.
 */
#include "coaching/ProfileFile.h"

#include <cstddef>

#include "base/FileSystem.h"
#include "base/TextCompare.h"

namespace tempora {
namespace {

std::string Trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return std::string();
    size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// A line feed at the very end adds no empty line: "a\r\nb\r\n" and "a\r\nb" both give "a" and "b".
// JoinedLines can therefore end every line with CR LF without the text growing at each rewrite.
std::vector<std::string> SplitLines(const std::string& content) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < content.size()) {
        size_t feed = content.find('\n', start);
        size_t end = feed == std::string::npos ? content.size() : feed;
        std::string line = content.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

// The name of a "[name]" line, or false when the line is no header.
bool HeaderName(const std::string& line, std::string& name) {
    std::string text = Trimmed(line);
    if (text.size() < 2 || text.front() != '[') return false;
    // What follows the first "]" is ignored, so "[ x ] y" gives the name "x". A line with no "]"
    // is no header and stays part of the section's body.
    size_t close = text.find(']');
    if (close == std::string::npos) return false;
    name = Trimmed(text.substr(1, close - 1));
    return true;
}

bool IsKeyLine(const std::string& line, const std::string& key, std::string* value) {
    // The first "=" divides the line, so a value may contain more of them: "a=b=c" is key "a" with
    // value "b=c".
    size_t equals = line.find('=');
    if (equals == std::string::npos || !EqualsIgnoringCase(Trimmed(line.substr(0, equals)), key)) {
        return false;
    }
    if (value) *value = Trimmed(line.substr(equals + 1));
    return true;
}

// A section: its header line and the line that ends its body (the next
// header or the end of the file); header is npos when the section is absent.
struct SectionRange {
    size_t header = std::string::npos;
    size_t end = 0;
};

std::string JoinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

SectionRange FindSection(const std::vector<std::string>& lines, const std::string& section) {
    SectionRange range;
    std::string name;
    for (size_t i = 0; i < lines.size(); ++i) {
        if (!HeaderName(lines[i], name)) continue;
        // Tested before the name is compared, so that any header ends the section found, even one
        // that repeats its name. When a section appears twice, only the first is read or changed.
        if (range.header != std::string::npos) {
            range.end = i;
            return range;
        }
        if (EqualsIgnoringCase(name, section)) range.header = i;
    }
    // Reached when the section is the last one or is absent; header is still npos in the second
    // case, which callers must test before using the range.
    range.end = lines.size();
    return range;
}

}  // namespace

std::string WithProfileStrings(const std::string& content, const std::string& section,
                               const std::vector<std::pair<std::string, std::string>>& keys) {
    std::vector<std::string> lines = SplitLines(content);

    SectionRange range = FindSection(lines, section);
    // The new section starts with an empty body (end is header + 1), so the loop below finds
    // nothing to replace and adds the keys in the usual way.
    if (range.header == std::string::npos) {
        lines.push_back("[" + section + "]");
        range.header = lines.size() - 1;
        range.end = lines.size();
    }
    for (const auto& [key, value] : keys) {
        bool replaced = false;
        // Stops at the first match, the same line GetProfileString would read; later duplicates of
        // the key stay as they are.
        for (size_t i = range.header + 1; i < range.end && !replaced; ++i) {
            if (IsKeyLine(lines[i], key, nullptr)) {
                lines[i] = key + "=" + value;
                replaced = true;
            }
        }
        if (replaced) continue;
        // After the section's last line that holds something.
        size_t at = range.end;
        while (at > range.header + 1 && Trimmed(lines[at - 1]).empty()) --at;
        // Blank lines before the next header stay below the new key. With the header at 0, a key
        // at 1, a blank at 2 and the next header at 3, `at` falls from 3 to 2.
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), key + "=" + value);
        // The insertion moved the next header down by one; without this step the following key
        // would be searched for and placed one line short.
        ++range.end;
    }

    return JoinedLines(lines);
}

std::string WithoutProfileString(const std::string& content, const std::string& section, const std::string& key) {
    std::vector<std::string> lines = SplitLines(content);
    const SectionRange range = FindSection(lines, section);
    if (range.header != std::string::npos) {
        // Runs backwards, so that erasing a line does not shift those still to be checked, and
        // removes every duplicate of the key. With the header at 4 and the end at 7 it visits 6,
        // then 5.
        for (size_t i = range.end; i-- > range.header + 1;) {
            if (IsKeyLine(lines[i], key, nullptr)) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    return JoinedLines(lines);
}

std::string GetProfileString(const std::string& path, const std::string& section,
                             const std::string& key, const std::string& fallback) {
    std::string content;
    if (!ReadWholeFile(path, content)) return fallback;
    std::vector<std::string> lines = SplitLines(content);
    SectionRange range = FindSection(lines, section);
    if (range.header == std::string::npos) return fallback;
    std::string value;
    for (size_t i = range.header + 1; i < range.end; ++i) {
        // A key with nothing after its "=" gives an empty value, not the fallback.
        if (IsKeyLine(lines[i], key, &value)) return value;
    }
    return fallback;
}

}  // namespace tempora
