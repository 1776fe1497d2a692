#include "about/UpdateCheck.h"

#include <algorithm>

#include "base/TextCompare.h"

namespace tempora {

namespace {

constexpr std::string_view kMarker = "download tempora";
constexpr size_t kVersionLength = 5;

UpdateAnswer Result(std::string message) { return {"Result", std::move(message), UpdateAnswer::Buttons::Ok, false}; }

UpdateAnswer CannotCheck() { return Result("Unable to check updates. Please try later"); }

bool IsPrintableAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = AsciiLower(c);
    return lowered;
}

}  // namespace

UpdateAnswer DecideUpdate(std::string_view body, const UpdateContext& context) {
    // The request keeps no more than its read buffer holds with the terminating zero.
    body = body.substr(0, kHttpReadBufferSize - 1);
    std::string lowered = Lowered(body);
    size_t marker = lowered.find(kMarker);
    if (marker == std::string::npos) return CannotCheck();

    // The one character after the marker (a blank in a well-formed script) is
    // skipped whatever it is; a body that ends early leaves a shorter version.
    size_t start = std::min(marker + kMarker.size() + 1, lowered.size());
    std::string serverVersion = lowered.substr(start, kVersionLength);
    // Nothing from the server is shown unless it is plain printable text.
    if (!IsPrintableAscii(serverVersion)) return CannotCheck();

    int order = serverVersion.compare(Lowered(context.ownVersion));
    if (order < 0) {
        return Result("Your version (" + context.ownVersion + ") is more recent than the one on the server (" +
                      serverVersion + ").\r\nYou don't need to update.");
    }
    if (order == 0) {
        return Result("Your version (" + context.ownVersion +
                      ") is up to date.\r\nThere is no need to download another version.");
    }
    return {"Update Available",
            "A newer version (" + serverVersion + ") is available on the server.\r\nDo you want to visit " +
                context.webHost + " for download?",
            UpdateAnswer::Buttons::YesNo, false};
}

UpdateAnswer UnreachableServer(int status, const UpdateContext& context) {
    return {"Error",
            "Unable to reach " + context.productName + " server. Please try later. (err=" + std::to_string(status) +
                ")",
            UpdateAnswer::Buttons::Ok, true};
}

UpdateAnswer CheckForUpdate(Http& http, const std::string& scriptAddress, const UpdateContext& context) {
    HttpAnswer answer = http.Get(scriptAddress);
    if (answer.result != kHttpOk) return UnreachableServer(answer.status, context);
    return DecideUpdate(answer.body, context);
}

}  // namespace tempora
