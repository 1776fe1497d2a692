/*
 * Adds full-row selection and header dragging to a list and colours it, the text background
 * included so that cells match the list.
 */
#include "skin/win/SkinList.h"

#include <commctrl.h>

namespace tempora {

void StyleSkinList(ListView& list) {
    list.AddExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_HEADERDRAGDROP);
    ListView_SetBkColor(list.Handle(), kSkinListBackground);
    ListView_SetTextBkColor(list.Handle(), kSkinListBackground);
    ListView_SetTextColor(list.Handle(), kSkinListText);
}

}  // namespace tempora
