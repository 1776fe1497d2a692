#pragma once
#include <string>

namespace tempora {

// The program keeps its texts as the system's ANSI code page has them (what
// training files and the A functions of Windows hold): Windows-1252 in western
// Europe, 949 on Korean systems, a double-byte one. Text that leaves the
// program as UTF-8 (JSON) goes through here.
constexpr unsigned kDefaultCodePage = 1252;

// Whether the code page is one this system can convert from.
bool IsKnownCodePage(unsigned codePage);

// The text as UTF-8; a byte (or an incomplete double-byte character) that
// means nothing in the code page becomes U+FFFD, so the result is always
// valid UTF-8. An unknown code page gives every byte above 127 as U+FFFD.
std::string CodePageToUtf8(const std::string& text, unsigned codePage);

}  // namespace tempora
