/*
 * Covers the two things done with a strategy page: writing it to disk as dossier.html, beside the
 * program or else in the temporary folder, and turning its HTML into plain text. The writing is
 * checked on real files in a temporary program folder, the text by a table of small pages.
 */
#include <gtest/gtest.h>

#include "coaching/Dossier.h"
#include "coaching/HtmlText.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

// The path is cut after its last slash of either kind; with no slash the page gets a bare relative
// name.
TEST(Dossier, LiesInTheExecutablesOwnFolder) {
    EXPECT_EQ(DossierPath("C:\\Games\\Tempora\\tempora.exe"), "C:\\Games\\Tempora\\dossier.html");
    EXPECT_EQ(DossierPath("C:\\src\\Release\\tempora.exe"), "C:\\src\\Release\\dossier.html")
        << "a build folder is not skipped";
    EXPECT_EQ(DossierPath("/opt/tempora/tempora"), "/opt/tempora/dossier.html");
    EXPECT_EQ(DossierPath("tempora.exe"), "dossier.html");
}

TEST(Dossier, HoldsTheStrategyTextByteForByte) {
    TempProgramFolder folder;
    const std::string path = folder.Native("dossier.html");
    // Each part would suffer from a careless write: the % signs if the text were used as a format,
    // \r\n in text mode on Windows, and the \xE9 bytes if they were re-encoded.
    const std::string text = "<table width=\"100%\">%s %d %n\r\n<td>\xE9t\xE9</td>\r\n</table>";
    folder.Write("dossier.html", "an older, longer page that must be replaced entirely");
    ASSERT_TRUE(WriteDossier(path, text));
    EXPECT_EQ(folder.Read("dossier.html"), text);
    EXPECT_FALSE(WriteDossier(folder.Native("no such folder/dossier.html"), text));
}

// A program folder that cannot be written (Program Files) sends the page to
// the user's temporary folder; the page is always written somewhere it can be.
TEST(Dossier, GoesToTheTemporaryFolderWhenTheProgramFolderIsNotWritable) {
    TempProgramFolder folder;
    folder.Write("program/tempora.exe", "");
    folder.Write("temp/keep", "");
    // This makes "a file/keep" a file, so no page can be created below it; it stands for a program
    // folder that cannot be written.
    folder.Write("a file/keep", "");
    const std::string text = "<p>Pool first</p>\r\n";
    struct Case {
        const char* executable;  // below the folder
        const char* temporary;   // below the folder; null: none known
        const char* written;     // below the folder; empty: nothing written
    } cases[] = {
        {"program/tempora.exe", "temp/", "program/dossier.html"},
        {"no such folder/tempora.exe", "temp/", "temp/dossier.html"},
        {"a file/keep/tempora.exe", "temp/", "temp/dossier.html"},
        {"no such folder/tempora.exe", "no temp/", ""},
        {"no such folder/tempora.exe", nullptr, ""},
    };
    for (const Case& c : cases) {
        // Pages of earlier cases are removed, so that one left behind cannot pass for the page
        // this case should write.
        folder.Remove("program/dossier.html");
        folder.Remove("temp/dossier.html");
        const std::string temporary = c.temporary ? folder.Native(c.temporary) : std::string();
        const std::string written = WriteDossierWhereWritable(folder.Native(c.executable), temporary, text);
        EXPECT_EQ(written, *c.written ? folder.Native(c.written) : std::string()) << c.executable;
        if (*c.written) {
            EXPECT_EQ(folder.Read(c.written), text) << c.executable;
        }
    }
}

TEST(HtmlText, ShowsThePagesTextWithoutMarkup) {
    // The text is in Windows-1252: &#8212; becomes \x97 and &euro; \x80, while &#1234;, which has
    // no place there, becomes a question mark. An entity that is unknown or lacks its semicolon
    // stays as typed. A < opens a tag only when a name or the like follows, not before a blank or
    // a digit, and a > inside quotes does not close it. Line breaks of neighbouring blocks merge,
    // so </h1><p> leaves one blank line, not two.
    struct Case {
        const char* html;
        const char* text;
    } cases[] = {
        {"<b>Zealot</b> rush, <i>fast</i>", "Zealot rush, fast"},
        {"width 100% &amp; more", "width 100% & more"},
        {"&lt;b&gt; &quot;q&quot; &apos;a&apos; caf&eacute; &#233;t&#xE9; &#8212; &euro;",
         "<b> \"q\" 'a' caf\xE9 \xE9t\xE9 \x97 \x80"},
        {"&unknown; &amp &#; &#x; &#12ab; AT&T", "&unknown; &amp &#; &#x; &#12ab; AT&T"},
        {"&#1234; &#0; a", "? a"},
        {"  lots   of\r\n\tblanks  ", "lots of blanks"},
        {"a < b and c<3 but <x>gone</x>", "a < b and c<3 but gone"},
        {"one<br>two<br/><br>three", "one\r\ntwo\r\n\r\nthree"},
        {"<h1>Title</h1><p>First.</p><p>Second.</p>", "Title\r\n\r\nFirst.\r\n\r\nSecond."},
        {"<ul><li>Pylon</li><li>Gateway</li></ul>after", "- Pylon\r\n- Gateway\r\n\r\nafter"},
        {"<tr><td>9</td><td>Pylon</td></tr><tr><td>10</td><td>Gate</td></tr>", "9 Pylon\r\n10 Gate"},
        {"<head><title>Guide</title><style>p { color: red }</style></head>"
         "<script type=\"text/javascript\">alert('<b>x</b>')</script><SCRIPT>run()</SCRIPT>shown",
         "shown"},
        {"<!-- <p>hidden</p> -->visible<!-- unfinished", "visible"},
        {"<a href=\"x.html\" title='1 > 0'>link</a>", "link"},
        {"<pre>  9 Pylon\r\n 10 Gate</pre>", "  9 Pylon\r\n 10 Gate"},
        {"text <b", "text"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HtmlPageText(c.html), c.text) << c.html;
}

}  // namespace
}  // namespace tempora
