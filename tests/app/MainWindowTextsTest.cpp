/*
 * Checks the texts the main window builds or reads: log lines and their wrapping, the auto-start
 * command, and the web and help addresses. A log line is first stamped and limited in length, then
 * split into rows by a measuring function that the caller supplies. The auto-start tests cover
 * both directions, writing the command and recognising it at startup. Addresses come from the
 * profile and are replaced by a default, or by the guide file for help, when they are not usable
 * web addresses. The help test also depends on the executable path, which is shared state set
 * before the lookup.
 */
#include <gtest/gtest.h>

#include "app/AutoStart.h"
#include "app/EventLogLine.h"
#include "app/WebAddresses.h"
#include "base/Folders.h"
#include "platform/MemoryProfile.h"

using namespace tempora;

TEST(EventLogLine, StampsTheTime) {
    EXPECT_EQ(FormatEventLogLine(9, 5, 7, "Please start BW"), "09:05:07 Please start BW");
    // An empty text still leaves the blank after the time.
    EXPECT_EQ(FormatEventLogLine(23, 59, 0, ""), "23:59:00 ");
    EXPECT_EQ(FormatEventLogLine(1, 2, 3, "100% %s %d"), "01:02:03 100% %s %d") << "the text is no format";
    EXPECT_EQ(FormatEventLogLine(12, 0, 0, std::string(200, 'x')), "12:00:00 " + std::string(200, 'x'))
        << "a long line is whole";
}

// A line wider than the log goes on in rows of its own, at the words,
// indented under its text; nothing of it is lost. A line of hostile length
// stops at kEventLogLineLength characters.
TEST(EventLogLine, ALongLineWrapsInRowsThatFitTheLog) {
    const auto measure = [](const std::string& text) { return static_cast<int>(text.size()) * 6; };
    const std::string line = FormatEventLogLine(
        12, 0, 0,
        "Replay C:\\BW\\maps\\replays\\Broken.rep left alone: damaged, section 1 (replay ID): the tagged sections' "
        "offset 134962 is past the end of the file");
    const std::vector<std::string> rows = EventLogRows(line, 60 * 6, measure);
    // The line has 152 characters, so rows of 60 need at least three. ASSERT stops the test before
    // rows[0] is read from an empty vector.
    ASSERT_GE(rows.size(), 3u);
    std::string joined = rows[0];
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(measure(rows[i]), 60 * 6) << rows[i];
        if (i > 0) {
            // rfind with position 0 can match only at the start, so this checks that the row
            // begins with the indent.
            EXPECT_EQ(rows[i].rfind(kEventLogRowIndent, 0), 0u) << rows[i];
            // Takes the indent off and puts one blank back for each break. The result equals the
            // line only if rows break at single blanks and no character is dropped or repeated.
            joined += " " + rows[i].substr(std::string(kEventLogRowIndent).size());
        }
    }
    EXPECT_EQ(joined, line);
    EXPECT_EQ(EventLogRows("12:00:00 short", 600, measure), std::vector<std::string>{"12:00:00 short"});
    // The limit counts the stamp too: 9 characters of time and blank plus 5000 of text are cut to
    // the limit as a whole.
    EXPECT_EQ(FormatEventLogLine(12, 0, 0, std::string(5000, 'x')).size(), kEventLogLineLength);
}

