/*
 * Converts CP949 text to UTF-8 by way of UTF-16, each step asking Windows for the size before
 * filling a buffer; `utf8` stays as it was when either size request fails.
 */
#include <windows.h>

#include "replay/KoreanText.h"

namespace tempora::replay {

bool KoreanToUtf8(const std::string& text, std::string& utf8) {
    // MultiByteToWideChar refuses a length of 0, which would read as a failure below.
    if (text.empty()) {
        utf8.clear();
        return true;
    }
    const int size = static_cast<int>(text.size());
    int wide = MultiByteToWideChar(949, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    if (wide <= 0) return false;
    std::wstring buffer(wide, L'\0');
    MultiByteToWideChar(949, MB_ERR_INVALID_CHARS, text.data(), size, buffer.data(), wide);
    int bytes = WideCharToMultiByte(CP_UTF8, 0, buffer.data(), wide, nullptr, 0, nullptr, nullptr);
    if (bytes <= 0) return false;
    utf8.assign(bytes, '\0');
    WideCharToMultiByte(CP_UTF8, 0, buffer.data(), wide, utf8.data(), bytes, nullptr, nullptr);
    return true;
}

}  // namespace tempora::replay
