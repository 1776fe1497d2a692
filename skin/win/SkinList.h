#pragma once
#include <windows.h>

#include "ui/win32/ListView.h"

namespace tempora {

// The look of the lists on skinned pages and dialogs: dark text on white, the
// whole row selected, columns that can be dragged into another order.
constexpr COLORREF kSkinListBackground = RGB(255, 255, 255);
constexpr COLORREF kSkinListText = RGB(10, 10, 10);

void StyleSkinList(ListView& list);

}  // namespace tempora
