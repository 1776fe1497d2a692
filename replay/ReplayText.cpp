#include "replay/ReplayText.h"

#include "replay/KoreanText.h"

namespace tempora::replay {
namespace {

// True when `text` is valid UTF-8, with `mayBeCut` also when its last
// character is cut short; `cut` is where that character starts (the text's
// size when none is cut).
bool ValidUtf8(const std::string& text, bool mayBeCut, size_t& cut) {
    size_t i = 0;
    while (i < text.size()) {
        uint8_t lead = static_cast<uint8_t>(text[i]);
        int more;
        uint32_t min;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            more = 1, min = 0x80;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            more = 2, min = 0x800;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            more = 3, min = 0x10000;
        } else {
            return false;
        }
        uint32_t code = lead & (0x3F >> more);
        for (int k = 1; k <= more; ++k) {
            if (i + k == text.size()) {  // cut by the end of the field
                cut = i;
                return mayBeCut;
            }
            uint8_t next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = code << 6 | (next & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += more + 1;
    }
    cut = text.size();
    return true;
}

void AppendUtf8(uint32_t code, std::string& out) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | code >> 6);
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | code >> 12);
        out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// Code page 1252: Latin-1 but for 0x80-0x9F (the five unassigned bytes keep
// their own value, as Windows converts them).
std::string Western(const std::string& text) {
    static const uint16_t k80to9F[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    std::string out;
    for (char c : text) {
        uint8_t byte = static_cast<uint8_t>(c);
        AppendUtf8(byte >= 0x80 && byte < 0xA0 ? k80to9F[byte - 0x80] : byte, out);
    }
    return out;
}

}  // namespace

std::string HeaderText(const uint8_t* field, size_t size) {
    size_t length = 0;
    while (length < size && field[length] != 0) ++length;
    std::string text(reinterpret_cast<const char*>(field), length);
    size_t cut = 0;
    // Only a text that fills its field can have been cut.
    if (ValidUtf8(text, length == size, cut)) return text.substr(0, cut);
    std::string korean;
    if (KoreanToUtf8(text, korean)) return korean;
    return Western(text);
}

}  // namespace tempora::replay
