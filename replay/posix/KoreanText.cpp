#include <iconv.h>

#include "replay/KoreanText.h"

namespace tempora::replay {

bool KoreanToUtf8(const std::string& text, std::string& utf8) {
    iconv_t converter = iconv_open("UTF-8", "CP949");
    if (converter == reinterpret_cast<iconv_t>(-1)) return false;
    // A Korean character is two bytes and at most three in UTF-8.
    std::string out(text.size() * 2 + 4, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* to = out.data();
    size_t outLeft = out.size();
    bool ok = iconv(converter, &in, &inLeft, &to, &outLeft) != static_cast<size_t>(-1) && inLeft == 0;
    iconv_close(converter);
    if (!ok) return false;
    out.resize(out.size() - outLeft);
    utf8 = std::move(out);
    return true;
}

}  // namespace tempora::replay
