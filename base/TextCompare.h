#pragma once
#include <string>

namespace tempora {

// Section names, keys and file names are compared ignoring the case of the
// letters A to Z (the texts are ANSI; other characters compare as they are).
inline char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The text with A to Z in lower case: a key for sets of names that ignore case.
std::string FoldedCase(const std::string& text);

bool EqualsIgnoringCase(const std::string& a, const std::string& b);
// Strict weak order by name ignoring case (ties broken by the exact text, so
// that the order is the same on every run).
bool LessIgnoringCase(const std::string& a, const std::string& b);

}  // namespace tempora
