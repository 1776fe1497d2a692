#include "ui/win32/FolderBrowser.h"

#include <shlobj.h>

#include <string>

namespace tempora {

namespace {

// The browser's display-name buffer; it also carries the starting folder to
// the callback and lives for the whole program.
char folderBuffer[MAX_PATH];

int CALLBACK FollowSelection(HWND browser, UINT message, LPARAM lParam, LPARAM start) {
    if (message == BFFM_INITIALIZED) {
        // Folders are selected by their path without a closing backslash
        // (a drive's root keeps it).
        std::string path(reinterpret_cast<const char*>(start));
        if (path.size() > 3 && path.back() == '\\') path.pop_back();
        SendMessageA(browser, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
    } else if (message == BFFM_SELCHANGED) {
        char path[MAX_PATH] = "";
        if (SHGetPathFromIDListA(reinterpret_cast<LPCITEMIDLIST>(lParam), path))
            SendMessageA(browser, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(path));
    }
    return 0;
}

}  // namespace

bool BrowseForFolder(HWND owner, const std::string& title, const std::string& start, std::string& chosen) {
    lstrcpynA(folderBuffer, start.c_str(), MAX_PATH);
    IMalloc* allocator = nullptr;
    if (FAILED(SHGetMalloc(&allocator)) || !allocator) return false;

    // Only folders of the file system can be confirmed, and the status line is
    // there for the path under selection.
    BROWSEINFOA info = {};
    info.hwndOwner = owner;
    info.pidlRoot = nullptr;
    info.pszDisplayName = folderBuffer;
    info.lpszTitle = title.c_str();
    info.ulFlags = BIF_RETURNONLYFSDIRS | BIF_DONTGOBELOWDOMAIN | BIF_STATUSTEXT;
    info.lpfn = FollowSelection;
    info.lParam = reinterpret_cast<LPARAM>(folderBuffer);

    bool found = false;
    LPITEMIDLIST item = SHBrowseForFolderA(&info);
    if (item) {
        found = SHGetPathFromIDListA(item, folderBuffer) != FALSE;
        allocator->Free(item);
    }
    allocator->Release();
    if (found) chosen = folderBuffer;
    return found;
}

}  // namespace tempora
