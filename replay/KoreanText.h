#pragma once
#include <string>

namespace tempora::replay {

// Converts text in the Korean code page (949) to UTF-8. False when the bytes
// are not valid in that code page. The platform converts: replay/posix/ and
// replay/win32/ hold the two forms.
bool KoreanToUtf8(const std::string& text, std::string& utf8);

}  // namespace tempora::replay
