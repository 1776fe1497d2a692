/*
 * Compares texts byte by byte with A to Z folded to lower case, independent of the locale.
 */
#include "base/TextCompare.h"

namespace tempora {
namespace {

// Through unsigned char, bytes above 127 sort after ASCII whether or not char is signed.
int Lower(char c) { return static_cast<unsigned char>(AsciiLower(c)); }

}  // namespace

std::string FoldedCase(const std::string& text) {
    std::string folded = text;
    for (char& c : folded) c = AsciiLower(c);
    return folded;
}

bool EqualsIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (Lower(a[i]) != Lower(b[i])) return false;
    }
    return true;
}

bool LessIgnoringCase(const std::string& a, const std::string& b) {
    size_t common = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < common; ++i) {
        if (Lower(a[i]) != Lower(b[i])) return Lower(a[i]) < Lower(b[i]);
    }
    if (a.size() != b.size()) return a.size() < b.size();
    // Only texts equal but for case get here: "A.trn" comes before "a.trn".
    return a < b;
}

}  // namespace tempora