TEST(AutoStart, CommandIsThePathWithAutoAndQuotesAPathWithBlanks) {
    // Quotes enclose the path alone, with -auto outside them; otherwise Windows could split the
    // path at its blank. An empty path gives an empty command, not a bare argument.
    struct Case { const char* path; const char* command; } cases[] = {
        {"C:\\Apps\\Tempora\\tempora.exe", "C:\\Apps\\Tempora\\tempora.exe -auto"},
        {"C:\\Program Files\\Tempora\\tempora.exe", "\"C:\\Program Files\\Tempora\\tempora.exe\" -auto"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(AutoStartCommand(c.path), c.command) << c.path;
}

TEST(AutoStart, MinimisedStartWhenAnArgumentHoldsAuto) {
    // The program's path has to be skipped first, up to the closing quote when it is quoted,
    // because a folder name may itself contain -auto. The rest is searched for -auto as a
    // substring, which is why -autostart counts.
    struct Case { const char* commandLine; bool minimised; } cases[] = {
        {"C:\\Apps\\tempora.exe -auto", true},
        {"\"C:\\Program Files\\Tempora\\tempora.exe\" -auto", true},
        {"tempora.exe /x -autostart", true},         // "anywhere" in the arguments
        {"tempora.exe", false},
        {"C:\\my-autos\\tempora.exe", false},          // the program's own path does not count
        {"\"C:\\x -auto\\tempora.exe\"", false},
        {"\"C:\\x -auto\\tempora.exe\" -auto", true},
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsAutoStartCommandLine(c.commandLine), c.minimised) << c.commandLine;
}

TEST(WebAddresses, DefaultsLieOnTheExampleDomainAndOnlyWebAddressesAreTaken) {
    MemoryProfile profile;
    EXPECT_EQ(WebAddressOf(profile, WebAddress::HelpPage), "http://www.example.com/us/tempora.php");
    EXPECT_EQ(WebAddressOf(profile, WebAddress::UpdateScript), "http://www.example.com/download.js");
    EXPECT_EQ(WebAddressOf(profile, WebAddress::WebSite), "http://www.example.com");

    struct Case { const char* stored; const char* used; } cases[] = {
        {"https://help.example.org/us/tempora.php", "https://help.example.org/us/tempora.php"},
        {"HTTP://EXAMPLE.NET/x", "HTTP://EXAMPLE.NET/x"},
        {"calc.exe", "http://www.example.com/us/tempora.php"},
        {"file:///C:/Windows/system32/calc.exe", "http://www.example.com/us/tempora.php"},
        {"http://", "http://www.example.com/us/tempora.php"},
        {"http:///path", "http://www.example.com/us/tempora.php"},
    };
    // The profile is shared by the cases; each write replaces the address stored before it.
    for (const auto& c : cases) {
        profile.WriteString("OPTIONS", "HELPPAGE", c.stored);
        EXPECT_EQ(WebAddressOf(profile, WebAddress::HelpPage), c.used) << c.stored;
    }
}

// Help opens a help address only when one is set; otherwise the player's
// guide beside the program, never the placeholder site.
TEST(WebAddresses, HelpOpensTheGuideBesideTheProgramUnlessAnAddressIsSet) {
    // The guide is looked for in the folder of this path, so it must be set before HelpTargetOf is
    // called.
    SetExecutablePath(std::string("game") + kPathSeparator + "tempora.exe");
    const std::string guide = std::string("game") + kPathSeparator + "PLAYERS-GUIDE.txt";
    struct Case { const char* stored; std::string path; bool guide; } cases[] = {
        {nullptr, guide, true},
        {"", guide, true},
        {"calc.exe", guide, true},
        {"http://", guide, true},
        {"https://help.example.org/guide", "https://help.example.org/guide", false},
    };
    for (const auto& c : cases) {
        MemoryProfile profile;
        // A null entry leaves the key unwritten, which keeps "never set" apart from "set to an
        // empty text"; both lead to the guide.
        if (c.stored) profile.WriteString("OPTIONS", "HELPPAGE", c.stored);
        const HelpTarget help = HelpTargetOf(profile);
        EXPECT_EQ(help.path, c.path) << (c.stored ? c.stored : "(not set)");
        EXPECT_EQ(help.guide, c.guide) << (c.stored ? c.stored : "(not set)");
    }
    // The path outlives this test, so it is cleared for those that run later. The checks above use
    // EXPECT, which does not return early, so a failed one still reaches this line.
    SetExecutablePath("");
}

TEST(WebAddresses, HostIsTheNameBetweenSchemeAndPath) {
    EXPECT_EQ(HostOf("http://www.example.com"), "www.example.com");
    EXPECT_EQ(HostOf("https://www.example.com/us/tempora.php"), "www.example.com");
    // The port is cut off along with the path. Without a scheme, as in the next check, no host is
    // found and the result is empty.
    EXPECT_EQ(HostOf("http://127.0.0.1:8080/download.js"), "127.0.0.1");
    EXPECT_EQ(HostOf("www.example.com"), "");
}
