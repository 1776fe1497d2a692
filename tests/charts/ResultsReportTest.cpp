/*
 * Checks the HTML report made from a folder of results files: which games it takes, which files it
 * skips and why, and how the page orders and escapes them. Every fixture test gets a fresh folder
 * and a report already written, so the tests just compare the games, the skipped files and the
 * page's text. DateKey is tested apart, as it needs no files.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "charts/ResultsReport.h"
#include "fakes/TempProgramFolder.h"

namespace tempora {
namespace {

std::string ResultsText(const std::string& player, const std::string& date, int apm, const std::string& matchup,
                        const std::string& playedGoals) {
    // playedGoals goes in as it is, so it must be empty or end with a line break; otherwise the
    // plan's header would join its last line.
    return "[main]\r\nplayer=" + player + "\r\ntrfile=protoss.trn\r\napm=" + std::to_string(apm) + "\r\ndate=" +
           date + "\r\n[PLAYERBO]\r\nmatchup=" + matchup + "\r\n" + playedGoals +
           "[PvZ two gates]\r\nmatchup=PvZ\r\nat=00:18,Build Pylon[26],75.wav\r\nat=01:10,Build Gateway[51]\r\n";
}

struct ReportFixture : ::testing::Test {
    ReportFixture() {
        // The part after the plus is the delay: 3 and 10 seconds here, hence the average of (3 +
        // 10) / 2 = 6.5 and the worst of 10 expected below.
        folder.Write("results/A-1.res", ResultsText("Ann", "02/01/2026", 120, "PvZ",
                                                    "at=00:21+00:03,Build Pylon\r\nat=01:20+00:10,Build Gateway\r\n"));
        // Later than A-1 by name but earlier by date, so the two orders can be told apart.
        folder.Write("results/A-2.res", ResultsText("Ann", "15/12/2025", 90, "PvZ", "at=00:18,Build Pylon\r\n"));
        // Played as PvT although its plan says PvZ: the page's PvT heading shows that the matchup
        // is taken from [PLAYERBO].
        folder.Write("results/B-1.res", ResultsText("<b>Bob</b>", "03/01/2026", 150, "PvT", ""));
        folder.Write("results/bad.res", "[main]\r\nplayer=X\r\n[PLAYERBO]\r\nat=00:61,Build Pylon\r\n");
        folder.Write("results/one.res", "[main]\r\nplayer=Y\r\n[PLAYERBO]\r\nat=00:10,Build Pylon\r\n");
        // Must turn up neither among the games nor among the skipped files.
        folder.Write("results/notes.txt", "not a results file");
        report.AddPath(folder.Native("results"));
        report.AddPath(folder.Native("results/missing.res"));
        std::ostringstream out;
        report.Write(out);
        html = out.str();
    }
    TempProgramFolder folder;
    ResultsReport report;
    std::string html;
};

TEST_F(ReportFixture, SummarisesEachGameAsTheFileHoldsIt) {
    ASSERT_EQ(report.Games().size(), 3u);
    const GameSummary& first = report.Games()[0];  // A-1.res, by name
    EXPECT_EQ(first.player, "Ann");
    EXPECT_EQ(first.apm, 120);
    EXPECT_EQ(first.goalsConfirmed, 2);
    EXPECT_DOUBLE_EQ(first.averageDelay, 6.5);
    EXPECT_EQ(first.worstDelay, 10);
    EXPECT_EQ(first.buildOrder, "PvZ two gates");
    EXPECT_EQ(first.matchup, "PvZ");
    EXPECT_EQ(first.dateKey, 20260102);
    const GameSummary& none = report.Games()[2];  // no confirmed goal
    EXPECT_EQ(none.goalsConfirmed, 0);
    // Without a confirmed goal there is nothing to divide by, and the average stays 0.
    EXPECT_EQ(none.averageDelay, 0);
    EXPECT_EQ(none.worstDelay, 0);
}

TEST_F(ReportFixture, ListsFilesItCannotChartAndGoesOn) {
    // The folder's files come first, by name, then the missing one, which was added after the
    // folder.
    ASSERT_EQ(report.Skipped().size(), 3u);
    EXPECT_NE(report.Skipped()[0].path.find("bad.res"), std::string::npos);
    EXPECT_EQ(report.Skipped()[0].reason, "error -8 at line 4: seconds of the time outside 0 to 59");
    EXPECT_EQ(report.Skipped()[1].reason, "fewer than two build orders: not a results file");
    EXPECT_EQ(report.Skipped()[2].reason, "the file cannot be opened");
    EXPECT_NE(html.find("<h2 id=\"skipped\">Skipped files</h2>"), std::string::npos);
}

TEST_F(ReportFixture, GamesGoByMatchupInDateOrder) {
    const auto pvt = html.find("<h2 id=\"m-PvT\">");
    const auto pvz = html.find("<h2 id=\"m-PvZ\">");
    ASSERT_NE(pvt, std::string::npos);
    ASSERT_NE(pvz, std::string::npos);
    // In the PvZ table the December game comes before the January one.
    const auto december = html.find("<tr><td>15/12/2025</td>", pvz);
    const auto january = html.find("<tr><td>02/01/2026</td>", pvz);
    ASSERT_NE(december, std::string::npos);
    ASSERT_NE(january, std::string::npos);
    EXPECT_LT(december, january);
    EXPECT_NE(html.find("<td class=\"n\">120</td><td class=\"n\">2</td><td class=\"n\">6.5</td><td class=\"n\">10</td>"),
              std::string::npos);
    // One chart per game, gradients named apart.
    EXPECT_NE(html.find("id=\"g0-g0\""), std::string::npos);
    // Ids must be unique within a page, so each chart's gradients carry the number of their game,
    // here 0 to 2.
    EXPECT_NE(html.find("id=\"g2-g0\""), std::string::npos);
}

TEST_F(ReportFixture, NothingFromAFileBecomesMarkupOrScript) {
    EXPECT_EQ(html.find("<b>Bob"), std::string::npos);
    EXPECT_NE(html.find("&lt;b&gt;Bob&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
}

TEST(ResultsReport, DateKeys) {
    // Day, month, year become year * 10000 + month * 100 + day; text of another form or a month of
    // 13 gives 0.
    EXPECT_EQ(DateKey("05/06/2004"), 20040605);
    EXPECT_EQ(DateKey("5/6/2004"), 20040605);
    EXPECT_EQ(DateKey(""), 0);
    EXPECT_EQ(DateKey("2004-06-05"), 0);
    EXPECT_EQ(DateKey("05/13/2004"), 0);
}

}  // namespace
}  // namespace tempora
