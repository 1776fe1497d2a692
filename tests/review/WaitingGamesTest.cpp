/*
 * A game whose replay has not turned up yet is kept as a note beside its future results file, and
 * these tests follow it from there to the finished results. Held results and a watch request are
 * built in a temporary program folder, WriteWaitNote or ReplayWatches::Watch puts them on disk,
 * and a later ReadWaitNote or Resume brings them back. Calls to Look with a made-up clock then
 * search for replays that the tests write themselves. The state shared between two ReplayWatches
 * objects is the folder's files, so the order in which notes and replays are written matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "coaching/CoachingEngine.h"
#include "coaching/GameResults.h"
#include "fakes/TempProgramFolder.h"
#include "review/ReplayWatches.h"
#include "review/WaitNote.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::review {
namespace {

namespace fs = std::filesystem;
using replay::testing::ReplayContent;

constexpr long long kStart = 1765000000;
constexpr std::uint32_t kFrames = 10080;

std::string ReplayOf(const std::string& player, long long start) {
    ReplayContent content;
    // The replay starts 3 s later and runs 20 frames longer than the coached game says, so a game
    // is found here only if the match allows small differences in both.
    content.startTime = start + 3;
    content.frames = kFrames + 20;
    content.players = {{0, 0, 2, 2, 1, player}, {1, 1, 2, 0, 2, "Rival"}};
    content.commands = replay::testing::CommandBytes().At(30).Train(0, 64).bytes();
    const replay::testing::Bytes bytes = replay::testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

const char* const kPlanText =
    "[main]\r\n"
    "[PvZ gate]\r\n"
    "matchup=PvZ\r\n"
    "at=01:00,Build Gateway[51],78\r\n"
    "at=03:00,Build Pylon\r\n";

// Held results of a game of `player` that ended at 21:04 on 15 December 2026,
// as the coaching engine holds them for a game without confirmations.
std::shared_ptr<HeldResults> Held(const std::string& player, int minute = 4) {
    auto held = std::make_shared<HeldResults>();
    held->recording = std::make_unique<GameResults>();
    held->recording->player = player;
    held->recording->trfile = "gate.trn";
    // The minute is padded to two digits, so minute 4 gives "Demo-261215-2104.res". The name must
    // agree with the finish time set below, and a different minute gives each game its own results
    // file and note.
    held->recording->fileName = player + "-261215-21" + (minute < 10 ? "0" : "") + std::to_string(minute) + ".res";
    BuildOrder mine = CoachingEngine::PlayerBuildOrder(Race::Protoss);
    mine.opponentRace = Race::Zerg;
    held->recording->buildOrders.push_back(mine);
    TrainingFile plan(false, FileKind::Training);
    int line = 0;
    // EXPECT is used because ASSERT returns without a value and would not compile in a function
    // that returns one. If no plan was read, at(0) below throws instead of reading past the end.
    EXPECT_EQ(plan.ReadText(kPlanText, line), 0);
    held->planned = plan.buildOrders.at(0);
    held->apm = 87;
    // The fields of tm count years from 1900 and months from 0, so 126 and 11 mean December 2026.
    held->finished.tm_year = 126;
    held->finished.tm_mon = 11;
    held->finished.tm_mday = 15;
    held->finished.tm_hour = 21;
    held->finished.tm_min = minute;
    return held;
}

// The player and minute go into both the held results and the game, while the start time goes into
// the game alone. Callers must vary the minute together with the start, or two games would share
// one results path.
ReplayWatchRequest Waiting(const TempProgramFolder& folder, const std::string& player, long long start,
                           int minute = 4) {
    ReplayWatchRequest request;
    request.held = Held(player, minute);
    request.game = CoachedGame{player, Race::Protoss, start, kFrames};
    request.folder = folder.Path() + "replays";
    // Half a minute back, so that replays which a test writes afterwards have a file time later
    // than the game's start.
    request.gameStart = fs::file_time_type::clock::now() - std::chrono::seconds(30);
    request.resultsPath = DataFolder("results", false) + request.held->recording->fileName;  // not made yet
    return request;
}

// The results file the held results give when written at once (it is
// removed again, so that the game's own results file is still to come).
std::string WrittenAtOnce(const std::shared_ptr<HeldResults>& held) {
    // The file lands on the same path as the waiting game's own results, so call this only while
    // that file does not exist yet: it would be overwritten and then removed.
    EXPECT_EQ(held->Write(), 0);
    const std::string path = DataFolder("results", false) + held->recording->fileName;
    std::string content;
    ReadWholeFile(path, content);
    fs::remove(path);
    return content;
}

TEST(WaitNote, IsWrittenBesideTheResultsAndReadsBackWhatFinishesTheGame) {
    TempProgramFolder folder;
    const ReplayWatchRequest request = Waiting(folder, "Demo", kStart);
    std::string error;
    ASSERT_TRUE(WriteWaitNote(request, error)) << error;
    EXPECT_EQ(WaitNotePath(request.resultsPath), DataFolder("results", false) + "Demo-261215-2104.wait");
    EXPECT_EQ(WaitNotesIn(DataFolder("results", false)),
              std::vector<std::string>{DataFolder("results", false) + "Demo-261215-2104.wait"});
    // Writing the note must not write the results as well, as their absence shows that the game is
    // still unfinished.
    EXPECT_FALSE(fs::exists(request.resultsPath)) << "the results still wait for the replay";

    // A fresh request is filled from the note alone, so a value that the note failed to store
    // would show up as a difference below.
    ReplayWatchRequest back;
    std::string why;
    ASSERT_TRUE(ReadWaitNote(WaitNotePath(request.resultsPath), back, why)) << why;
    EXPECT_EQ(back.game.player, "Demo");
    EXPECT_EQ(back.game.race, Race::Protoss);
    EXPECT_EQ(back.game.startTime, kStart);
    EXPECT_EQ(back.game.frames, kFrames);
    EXPECT_EQ(back.folder, request.folder);
    // Compared exactly, so the note has to keep the file time at the clock's full precision;
    // rounding to seconds would fail here.
    EXPECT_EQ(back.gameStart, request.gameStart);
    EXPECT_EQ(back.resultsPath, request.resultsPath);
    // The held results are dereferenced from here on, so a null pointer has to end the test first.
    ASSERT_NE(back.held, nullptr);
    EXPECT_EQ(back.held->finished.tm_hour, 21);
    EXPECT_EQ(back.held->finished.tm_min, 4);
    // Written from the note, the results are those the game would have had at once.
    const std::string atOnce = WrittenAtOnce(Held("Demo"));
    // The direct copy was made and removed just before, so the file read next can only come from
    // the note's held results.
    ASSERT_EQ(back.held->Write(), 0);
    std::string fromNote;
    ASSERT_TRUE(ReadWholeFile(request.resultsPath, fromNote));
    EXPECT_EQ(fromNote, atOnce);
}

TEST(WaitNote, ADamagedNoteIsReportedAndLeftAlone) {
    TempProgramFolder folder;
    const ReplayWatchRequest request = Waiting(folder, "Demo", kStart);
    std::string error;
    ASSERT_TRUE(WriteWaitNote(request, error)) << error;
    const std::string path = WaitNotePath(request.resultsPath);
    std::string whole;
    ASSERT_TRUE(ReadWholeFile(path, whole));
    struct Case {
        const char* name;
        std::string content;
        const char* why;
    };
    // Each case spoils a copy of the same good note in one place, so the reason reported can be
    // traced to that damage. Cutting 20 characters off the end hits the results, which come last;
    // the number case puts an x over the first digit, turning 10080 into x0080; the folder case
    // renames the key and leaves its value.
    const Case cases[] = {
        {"Empty", "", "it is not a note of a game waiting for its replay"},
        {"Cut", whole.substr(0, whole.size() - 20), "its results are cut short"},
        {"BadNumber", std::string(whole).replace(whole.find("frames=") + 7, 1, "x"), "its value frames is not a number"},
        {"NoFolder", std::string(whole).replace(whole.find("folder="), 7, "place="), "it does not name the folder"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteWholeFile(path, c.content));
        ReplayWatchRequest back;
        std::string why;
        // The reason is checked as well as the failure, since a note refused for some other cause
        // would otherwise pass.
        EXPECT_FALSE(ReadWaitNote(path, back, why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
    }

    // Resumed, the damaged note gets its line and stays as it was.
    ASSERT_TRUE(WriteWholeFile(path, "damaged"));
    ReplayWatches watches;
    const std::vector<std::string> log = watches.Resume(DataFolder("results", false), "");
    EXPECT_EQ(log, std::vector<std::string>{"The note Demo-261215-2104.wait of a game waiting for its replay is "
                                            "damaged and left alone: it is not a note of a game waiting for its replay"});
    // A damaged note starts no watch, so the line in the log is the only sign of it.
    EXPECT_FALSE(watches.Watching());
    std::string after;
    ASSERT_TRUE(ReadWholeFile(path, after));
    EXPECT_EQ(after, "damaged");
}

// Looks until the watches have nothing more to look for (at most a minute of looks).
std::vector<ReplayWatches::Outcome> LookToTheEnd(ReplayWatches& watches, std::uint32_t from) {
    std::vector<ReplayWatches::Outcome> outcomes;
    for (std::uint32_t now = from; watches.Watching() && now < from + 60000; now += 1000)
        outcomes.push_back(watches.Look(now));
    return outcomes;
}

std::vector<std::string> Lines(const std::vector<ReplayWatches::Outcome>& outcomes) {
    std::vector<std::string> lines;
    for (const auto& outcome : outcomes) lines.insert(lines.end(), outcome.log.begin(), outcome.log.end());
    return lines;
}

// Tempora closed while the game waited: its note brings it back on the next
// start, its replay is found, the results written and the note removed.
TEST(ReplayWatches, AGameLeftWaitingIsFinishedOnTheNextStart) {
    TempProgramFolder folder;
    const ReplayWatchRequest request = Waiting(folder, "Demo", kStart);
    folder.Write("replays/notes.txt", "");  // the folder is there, the replay not yet
    {
        // The inner block destroys this object before the next one is made, as closing the program
        // would, so nothing but the files carries over.
        ReplayWatches running;
        EXPECT_TRUE(running.Watch(request).empty());
        EXPECT_TRUE(fs::exists(WaitNotePath(request.resultsPath))) << "the note is written at the game's end";
        // One look with no replay in the folder: the game must stay waiting, or End would have no
        // line to give for it.
        running.Look(1000);
        EXPECT_EQ(running.End(ReplayWatches::WatchEnd::Closing),
                  std::vector<std::string>{"Waiting for the replay of the game of 21:04: Tempora closed; it is looked "
                                           "for again when Tempora starts"});
    }
    EXPECT_FALSE(fs::exists(request.resultsPath));
    // Made after the check that no results exist and before the resumed watch writes its own, as
    // both use the same path.
    const std::string atOnce = WrittenAtOnce(Held("Demo"));
    // Written only after the first watches have ended, so the replay can be found by the resumed
    // ones alone.
    folder.Write("replays/LastReplay.rep", ReplayOf("Demo", kStart));

    ReplayWatches next;
    EXPECT_TRUE(next.Resume(DataFolder("results", false), "").empty());
    ASSERT_TRUE(next.Watching());
    const std::vector<ReplayWatches::Outcome> outcomes = LookToTheEnd(next, 1000);
    EXPECT_FALSE(next.Watching());
    // Counts the looks that hand over new results. Exactly one may, or the same game would be
    // reported twice.
    size_t charted = 0;
    for (const auto& outcome : outcomes) charted += outcome.newResults != nullptr;
    EXPECT_EQ(charted, 1u);
    EXPECT_EQ(Lines(outcomes),
              (std::vector<std::string>{"Replay of the game found: " + folder.Path() + "replays/LastReplay.rep",
                                        "Results written to " + request.resultsPath,
                                        "Replay kept as " + ReplayBeside(request.resultsPath)}));
    std::string written;
    ASSERT_TRUE(ReadWholeFile(request.resultsPath, written));
    EXPECT_EQ(written, atOnce);
    EXPECT_TRUE(fs::exists(ReplayBeside(request.resultsPath)));
    EXPECT_FALSE(fs::exists(WaitNotePath(request.resultsPath))) << "the note is removed once the game is finished";
}

// A Replay folder that does not exist: the game waits, and says so, until the
// folder is set right; then the folder set is looked in.
TEST(ReplayWatches, AMissingFolderKeepsTheGameWaitingUntilItIsSetRight) {
    TempProgramFolder folder;
    ReplayWatchRequest request = Waiting(folder, "Demo", kStart);
    ReplayWatches watches;
    // Replaced before Watch, so the missing folder is also the one that the note stores.
    request.folder = "C:\\Games\\BW\\maps\\replay";
    watches.Watch(request);
    const ReplayWatches::Outcome missing = watches.Look(1000);
    EXPECT_EQ(missing.log, (std::vector<std::string>{"Replay folder C:\\Games\\BW\\maps\\replay not found",
                                                     "Waiting for the replay of the game of 21:04: set the Coaching "
                                                     "page's Replay folder"}));
    // The missing folder ends the search at the first look but not the wait: the note stays, and a
    // later Resume can take the game up again.
    EXPECT_FALSE(watches.Watching());
    EXPECT_TRUE(fs::exists(WaitNotePath(request.resultsPath)));
    EXPECT_FALSE(watches.FolderNowThere(request.folder));

    EXPECT_FALSE(watches.FolderNowThere(folder.Path() + "maps/replays")) << "not there yet";

    folder.Write("maps/replays/LastReplay.rep", ReplayOf("Demo", kStart));
    // True needs both a game left waiting and a folder that exists. The same path gave false just
    // before, when the folder had not been made, and gives false again once Resume has taken the
    // game.
    EXPECT_TRUE(watches.FolderNowThere(folder.Path() + "maps/replays")) << "a folder set that exists";
    // The note still names the missing folder, so the game can be finished only because the folder
    // passed here is searched in its place.
    EXPECT_TRUE(watches.Resume(DataFolder("results", false), folder.Path() + "maps/replays").empty());
    EXPECT_FALSE(watches.FolderNowThere(folder.Path() + "maps/replays")) << "the waiting games were taken";
    // The clock goes on from the earlier look at 1000 and does not start again.
    LookToTheEnd(watches, 3000);
    EXPECT_TRUE(fs::exists(request.resultsPath));
    EXPECT_FALSE(fs::exists(WaitNotePath(request.resultsPath)));
}

// Several games wait: each is looked for in turn, the game just ended first,
// and each finished from its own replay; a game whose folder holds no replay
// of it in time is not reviewed, and its note goes.
TEST(ReplayWatches, SeveralWaitingGamesAreFinishedInTurn) {
    TempProgramFolder folder;
    // The games share player, race, length and folder, so the start times, an hour apart, are what
    // tells their replays apart. The third gets no replay at all.
    const ReplayWatchRequest first = Waiting(folder, "Demo", kStart, 4);
    const ReplayWatchRequest second = Waiting(folder, "Demo", kStart + 3600, 5);
    const ReplayWatchRequest never = Waiting(folder, "Demo", kStart + 7200, 6);
    ReplayWatches earlier;
    for (const auto* request : {&first, &second, &never}) earlier.Watch(*request);
    // Closing gives one line for each game, including those whose turn to be looked for had not
    // come.
    EXPECT_EQ(earlier.End(ReplayWatches::WatchEnd::Closing).size(), 3u) << "each game says that it waits";

    folder.Write("replays/First.rep", ReplayOf("Demo", kStart));
    folder.Write("replays/Second.rep", ReplayOf("Demo", kStart + 3600));
    ReplayWatches watches;
    watches.Resume(DataFolder("results", false), "");
    const ReplayWatchRequest justEnded = Waiting(folder, "Demo", kStart + 10800, 7);
    folder.Write("replays/LastReplay.rep", ReplayOf("Demo", kStart + 10800));
    // Watched after the other three were resumed, yet its results are expected first: a game just
    // ended goes ahead of the waiting ones.
    watches.Watch(justEnded);
    // A game resumed twice is looked for once.
    watches.Resume(DataFolder("results", false), "");

    std::vector<std::string> written;
    // The limit is 20 minutes of made-up time, not one, because the game without a replay has to
    // run out of its own waiting time before the watches stop.
    for (std::uint32_t now = 1000; watches.Watching() && now < 20 * 60 * 1000; now += 1000) {
        const ReplayWatches::Outcome outcome = watches.Look(now);
        if (outcome.newResults) written.push_back(outcome.newResults->fileName);
    }
    // The game of 21:06 is absent from the list, and the check on the notes below shows that it
    // was given up and not left waiting.
    EXPECT_EQ(written, (std::vector<std::string>{"Demo-261215-2107.res", "Demo-261215-2104.res",
                                                 "Demo-261215-2105.res"}));
    EXPECT_FALSE(fs::exists(never.resultsPath));
    EXPECT_TRUE(WaitNotesIn(DataFolder("results", false)).empty());
}

}  // namespace
}  // namespace tempora::review
