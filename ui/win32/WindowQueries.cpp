/*
 * Reads a window's text and a child's place in its parent; a null handle gives an empty result.
 */
#include "ui/win32/WindowQueries.h"

namespace tempora {

std::string WindowText(HWND window) {
    if (!window) return std::string();
    std::string text(static_cast<size_t>(GetWindowTextLengthA(window)) + 1, '\0');
    // Cuts off the terminator and any surplus, as the reported length may exceed the real one.
    text.resize(static_cast<size_t>(GetWindowTextA(window, &text[0], static_cast<int>(text.size()))));
    return text;
}

RECT ChildRectInParent(HWND child) {
    RECT rect = {0, 0, 0, 0};
    if (!child) return rect;
    GetWindowRect(child, &rect);
    MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

}  // namespace tempora
