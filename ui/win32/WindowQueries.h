#pragma once
#include <windows.h>

#include <string>

namespace tempora {

// A window's whole text (empty for no window).
std::string WindowText(HWND window);

// A child window's rectangle in its parent's client coordinates.
RECT ChildRectInParent(HWND child);

}  // namespace tempora
