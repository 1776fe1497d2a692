#include "base/MiddleEllipsis.h"

namespace tempora {
namespace {

// `kept` characters of `text` around an ellipsis: one more from its start
// than from its end when they do not divide evenly.
std::string KeepAround(const std::string& text, size_t kept) {
    const size_t head = (kept + 1) / 2;
    const size_t tail = kept - head;
    return text.substr(0, head) + kEllipsis + text.substr(text.size() - tail);
}

}  // namespace

std::string ShortenInTheMiddle(const std::string& text, const std::function<bool(const std::string&)>& fits) {
    if (text.empty() || fits(text)) return text;
    // The most characters that may be kept: binary search over 0 .. size - 1.
    size_t low = 0;
    size_t high = text.size() - 1;
    while (low < high) {
        const size_t middle = (low + high + 1) / 2;
        if (fits(KeepAround(text, middle)))
            low = middle;
        else
            high = middle - 1;
    }
    return KeepAround(text, low);
}

}  // namespace tempora
