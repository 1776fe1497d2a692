#include <gtest/gtest.h>

#include "charts/ChartedResults.h"
#include "fakes/RecordingCanvas.h"
#include "fakes/TempProgramFolder.h"
#include "platform/MemoryProfile.h"

namespace tempora {
namespace {

std::string ResultsText(const std::string& player) {
    return "[main]\r\nplayer=" + player + "\r\n[PLAYERBO]\r\nat=00:21,Build Pylon\r\n[Plan]\r\nat=00:18,Build Pylon\r\n";
}

std::unique_ptr<GameResults> Named(const char* name) {
    auto results = std::make_unique<GameResults>();
    results->fileName = name;
    return results;
}

TEST(ChartedResults, TheLatestGameComesFirst) {
    ChartedResults charted;
    charted.AddFirst(Named("first.res"));
    charted.AddFirst(Named("second.res"));
    charted.AddFirst(nullptr);  // nothing to chart
    ASSERT_EQ(charted.Count(), 2u);
    EXPECT_EQ(charted.At(0).fileName, "second.res");
    EXPECT_EQ(charted.At(1).fileName, "first.res");
}

struct ChartedResultsFixture : ::testing::Test {
    TempProgramFolder folder;
    MemoryProfile profile;
    ChartedResults charted;
};

TEST_F(ChartedResultsFixture, NewestFirstAndRefusedFilesChangeNothing) {
    EXPECT_TRUE(charted.AddFile(folder.Write("results/A-1.res", ResultsText("Ann"))));
    EXPECT_TRUE(charted.AddFile(folder.Write("results/B-1.res", ResultsText("Bob"))));
    // A refused file says why, in the words the page shows the user.
    struct Refused { std::string path; const char* why; } refused[] = {
        {folder.Write("results/one.res", "[main]\r\n[PvZ]\r\nat=00:18,Build Pylon\r\n"),
         "fewer than two build orders: not a results file"},
        {folder.Native("results/missing.res"), "the file cannot be opened"},
        {folder.Write("results/bad.res", "[main]\r\nplayer=Ann\r\n[PLAYERBO]\r\nat=00:61,Build Pylon\r\n"),
         "error -8 at line 4: seconds of the time outside 0 to 59"},
    };
    for (const auto& r : refused) {
        std::string whyNot;
        EXPECT_FALSE(charted.AddFile(r.path, &whyNot)) << r.path;
        EXPECT_EQ(whyNot, r.why) << r.path;
        EXPECT_EQ(CannotChartText(r.path, whyNot), r.path + " cannot be charted: " + r.why + ".");
    }
    ASSERT_EQ(charted.Count(), 2u);
    EXPECT_EQ(charted.At(0).player, "Bob");
    EXPECT_EQ(charted.At(1).player, "Ann");
    charted.Clear();
    EXPECT_EQ(charted.Count(), 0u);
}

// The newest results are remembered as they lie in the results folder,
// wherever they were added from; at the next start that file comes back, or
// "LASTFILE" is cleared when it cannot be charted.
TEST_F(ChartedResultsFixture, LastFileRoundTrip) {
    charted.RememberNewest(profile);
    EXPECT_FALSE(profile.Has("RESULTS", "LASTFILE")) << "without results LASTFILE is left alone";

    charted.AddFile(folder.Write("elsewhere/Ann-1.res", ResultsText("Ann")));
    charted.RememberNewest(profile);
    const std::string remembered = profile.GetString("RESULTS", "LASTFILE", "");
    EXPECT_EQ(remembered, folder.Native("results/Ann-1.res"));

    struct Case {
        std::string content;  // of results/Ann-1.res at the next start; empty: no such file
        bool restored;
    } cases[] = {
        {"", false},
        {"[main]\r\ntitle=T\r\n[PvZ]\r\nat=00:18,Build Pylon\r\n", false},
        {"[main]\r\nplayer=Ann\r\n[PLAYERBO]\r\nat=00:61,Build Pylon\r\n", false},
        {ResultsText("Ann"), true},
    };
    for (const Case& c : cases) {
        folder.Remove("results/Ann-1.res");
        if (!c.content.empty()) folder.Write("results/Ann-1.res", c.content);
        profile.WriteString("RESULTS", "LASTFILE", remembered);
        ChartedResults next;
        next.RestoreLast(profile);
        EXPECT_EQ(next.Count(), c.restored ? 1u : 0u) << c.content;
        EXPECT_EQ(profile.GetString("RESULTS", "LASTFILE", "?"), c.restored ? remembered : "")
            << c.content;
    }
}

// The open-file dialog starts in the folder of the file added last: the
// setting holds the file's full path.
TEST_F(ChartedResultsFixture, AddStartsInTheFolderOfTheLastFileAdded) {
    EXPECT_EQ(AddResultsFolder(profile), folder.Native("results/"));
    RememberAddedFile(profile, "C:\\games\\old results\\Ann-1.res");
    EXPECT_EQ(profile.GetString("MAIN", "LASTADDRESULTS", ""), "C:\\games\\old results\\Ann-1.res");
    EXPECT_EQ(AddResultsFolder(profile), "C:\\games\\old results\\");
}

TEST_F(ChartedResultsFixture, ScrollRangesFollowTheResults) {
    RecordingCanvas measuring;
    const auto ranges = [&](int width, int height) {
        return ResultsScrollRanges(charted.Sheet(GoalTextMeasure(measuring)), width, height);
    };
    EXPECT_EQ(ranges(400, 300).vertical, 0);
    charted.AddFile(folder.Write("results/A-1.res", ResultsText("Ann")));
    charted.AddFile(folder.Write("results/B-1.res", ResultsText("Bob")));
    // 2 x 388 + 32 - 300 down; across, as far as the player's marker at
    // 00:21 reaches, 70 pixels from 16 + 52, and the right inset of 8:
    // 146 pixels, past the time line's 16 + 77 + 8, within 400.
    EXPECT_EQ(ranges(400, 300).vertical, 508);
    EXPECT_EQ(ranges(400, 300).horizontal, 0);
    EXPECT_EQ(ranges(40, 300).horizontal, 106);
}

}  // namespace
}  // namespace tempora
