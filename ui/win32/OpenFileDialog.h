#pragma once
#include <windows.h>

#include <string>

namespace tempora {

// The system's open-file dialog over `owner`. `filter` is written as the
// framework writes filters, "Results (*.res)|*.res|All Files (*.*)|*.*||";
// `defaultExtension` without its dot; the dialog starts in `folder`. True with
// the chosen full path; false when the user cancels. The current folder of
// the process is left as it was. `title` names the dialog (the system's
// "Open" when empty).
bool AskFileToOpen(HWND owner, const std::string& filter, const std::string& defaultExtension,
                   const std::string& folder, std::string& path, const std::string& title = std::string());

}  // namespace tempora
