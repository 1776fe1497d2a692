#pragma once
#include <windows.h>

#include <string>

namespace tempora {

// Lets the user pick a folder of the file system with the shell's folder
// browser, opened at `start` with `title` above the tree; the browser's status
// line shows the path of the folder under selection. True with the chosen
// folder's path, false when the user cancelled or picked something that is
// no folder of the file system.
bool BrowseForFolder(HWND owner, const std::string& title, const std::string& start, std::string& chosen);

}  // namespace tempora
