/*
 * Follows a finished game's replay from a file in the folder to a copy beside the results.
 * JudgeReplay compares the bytes of one file with the coached game; ReplayWatch calls on it look
 * after look for files whose size has held, until the game's replay is found or the time is up;
 * KeepReplayBeside then copies a replay under the results' name. The tests pass the tick to Look
 * themselves, so no test waits for real time. What they do share with the clock is the files'
 * write times, which decide whether a file is new enough to be read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "fakes/TempProgramFolder.h"
#include "review/NewReplayLook.h"
#include "review/ReplayWatch.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::review {
namespace {

namespace fs = std::filesystem;
using replay::testing::ReplayContent;

// The game's start in seconds; the cases below move it by multiples of 3600 to get hours.
constexpr long long kStart = 1765000000;
constexpr std::uint32_t kFrames = 10080;  // 7:00 at 24 frames a second

// A replay of the coached game, as the game writes it: "Demo" (Protoss)
// against "Rival" (Zerg), both giving build orders.
ReplayContent GameReplay() {
    // Start and length are a little off the coached game's, by 3 s and by 20 frames, which is
    // under a second. The replay must still count as this game, so the judgement cannot ask for
    // equal values.
    ReplayContent content;
    content.startTime = kStart + 3;
    content.frames = kFrames + 20;
    content.players = {{0, 0, 2, 2, 1, "Demo"}, {1, 1, 2, 0, 2, "Rival"}};
    content.commands = replay::testing::CommandBytes().At(30).Train(0, 64).At(40).UnitMorph(1, 41).bytes();
    return content;
}

// Built from the iterators, so that zero bytes inside the replay do not cut the string short.
std::string Bytes(const ReplayContent& content) {
    const replay::testing::Bytes bytes = replay::testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

// Only the name varies between tests. The race stays Protoss, which is what lets a replay be
// recognised when the name does not match.
CoachedGame Game(const std::string& player = "Demo") { return CoachedGame{player, Race::Protoss, kStart, kFrames}; }

TEST(JudgeReplay, TellsThisGameFromAnotherAndFromADamagedFile) {
    struct Case {
        const char* name;
        ReplayContent content;
        std::string player;
        ReplayVerdict verdict;
        std::string why;
    };
    // Each case changes one thing in a fresh GameReplay, apart from the last, which needs two. The
    // reason is given only as far as the case cares about it, since it is compared as the start of
    // the text.
    std::vector<Case> cases;
    cases.push_back({"ThisGame", GameReplay(), "Demo", ReplayVerdict::ThisGame, ""});
    // Named otherwise in the results (or not at all): the one human of the race.
    cases.push_back({"ByRace", GameReplay(), "Someone", ReplayVerdict::ThisGame, ""});
    ReplayContent earlier = GameReplay();
    earlier.startTime = kStart - 3 * 3600;
    cases.push_back({"StartedEarlier", earlier, "Demo", ReplayVerdict::OtherGame, "it started 3 h before the game"});
    // Days away: said as the day it was played, not in hours.
    ReplayContent yearsBefore = GameReplay();
    // 27617 hours are 1150 days and 17 hours. The moment falls at 12:46 UTC, so the day comes out
    // the same in time zones up to eleven hours either way.
    yearsBefore.startTime = kStart - 27617LL * 3600;
    cases.push_back({"YearsBefore", yearsBefore, "Demo", ReplayVerdict::OtherGame, "it is a game of 2022-10-12"});
    ReplayContent shorter = GameReplay();
    // 24 * 60 = 1440 frames at 24 a second are the 60 s of the message. This replaces the 20 extra
    // frames of GameReplay, so the difference is exact.
    shorter.frames = kFrames - 24 * 60;
    cases.push_back({"Shorter", shorter, "Demo", ReplayVerdict::OtherGame,
                     "its length differs from the game's by 60 s"});
    ReplayContent zergOnly = GameReplay();
    // The race and the name both have to change: with another name alone, the one Protoss would
    // still be taken for the player, as in ByRace.
    zergOnly.players[0].race = 0;
    zergOnly.players[0].name = "Other";
    cases.push_back({"NoSuchPlayer", zergOnly, "Demo", ReplayVerdict::OtherGame, "the player is not among"});
    for (const Case& c : cases) {
        replay::Player player;
        std::string why;
        EXPECT_EQ(JudgeReplay(Game(c.player), Bytes(c.content), player, why), c.verdict) << c.name;
        EXPECT_EQ(why.rfind(c.why, 0), 0u) << c.name << ": " << why;
        // The player is checked only for a match. In ByRace it is the name from the replay,
        // "Demo", and not the "Someone" that was asked for.
        if (c.verdict == ReplayVerdict::ThisGame) {
            EXPECT_EQ(player.name, "Demo") << c.name;
        }
    }
    replay::Player player;
    std::string why;
    // Half a file is Damaged and not OtherGame, even though it began as the right replay.
    EXPECT_EQ(JudgeReplay(Game(), Bytes(GameReplay()).substr(0, Bytes(GameReplay()).size() / 2), player, why), ReplayVerdict::Damaged);
    EXPECT_FALSE(why.empty());
}

// The order of the members matters: the watch is built from the folder and the start time, and
// members are initialised in the order they are declared. The watch begins at tick 1000, so the
// tests look from 2000 on.
struct WatchFixture {
    TempProgramFolder folder;
    // The game started a moment ago: the files written from now on are newer.
    fs::file_time_type start = fs::file_time_type::clock::now() - std::chrono::seconds(2);
    ReplayWatch watch{Game(), folder.Path() + "replays", start, 1000};
};

TEST(ReplayWatch, TakesTheGamesReplayOnceItsSizeHoldsAndLeavesTheOthers) {
    WatchFixture fixture;
    fixture.folder.Write("replays/LastReplay.rep", Bytes(GameReplay()).substr(0, Bytes(GameReplay()).size() / 2));  // being written
    // This one is a complete replay with the right players, in a subfolder. Only its start, 600 s
    // early, makes it another game's, which the log gives as 10 min.
    fixture.folder.Write("replays/old/Other.rep", Bytes([] {
                             ReplayContent other = GameReplay();
                             other.startTime = kStart - 600;
                             return other;
                         }()));
    fixture.folder.Write("replays/Broken.rep", "not a replay at all");
    // A size has to be seen twice before a file is read, so the first look can only take note of
    // the three files.
    ReplayWatch::Outcome first = fixture.watch.Look(2000);
    EXPECT_FALSE(first.finished);
    EXPECT_TRUE(first.log.empty()) << "sizes are first seen, nothing is judged yet";

    // The size changes between the first and the second look, so the count for this file starts
    // over: the second look sees the new size and the third finds it held. The other two files
    // kept theirs and are judged at the second look.
    fixture.folder.Write("replays/LastReplay.rep", Bytes(GameReplay()));  // written whole: a new size
    ReplayWatch::Outcome second = fixture.watch.Look(3000);
    EXPECT_FALSE(second.finished);
    std::vector<std::string> expected = {
        "Replay " + fixture.folder.Path() + "replays/old/Other.rep left alone: another game's, it started 10 min "
                                            "before the game",
    };
    ASSERT_EQ(second.log.size(), 2u);
    // The order in which a folder lists its files is not fixed, so the lines are sorted before
    // they are compared. "Broken" comes before "old" because capitals sort first.
    std::sort(second.log.begin(), second.log.end());
    // In the words the Replays page and the command line use.
    EXPECT_EQ(second.log[0], "Replay " + fixture.folder.Path() + "replays/Broken.rep left alone: not a replay of the game")
        << second.log[0];
    EXPECT_EQ(second.log[1], expected[0]);

    const ReplayWatch::Outcome third = fixture.watch.Look(4000);
    EXPECT_TRUE(third.finished);
    EXPECT_EQ(third.found, fixture.folder.Path() + "replays/LastReplay.rep");
    EXPECT_EQ(third.player.name, "Demo");
    EXPECT_EQ(third.log, std::vector<std::string>{"Replay of the game found: " + third.found})
        << "the files left alone are not named again";
}

TEST(ReplayWatch, TheLookThatFindsTheGamesReplayStillNamesTheOthers) {
    WatchFixture fixture;
    fixture.folder.Write("replays/LastReplay.rep", Bytes(GameReplay()));
    fixture.folder.Write("replays/Broken.rep", "not a replay at all");
    EXPECT_TRUE(fixture.watch.Look(2000).log.empty());
    const ReplayWatch::Outcome found = fixture.watch.Look(3000);
    EXPECT_TRUE(found.finished);
    EXPECT_EQ(found.found, fixture.folder.Path() + "replays/LastReplay.rep");
    ASSERT_EQ(found.log.size(), 2u);
    // Counted instead of read by index, as the line about the broken file may stand before or
    // after the one about the replay found.
    EXPECT_EQ(std::count_if(found.log.begin(), found.log.end(),
                            [](const std::string& line) { return line.find("Broken.rep left alone") != std::string::npos; }),
              1);
}

// The game may pause while writing: half a replay whose size holds for two
// looks is judged damaged, and is judged again once it changes.
TEST(ReplayWatch, TriesAFileLeftAloneAgainOnceItChanges) {
    WatchFixture fixture;
    const std::string whole = Bytes(GameReplay());
    fixture.folder.Write("replays/LastReplay.rep", whole.substr(0, whole.size() / 2));
    EXPECT_TRUE(fixture.watch.Look(2000).log.empty());
    const ReplayWatch::Outcome damaged = fixture.watch.Look(3000);
    ASSERT_EQ(damaged.log.size(), 1u);
    // Only the start is compared, up to the section number, which depends on where the file was
    // cut.
    EXPECT_EQ(damaged.log[0].rfind("Replay " + fixture.folder.Path() + "replays/LastReplay.rep left alone: damaged or "
                                   "incomplete (section ",
                                   0),
              0u)
        << damaged.log[0];
    EXPECT_TRUE(fixture.watch.Look(4000).log.empty()) << "an unchanged file is not judged again";

    // The whole replay has another size than its half, and this is what makes the watch take up a
    // file it had left alone. It then needs two looks again, like a new file.
    fixture.folder.Write("replays/LastReplay.rep", whole);
    EXPECT_FALSE(fixture.watch.Look(5000).finished) << "a new size: the game may still be writing";
    const ReplayWatch::Outcome found = fixture.watch.Look(6000);
    EXPECT_TRUE(found.finished);
    EXPECT_EQ(found.found, fixture.folder.Path() + "replays/LastReplay.rep");
}

// A look costs little whatever the folder holds: it reads a few files at
// most, the newest first, and the folder is listed a slice at a time, so
// that a folder larger than a slice is listed over several looks.
TEST(ReplayWatch, ALookReadsAFewFilesAtMostAndListsTheFolderOverSeveralLooks) {
    // The old files alone fill one slice, so with the ten broken ones the folder takes more than
    // one look to list. The old ones are dated an hour before the start, which keeps them from
    // being read but not from being listed.
    WatchFixture fixture;
    constexpr size_t kDamaged = 10;
    for (size_t i = 0; i < kDamaged; ++i) {
        fixture.folder.Write("replays/Broken" + std::to_string(i) + ".rep", "not a replay " + std::to_string(i));
    }
    // Older than the game: listed, never read.
    for (size_t i = 0; i < NewReplayLook::kEntriesPerLook; ++i) {
        fixture.folder.Write("replays/old/" + std::to_string(i) + ".rep", "old");
        fs::last_write_time(fixture.folder.Native("replays/old/" + std::to_string(i) + ".rep"),
                            fixture.start - std::chrono::hours(1));
    }
    std::uint32_t tick = 1000;
    size_t looks = 0, judged = 0;
    // The bound of 100 looks ends the loop if some file is never judged. It also keeps the tick at
    // 101000 or below, short of the three minutes after which the watch gives up and adds a line
    // of its own.
    while (judged < kDamaged && looks < 100) {
        const ReplayWatch::Outcome outcome = fixture.watch.Look(tick += 1000);
        ++looks;
        // Each file judged gives one line, so the size of the log is the number of files this look
        // has read.
        EXPECT_LE(outcome.log.size(), NewReplayLook::kReadsPerLook) << "look " << looks;
        judged += outcome.log.size();
    }
    EXPECT_EQ(judged, kDamaged);

    // The game's replay, written last, is read first once its size holds.
    fixture.folder.Write("replays/LastReplay.rep", Bytes(GameReplay()));
    ReplayWatch::Outcome outcome;
    // Several looks are allowed for, since the size must be seen in two listings and each listing
    // is spread over more than one look.
    for (size_t look = 0; look < 10 && !outcome.finished; ++look) outcome = fixture.watch.Look(tick += 1000);
    EXPECT_TRUE(outcome.finished);
    EXPECT_EQ(outcome.found, fixture.folder.Path() + "replays/LastReplay.rep");
}

TEST(ReplayWatch, EndsWithALineWhenThereIsNoFolderOrNoReplayInTime) {
    TempProgramFolder folder;
    // A folder that is not there ends the watch at the first look instead of being waited for
    // until the time is up.
    ReplayWatch missing(Game(), folder.Path() + "nowhere", fs::file_time_type::clock::now(), 0);
    const ReplayWatch::Outcome none = missing.Look(1000);
    EXPECT_TRUE(none.finished);
    EXPECT_EQ(none.log, std::vector<std::string>{"Replay folder " + folder.Path() +
                                                 "nowhere does not exist: the game is not reviewed"});

    folder.Write("replays/Before.rep", Bytes(GameReplay()));  // written before the game started
    // The start lies five seconds ahead, so the file just written counts as older than the game.
    // Its content would be judged this game's, so its write time alone keeps it out.
    ReplayWatch watch(Game(), folder.Path() + "replays", fs::file_time_type::clock::now() + std::chrono::seconds(5), 0);
    EXPECT_FALSE(watch.Look(1000).finished);
    EXPECT_FALSE(watch.Look(2000).finished) << "a file older than the game is not this game's";
    // The watch began at tick 0, so exactly kLongestMs have passed: reaching the limit is enough
    // to end it, and the one line logged says so.
    const ReplayWatch::Outcome late = watch.Look(ReplayWatch::kLongestMs);
    EXPECT_TRUE(late.finished);
    EXPECT_TRUE(late.found.empty());
    ASSERT_EQ(late.log.size(), 1u);
    EXPECT_NE(late.log[0].find("after 3 minutes"), std::string::npos);
}

TEST(KeepReplayBeside, CopiesUnderTheResultsNameAndNeverOverAFile) {
    TempProgramFolder folder;
    // The line end and \x1a are bytes that text-mode file access on Windows treats in a special
    // way.
    const std::string game = folder.Write("game/LastReplay.rep", "replay bytes\r\n\x1a\x00" "end");
    const std::string results = folder.Path() + "results/Demo-261215-1503.res";
    folder.Write("results/Demo-261215-1503.res", "[main]\r\n");
    std::string error;
    // The copy takes the results' name with .rep in place of .res. The second call finds that name
    // taken and puts " (2)" before the extension, leaving the first copy as it was.
    EXPECT_EQ(KeepReplayBeside(game, results, error), folder.Path() + "results/Demo-261215-1503.rep");
    EXPECT_EQ(KeepReplayBeside(game, results, error), folder.Path() + "results/Demo-261215-1503 (2).rep");
    EXPECT_EQ(folder.Read("results/Demo-261215-1503.rep"), folder.Read("game/LastReplay.rep"));
    EXPECT_TRUE(folder.Exists("game/LastReplay.rep")) << "the game's own file stays";
    // A failure is told by an empty path, with the reason in the error text: first a source that
    // does not exist, then a target folder that does not, which is not created.
    EXPECT_EQ(KeepReplayBeside(folder.Path() + "game/none.rep", results, error), "");
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    EXPECT_EQ(KeepReplayBeside(game, folder.Path() + "nofolder/x/Demo.res", error), "");
    EXPECT_NE(error.find("cannot be written"), std::string::npos);
}

}  // namespace
}  // namespace tempora::review
