/*
 * Parses a decimal int in one pass over blanks, sign, digits and blanks, storing the value only
 * after every check has passed.
 */
#include "base/IntegerField.h"

#include <climits>

namespace tempora {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

bool ParseIntegerField(const std::string& text, int& value) {
    size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    if (i >= text.size() || !IsDigit(text[i])) return false;
    long long magnitude = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i] - '0');
        // Checking after each digit keeps the sum far from overflowing. The limit is INT_MAX + 1
        // because "-2147483648" needs that magnitude; "2147483648" is refused by the range test
        // below.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) return false;
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i != text.size()) return false;
    long long result = negative ? -magnitude : magnitude;
    if (result > INT_MAX || result < INT_MIN) return false;
    value = static_cast<int>(result);
    return true;
}

}  // namespace tempora
