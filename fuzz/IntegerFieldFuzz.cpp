// The dialogs' integer fields take whatever the user types or pastes. The
// parser is checked against a plain reading of its rule: blanks, an optional
// sign, digits, blanks, within the range of int; anything else leaves the
// value as it was.
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "base/IntegerField.h"

namespace {

bool Blank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool Digit(char c) { return c >= '0' && c <= '9'; }

// The rule read plainly, with strtoll doing the arithmetic.
bool Expected(const std::string& text, long long& value) {
    size_t begin = 0, end = text.size();
    while (begin < end && Blank(text[begin])) ++begin;
    while (end > begin && Blank(text[end - 1])) --end;
    std::string core = text.substr(begin, end - begin);
    size_t digits = !core.empty() && (core[0] == '+' || core[0] == '-') ? 1 : 0;
    if (digits == core.size()) return false;
    for (size_t i = digits; i < core.size(); ++i) {
        if (!Digit(core[i])) return false;
    }
    errno = 0;
    value = std::strtoll(core.c_str(), nullptr, 10);
    return errno != ERANGE && value >= INT_MIN && value <= INT_MAX;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    const int untouched = static_cast<int>(size * 2654435761u);
    int value = untouched;
    bool accepted = tempora::ParseIntegerField(text, value);
    long long expected = 0;
    bool valid = Expected(text, expected);
    if (accepted != valid) std::abort();
    if (accepted ? value != expected : value != untouched) std::abort();
    return 0;
}
