#pragma once
#include <string>

namespace tempora {

// Section names, keys and file names are compared ignoring letter case.
bool EqualsIgnoringCase(const std::string& a, const std::string& b);
// Strict weak order by name ignoring case (ties broken by the exact text, so
// that the order is the same on every run).
bool LessIgnoringCase(const std::string& a, const std::string& b);

}  // namespace tempora
