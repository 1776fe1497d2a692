#include <gtest/gtest.h>

#include <string>

#include "about/UpdateCheck.h"
#include "fakes/ScriptedHttp.h"

namespace tempora {
namespace {

const UpdateContext kContext{"Tempora", "1.00N", "www.example.com"};

const char kNewer[] = "Update Available";
const std::string kMoreRecent = "Your version (1.00N) is more recent than the one on the server (";
const std::string kCannotCheck = "Unable to check updates. Please try later";

using Buttons = UpdateAnswer::Buttons;

TEST(UpdateCheck, AnswersTheVersionAfterTheFirstMarker) {
    struct Case {
        std::string body;
        const char* title;
        std::string message;
        Buttons buttons;
    } cases[] = {
        {"var a;\r\n// DOWNLOAD TEMPORA 1.00P\r\n", kNewer,
         "A newer version (1.00p) is available on the server.\r\nDo you want to visit www.example.com for download?",
         Buttons::YesNo},
        {"download tempora 1.00n", "Result",
         "Your version (1.00N) is up to date.\r\nThere is no need to download another version.", Buttons::Ok},
        {"Download Tempora 1.00A;", "Result", kMoreRecent + "1.00a).\r\nYou don't need to update.", Buttons::Ok},
        // The character after the marker is skipped whatever it is.
        {"download tempora=1.01x", kNewer,
         "A newer version (1.01x) is available on the server.\r\nDo you want to visit www.example.com for download?",
         Buttons::YesNo},
        // A marker at the very end, or a body that ends within the version.
        {"download tempora", "Result", kMoreRecent + ").\r\nYou don't need to update.", Buttons::Ok},
        {"download tempora ", "Result", kMoreRecent + ").\r\nYou don't need to update.", Buttons::Ok},
        {"download tempora 1.0", "Result", kMoreRecent + "1.0).\r\nYou don't need to update.", Buttons::Ok},
        // Only the first marker counts.
        {"download tempora 1.00A\ndownload tempora 1.00P", "Result",
         kMoreRecent + "1.00a).\r\nYou don't need to update.", Buttons::Ok},
        // The body is searched as bytes: a zero byte does not end it.
        {std::string("\0x download tempora 2.00b", 25), kNewer,
         "A newer version (2.00b) is available on the server.\r\nDo you want to visit www.example.com for download?",
         Buttons::YesNo},
        // No marker, or a version that is not printable text: nothing of it is shown.
        {"", "Result", kCannotCheck, Buttons::Ok},
        {"download  tempora 1.00P", "Result", kCannotCheck, Buttons::Ok},
        {"download tempora 1.0\x01P", "Result", kCannotCheck, Buttons::Ok},
        {"download tempora 1.\xE9" "0P", "Result", kCannotCheck, Buttons::Ok},
        {"download tempora 1.0\r\n", "Result", kCannotCheck, Buttons::Ok},
    };
    for (const Case& c : cases) {
        UpdateAnswer answer = DecideUpdate(c.body, kContext);
        EXPECT_EQ(answer.title, c.title) << c.body;
        EXPECT_EQ(answer.message, c.message) << c.body;
        EXPECT_EQ(answer.buttons, c.buttons) << c.body;
        EXPECT_FALSE(answer.warning) << c.body;
        EXPECT_EQ(answer.OffersDownload(), c.buttons == Buttons::YesNo) << c.body;
    }
}

TEST(UpdateCheck, CutsTheBodyToTheReadBufferBeforeSearching) {
    const std::string script = "download tempora 1.00P";
    const size_t kept = kHttpReadBufferSize - 1;  // the buffer also holds a terminating zero

    // The whole script just fits: the newer version is found.
    std::string fits = std::string(kept - script.size(), 'x') + script;
    EXPECT_EQ(DecideUpdate(fits, kContext).title, kNewer);
    // One byte more of padding cuts the version to "1.00".
    EXPECT_EQ(DecideUpdate("x" + fits, kContext).message, kMoreRecent + "1.00).\r\nYou don't need to update.");
    // A marker that starts within the buffer but ends beyond it is not found.
    std::string cutMarker = std::string(kept - 8, 'x') + script;
    EXPECT_EQ(DecideUpdate(cutMarker, kContext).message, kCannotCheck);
}

TEST(UpdateCheck, ReportsAServerThatGaveNoBodyWithTheLastStatus) {
    struct Case {
        HttpAnswer answer;
        const char* message;
    } cases[] = {
        {{kHttpInternetError, 0, ""}, "Unable to reach Tempora server. Please try later. (err=0)"},
        {{404, 404, "download tempora 1.00P"}, "Unable to reach Tempora server. Please try later. (err=404)"},
        {{kHttpEncodedAnswers, 200, ""}, "Unable to reach Tempora server. Please try later. (err=200)"},
    };
    for (const Case& c : cases) {
        ScriptedHttp http(c.answer);
        UpdateAnswer answer = CheckForUpdate(http, "http://127.0.0.1:8080/download.js", kContext);
        EXPECT_EQ(http.asked, "http://127.0.0.1:8080/download.js");
        EXPECT_EQ(answer.title, "Error");
        EXPECT_EQ(answer.message, c.message);
        EXPECT_EQ(answer.buttons, Buttons::Ok);
        EXPECT_TRUE(answer.warning);
    }
    ScriptedHttp served({kHttpOk, 200, "download tempora 1.00n"});
    EXPECT_EQ(CheckForUpdate(served, "http://x/download.js", kContext).title, "Result");
}

}  // namespace
}  // namespace tempora
