// The native build's form of base/CodePageText.h, through the C library's iconv.
#include "base/CodePageText.h"

#include <errno.h>
#include <iconv.h>

#include <string>

namespace tempora {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

iconv_t OpenFrom(unsigned codePage) {
    return iconv_open("UTF-8", ("CP" + std::to_string(codePage)).c_str());
}

std::string AsciiOnly(const std::string& text) {
    std::string utf8;
    for (char c : text) utf8 += static_cast<unsigned char>(c) < 0x80 ? std::string(1, c) : kReplacement;
    return utf8;
}

}  // namespace

bool IsKnownCodePage(unsigned codePage) {
    iconv_t converter = OpenFrom(codePage);
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    iconv_close(converter);
    return true;
}

std::string CodePageToUtf8(const std::string& text, unsigned codePage) {
    iconv_t converter = OpenFrom(codePage);
    if (converter == reinterpret_cast<iconv_t>(-1)) return AsciiOnly(text);
    std::string utf8;
    std::string in = text;
    char* from = in.data();
    size_t left = in.size();
    char buffer[256];
    while (left > 0) {
        char* to = buffer;
        size_t room = sizeof buffer;
        const size_t result = iconv(converter, &from, &left, &to, &room);
        utf8.append(buffer, static_cast<size_t>(to - buffer));
        if (result != static_cast<size_t>(-1) || errno == E2BIG) continue;
        // EILSEQ (a byte the code page does not define) or EINVAL (the text
        // ends inside a double-byte character): one byte is replaced.
        utf8 += kReplacement;
        ++from;
        --left;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
    iconv_close(converter);
    return utf8;
}

}  // namespace tempora
