// The Windows form of base/CodePageText.h, through the system's code pages.
#include "base/CodePageText.h"

#include <windows.h>

namespace tempora {

bool IsKnownCodePage(unsigned codePage) { return IsValidCodePage(codePage) != 0; }

std::string CodePageToUtf8(const std::string& text, unsigned codePage) {
    if (text.empty()) return text;
    // Without MB_ERR_INVALID_CHARS a byte the code page does not define comes
    // out as U+FFFD instead of failing the whole text.
    const int size = static_cast<int>(text.size());
    const UINT from = IsKnownCodePage(codePage) ? codePage : 20127;  // US-ASCII
    const int length = MultiByteToWideChar(from, 0, text.data(), size, nullptr, 0);
    if (length <= 0) return std::string();
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(from, 0, text.data(), size, wide.data(), length);
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<size_t>(bytes), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), bytes, nullptr, nullptr);
    return utf8;
}

}  // namespace tempora
