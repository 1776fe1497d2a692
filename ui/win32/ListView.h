#pragma once
#include <windows.h>
#include <commctrl.h>

#include <string>

namespace tempora {

// A report-view list control, row by row and column by column, in text.
class ListView {
public:
    ListView() = default;
    explicit ListView(HWND hwnd) : hwnd_(hwnd) {}
    void Attach(HWND hwnd) { hwnd_ = hwnd; }
    HWND Handle() const { return hwnd_; }

    void AddExtendedStyle(DWORD style);
    void SetImageList(HIMAGELIST images, int which = LVSIL_SMALL);
    void AddColumn(const std::string& title, int width, int format = LVCFMT_LEFT);

    // Appends a row (first column's text, image index or -1, item data); returns its index.
    int AddRow(const std::string& text, int image = -1, LPARAM data = 0);
    void SetText(int row, int column, const std::string& text);
    void SetImage(int row, int image);
    std::string Text(int row, int column) const;
    LPARAM Data(int row) const;
    int RowCount() const;
    void Clear();

    int Selected() const;                         // -1 when no row is selected
    void Select(int row);                         // selects, focuses and shows the row
    void Deselect(int row);                       // takes the selection and the focus off the row
    void SelectAll();                             // selects every row (a list that allows several)

private:
    HWND hwnd_ = nullptr;
};

}  // namespace tempora
