#include "about/win/UpdateCheckBox.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>

#include "about/UpdateCheck.h"
#include "app/Version.h"
#include "app/WebAddresses.h"
#include "platform/Profile.h"
#include "platform/win32/HttpRequester.h"

namespace tempora {

namespace {

// The request's time-outs, in seconds, may be shortened through this setting
// (the end-to-end tests do, to see a silent server given up quickly); they are
// never made longer than the usual 10 seconds.
int RequestTimeout(Profile& profile) {
    return std::clamp(profile.GetInt("OPTIONS", "UPDATETIMEOUT", 10), 1, 10);
}

}  // namespace

bool RunUpdateCheck(Profile& profile) {
    std::string webSite = WebAddressOf(profile, WebAddress::WebSite);
    UpdateContext context{"Tempora", kProgramVersion, HostOf(webSite)};

    HttpRequester requester;
    requester.connectTimeoutSeconds = requester.transferTimeoutSeconds = RequestTimeout(profile);
    HCURSOR cursor = SetCursor(LoadCursor(nullptr, IDC_WAIT));
    UpdateAnswer answer = CheckForUpdate(requester, WebAddressOf(profile, WebAddress::UpdateScript), context);
    SetCursor(cursor);

    UINT type = answer.OffersDownload() ? MB_YESNO : MB_OK;
    if (answer.warning) type |= MB_ICONWARNING;
    int choice = MessageBoxA(nullptr, answer.message.c_str(), answer.title.c_str(), type);
    if (!answer.OffersDownload() || choice != IDYES) return false;
    ShellExecuteA(nullptr, "open", webSite.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
    return true;
}

}  // namespace tempora
