/*
 * Converts Windows-1252 text to UTF-8 in one pass, replacing markup characters as it goes, so an
 * ampersand it has written is never escaped again.
 */
#include "charts/Markup.h"

namespace tempora {
namespace {

// Code points of the bytes 0x80 to 0x9F in Windows-1252; 0xFFFD for the five
// it leaves undefined. The bytes from 0xA0 up equal their code points.
constexpr unsigned kHighControls[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178,
};

// Covers code points up to 0xFFFF, enough for the table and single bytes. 0xE9 becomes C3 A9, and
// 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, unsigned codePoint) {
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

}  // namespace

std::string EscapeMarkup(const std::string& ansiText) {
    std::string out;
    out.reserve(ansiText.size());
    for (char c : ansiText) {
        // Goes through unsigned char because char may be signed; a byte from 0x80 up would
        // otherwise turn into a huge value and miss the range checks below.
        const unsigned byte = static_cast<unsigned char>(c);
        switch (byte) {
        // Here continue moves on to the next character of the loop, so the replaced one isn't
        // appended as well.
        case '&': out += "&amp;"; continue;
        case '<': out += "&lt;"; continue;
        case '>': out += "&gt;"; continue;
        case '"': out += "&quot;"; continue;
        case '\'': out += "&#39;"; continue;
        default: break;
        }
        if (byte < 0x20 && byte != '\t' && byte != '\n' && byte != '\r') continue;
        if (byte == 0x7F) continue;
        AppendUtf8(out, byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte);
    }
    return out;
}

}  // namespace tempora
