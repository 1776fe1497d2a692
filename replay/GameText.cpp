/*
 * Turns UTF-8 text into single-byte Windows-1252 text in three forms: plain, for a training file
 * and for a file name. Each form builds on the one before: characters are decoded and mapped, then
 * separators are swapped, then the characters a Windows file name forbids. The input must be
 * UTF-8, so a result must not be passed in again.
 */
#include "replay/GameText.h"

#include <cstdint>
#include <cstring>

namespace tempora::replay {
namespace {

// Windows-1252 at 0x80..0x9F: the Unicode code point of each byte (0 where
// the page has no character).
constexpr std::uint16_t kHighControls[32] = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

int ToWindows1252(std::uint32_t codePoint) {
    // Bytes 0x80 to 0x9F differ from Unicode, so those characters are searched in the table:
    // 0x2122 sits at index 25 and gives 0x99.
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<int>(codePoint);
    for (int i = 0; i < 32; ++i) {
        if (kHighControls[i] != 0 && kHighControls[i] == codePoint) return 0x80 + i;
    }
    return '?';
}

// The code point at `i` and its length in bytes; length 1 and no code point
// for a byte that does not begin a valid sequence.
bool DecodeUtf8(const std::string& text, size_t i, std::uint32_t& codePoint, size_t& length) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    length = 1;
    if (lead < 0x80) {
        codePoint = lead;
        return true;
    }
    size_t more;
    std::uint32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        more = 1, codePoint = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        more = 2, codePoint = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        more = 3, codePoint = lead & 0x07, minimum = 0x10000;
    } else {
        return false;
    }
    if (i + more >= text.size()) return false;
    for (size_t k = 1; k <= more; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return false;
        codePoint = (codePoint << 6) | (byte(i + k) & 0x3F);
    }
    // Rejects overlong forms, surrogates and values beyond Unicode: C0 80 decodes to 0, below its
    // minimum of 0x80.
    if (codePoint < minimum || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return false;
    length = more + 1;
    return true;
}

std::string Replaced(std::string text, const char* from, const char* to) {
    for (char& c : text) {
        // `from` and `to` pair up by position and need equal lengths. strchr also finds the
        // terminating zero, hence the second test.
        if (const char* at = std::strchr(from, c); at && c != '\0') c = to[at - from];
    }
    return text;
}

}  // namespace

std::string ToProgramCodePage(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        std::uint32_t codePoint = 0;
        size_t length = 1;
        if (!DecodeUtf8(utf8, i, codePoint, length)) {
            out += '?';
        } else if (codePoint == '\r' || codePoint == '\n' || codePoint == '\t') {
            out += ' ';
        } else if (codePoint >= 0x20) {
            out += static_cast<char>(ToWindows1252(codePoint));
        }
        // The length is 1 after a bad byte, so a cut-off E2 82 at the end gives two question
        // marks.
        i += length;
    }
    return out;
}

std::string ForTrainingFile(const std::string& utf8) { return Replaced(ToProgramCodePage(utf8), "[],", "();"); }

std::string ForFileName(const std::string& utf8) {
    std::string name = Replaced(ForTrainingFile(utf8), "\\/:*?\"<>|", "_________");
    while (!name.empty() && (name.back() == '.' || name.back() == ' ')) name.pop_back();
    // Windows drops trailing dots and spaces, so they are gone by here; a name of dots alone comes
    // back empty.
    return name;
}

}  // namespace tempora::replay
