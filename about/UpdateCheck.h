#pragma once
#include <string>
#include <string_view>

#include "platform/Http.h"

namespace tempora {

// What the update check tells the user: one message box.
struct UpdateAnswer {
    enum class Buttons { Ok, YesNo };

    std::string title;
    std::string message;
    Buttons buttons = Buttons::Ok;
    bool warning = false;  // the warning icon, for a server that could not be reached

    // Yes/No is asked only when the server has a newer version; Yes opens the web site.
    bool OffersDownload() const { return buttons == Buttons::YesNo; }
};

// What the program knows of itself for the check.
struct UpdateContext {
    std::string productName;  // "Tempora", named when the server cannot be reached
    std::string ownVersion;   // "1.00N"
    std::string webHost;      // the web site's host name, named in the download question
};

// The answer to a version script that was fetched: the marker "download tempora"
// is looked for in the lower-cased body (bytes, at most what the read buffer
// holds); the five characters after the one that follows it are the server's
// version, compared with ours ignoring case.
UpdateAnswer DecideUpdate(std::string_view body, const UpdateContext& context);

// The answer to a request that did not give a body (any result but kHttpOk).
UpdateAnswer UnreachableServer(int status, const UpdateContext& context);

// One whole check: fetch the script, then decide.
UpdateAnswer CheckForUpdate(Http& http, const std::string& scriptAddress, const UpdateContext& context);

}  // namespace tempora
