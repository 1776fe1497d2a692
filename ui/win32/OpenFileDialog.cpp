/*
 * Fills in a request for the system's modal open-file dialog and runs it. `path` is written only
 * after the dialog succeeds, so a cancel leaves it unchanged.
 */
#include "ui/win32/OpenFileDialog.h"

#include <commdlg.h>

#include <vector>

namespace tempora {

bool AskFileToOpen(HWND owner, const std::string& filter, const std::string& defaultExtension,
                   const std::string& folder, std::string& path, const std::string& title) {
    // The system wants the filter's parts ended by NUL characters.
    std::string filters = filter;
    for (char& c : filters) {
        if (c == '|') c = '\0';
    }
    // Together with the terminator of c_str() this gives the double NUL that ends the list, even
    // for a filter without a trailing bar.
    filters.push_back('\0');
    // Being zeroed, the buffer proposes no file name at the start.
    std::vector<char> chosen(MAX_PATH * 4, '\0');
    OPENFILENAMEA request{};
    request.lStructSize = sizeof request;
    request.hwndOwner = owner;
    request.lpstrFilter = filters.c_str();
    request.lpstrFile = chosen.data();
    request.nMaxFile = static_cast<DWORD>(chosen.size());
    request.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    request.lpstrDefExt = defaultExtension.c_str();
    request.lpstrTitle = title.empty() ? nullptr : title.c_str();
    request.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
    if (!GetOpenFileNameA(&request)) return false;
    path = chosen.data();
    return true;
}

}  // namespace tempora
