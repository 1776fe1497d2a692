#pragma once
#include <string>
#include <utility>
#include <vector>

namespace tempora {

// Profile strings in a text file of "[section]" headers and "key=value" lines,
// with section names and keys compared ignoring case, written the same way on
// every platform. Results files keep their description section this way.

// The text of such a file with the keys of `section` set in order: an existing
// key gets its value replaced in place; a missing key is added at the end of
// its section; a missing section is added at the end (an empty text gets the
// section and its keys). Every line of the result ends with CR LF.
std::string WithProfileStrings(const std::string& content, const std::string& section,
                               const std::vector<std::pair<std::string, std::string>>& keys);

// The text of such a file without `key` in `section` (the rest as it was,
// every line ending with CR LF).
std::string WithoutProfileString(const std::string& content, const std::string& section, const std::string& key);

// The value of a key (blanks around key and value removed), or `fallback`.
std::string GetProfileString(const std::string& path, const std::string& section,
                             const std::string& key, const std::string& fallback);

}  // namespace tempora
