/*
 * Turns calls in rows, columns and std::string into messages to a list-view control. The object
 * holds just the window handle; rows, texts, images and selection live in the control, so reads
 * always ask it afresh. Columns are added first, then AddRow creates a row with its first column's
 * text, and the index it returns is what SetText and the other row calls take.
 */
#include "ui/win32/ListView.h"

#include <vector>

namespace tempora {

// The style is passed as both mask and value, so these bits are turned on and the other extended
// styles stay as they are.
void ListView::AddExtendedStyle(DWORD style) {
    SendMessageA(hwnd_, LVM_SETEXTENDEDLISTVIEWSTYLE, style, style);
}

void ListView::SetImageList(HIMAGELIST images, int which) {
    SendMessageA(hwnd_, LVM_SETIMAGELIST, static_cast<WPARAM>(which), reinterpret_cast<LPARAM>(images));
}

void ListView::AddColumn(const std::string& title, int width, int format) {
    // The current column count is the index of the next one: with two columns present, the new one
    // becomes column 2 and shows subitem 2.
    int count = Header_GetItemCount(reinterpret_cast<HWND>(SendMessageA(hwnd_, LVM_GETHEADER, 0, 0)));
    LVCOLUMNA column = {};
    column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT | LVCF_SUBITEM;
    column.fmt = format;
    column.cx = width;
    column.pszText = const_cast<char*>(title.c_str());
    column.iSubItem = count;
    SendMessageA(hwnd_, LVM_INSERTCOLUMNA, static_cast<WPARAM>(count), reinterpret_cast<LPARAM>(&column));
}

int ListView::AddRow(const std::string& text, int image, LPARAM data) {
    LVITEMA item = {};
    // A negative image leaves LVIF_IMAGE out, so the control ignores iImage.
    item.mask = LVIF_TEXT | LVIF_PARAM | (image >= 0 ? LVIF_IMAGE : 0);
    item.iItem = RowCount();
    item.pszText = const_cast<char*>(text.c_str());
    item.iImage = image;
    item.lParam = data;
    // The control's own answer is returned, not the index asked for: a sorting list may place the
    // row elsewhere, and a failed insert gives -1.
    return static_cast<int>(SendMessageA(hwnd_, LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(&item)));
}

void ListView::SetText(int row, int column, const std::string& text) {
    LVITEMA item = {};
    item.iSubItem = column;
    item.pszText = const_cast<char*>(text.c_str());
    SendMessageA(hwnd_, LVM_SETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void ListView::SetImage(int row, int image) {
    LVITEMA item = {};
    item.mask = LVIF_IMAGE;
    item.iItem = row;
    item.iImage = image;
    SendMessageA(hwnd_, LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(&item));
}

std::string ListView::Text(int row, int column) const {
    // LVM_GETITEMTEXT answers the length copied; a full buffer means the text
    // may be longer, so the buffer grows until it is not full.
    for (size_t size = 256;; size *= 2) {
        std::vector<char> buffer(size);
        LVITEMA item = {};
        item.iSubItem = column;
        item.pszText = buffer.data();
        item.cchTextMax = static_cast<int>(size);
        size_t length = static_cast<size_t>(
            SendMessageA(hwnd_, LVM_GETITEMTEXTA, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item)));
        // One place goes to the terminator: 254 characters in a buffer of 256 are returned, 255
        // make it retry with 512. At 65536 the loop ends with whatever fitted.
        if (length + 1 < size || size >= 65536) return std::string(buffer.data(), length);
    }
}

LPARAM ListView::Data(int row) const {
    LVITEMA item = {};
    item.mask = LVIF_PARAM;
    item.iItem = row;
    SendMessageA(hwnd_, LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&item));
    return item.lParam;
}

int ListView::RowCount() const { return static_cast<int>(SendMessageA(hwnd_, LVM_GETITEMCOUNT, 0, 0)); }

void ListView::Clear() { SendMessageA(hwnd_, LVM_DELETEALLITEMS, 0, 0); }

int ListView::Selected() const {
    // The search starts before the first row, so with several rows selected the topmost is
    // returned.
    return static_cast<int>(SendMessageA(hwnd_, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

// In a list that allows several selected rows, those already selected stay so. FALSE makes the
// control scroll until the row is wholly visible.
void ListView::Select(int row) {
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
    SendMessageA(hwnd_, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
}

void ListView::Deselect(int row) {
    LVITEMA item = {};
    // The mask names both bits while state stays zero, which clears them.
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&item));
}

void ListView::SelectAll() {
    LVITEMA item = {};
    // The focus bit is left out of the mask, so the focused row keeps its focus.
    item.stateMask = LVIS_SELECTED;
    item.state = LVIS_SELECTED;
    // Row -1 stands for every row.
    SendMessageA(hwnd_, LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&item));
}

}  // namespace tempora
