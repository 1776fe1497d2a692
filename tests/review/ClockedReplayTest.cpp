/*
 * Checks that the replay of a game timed from a start key is told from other files, and that the
 * key's lateness is worked out from it and put into words. Game builds made-up content 7:00 long,
 * Bytes turns it into file content, and Read sends that through JudgeClockedReplay to get the
 * parsed replay LearnStartLateness takes. Those tests are tables of times counted from one fixed
 * key. The folder tests write real files with chosen write times into a temporary folder, because
 * ClockedReplayLook decides only after repeated looks at the same files.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "base/FileSystem.h"
#include "fakes/TempProgramFolder.h"
#include "review/ClockedReplay.h"
#include "review/ClockedReplayLook.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::review {
namespace {

namespace fs = std::filesystem;
using replay::testing::ReplayContent;

constexpr long long kKeyUnixMs = 1765000000000LL;  // the start key
constexpr std::uint32_t kFrames = 10000;            // 7:00 at 42 ms a frame
constexpr long long kLengthMs = 420000;

// The game began `lateMs` before the start key; its replay records that start
// (cut to its second), and `pauseAt` adds the game's pause command.
ReplayContent Game(long long lateMs, bool paused = false) {
    ReplayContent content;
    content.frames = kFrames;
    // The division drops the fraction: 1600 ms late gives 1764999998.4, stored as 1764999998. The
    // recorded start can thus be nearly a second early, too coarse to yield a lateness in
    // milliseconds.
    content.startTime = static_cast<std::uint32_t>((kKeyUnixMs - lateMs) / 1000);
    content.players = {{0, 0, 2, 2, 1, "Demo"}, {1, 1, 2, 0, 2, "Rival"}};
    replay::testing::CommandBytes commands;
    commands.At(30).Train(0, 64);
    // These come after the command at 30 and leave the frame count alone, so a paused game still
    // has a length of 7:00 and differs from an unpaused one only in its commands.
    if (paused) commands.At(2000).Add(0, 0x10).At(2001).Add(0, 0x11);
    content.commands = commands.bytes();
    return content;
}

std::string Bytes(const ReplayContent& content) {
    const replay::testing::Bytes bytes = replay::testing::WriteReplay(content);
    return std::string(bytes.begin(), bytes.end());
}

replay::Replay Read(const ReplayContent& content) {
    replay::Replay replay;
    std::string why;
    // Written 1 ms after the key, the replay is not before it, and 7:00 cannot fit a clock at 1
    // ms, so the verdict is the same for every Game. The judge fills in the replay even when it
    // refuses it, and LearnStartLateness's test depends on that.
    EXPECT_EQ(JudgeClockedReplay(Bytes(content), 1, 1, replay, why), ClockedReplayVerdict::LengthDoesNotFit);
    return replay;
}

TEST(JudgeClockedReplay, TakesOnlyAReplayWrittenAfterTheKeyWhoseLengthFitsTheClock) {
    struct Case {
        const char* name;
        std::string bytes;
        // Negative when the file is older than the key: -35000 is told as 35.0 s before it.
        long long writtenAfterKeyMs;
        // The time the replay's length is held against, kept apart from writtenAfterKeyMs because
        // the clock may have drifted. In the second row it is 428000 against a length of 420000,
        // and 8 s too many still fits; 359000, which is 61 s too few, does not.
        long long clockMsAtWrite;
        ClockedReplayVerdict verdict;
        const char* why;
    } cases[] = {
        // Written as the game ended, the key 2 s late: the clock counted 2 s less.
        {"this game's", Bytes(Game(2000)), kLengthMs - 2000, kLengthMs - 2000, ClockedReplayVerdict::ThisGame, ""},
        {"this game's, the clock a little ahead", Bytes(Game(0)), kLengthMs, kLengthMs + 8000,
         ClockedReplayVerdict::ThisGame, ""},
        {"the previous game's", Bytes(Game(2000)), -35000, 0, ClockedReplayVerdict::WrittenBeforeTheKey,
         "it was written 35.0 s before the start key"},
        // A copy keeps its own length: an old game's 7:00 against a clock at 2:00.
        {"a copied one", Bytes(Game(2000)), 120000, 120000, ClockedReplayVerdict::LengthDoesNotFit,
         "its length 07:00 does not fit the clock's 02:00"},
        {"one written hours later", Bytes(Game(2000)), 3 * 3600000LL, 3 * 3600000LL,
         ClockedReplayVerdict::LengthDoesNotFit, "its length 07:00 does not fit the clock's 180:00"},
        {"a key more than a minute late", Bytes(Game(0)), kLengthMs - 61000, kLengthMs - 61000,
         ClockedReplayVerdict::LengthDoesNotFit, "its length 07:00 does not fit the clock's 05:59"},
        {"a damaged one", Bytes(Game(2000)).substr(0, Bytes(Game(2000)).size() / 2), kLengthMs, kLengthMs,
         ClockedReplayVerdict::Damaged, ""},
    };
    for (const Case& c : cases) {
        // Fresh for each case, so a reason left by the case before cannot pass for this one's.
        replay::Replay replay;
        std::string why;
        EXPECT_EQ(JudgeClockedReplay(c.bytes, c.writtenAfterKeyMs, c.clockMsAtWrite, replay, why), c.verdict)
            << c.name;
        // The damaged file is the first half of a good one's bytes. It must give some reason, but
        // the wording is left open, and for ThisGame the reason is not looked at.
        if (c.verdict == ClockedReplayVerdict::Damaged) {
            EXPECT_FALSE(why.empty()) << c.name;
        } else if (c.verdict != ClockedReplayVerdict::ThisGame) {
            EXPECT_EQ(why, c.why) << c.name;
        }
    }
}

// The lateness learnt from generated replays: the file written `writeDelayMs`
// after the game's end, the key `lateMs` after its beginning.
TEST(LearnStartLateness, LearnsFromAGameWrittenAsItEndedAndNothingFromAPauseOrALateFile) {
    struct Case {
        const char* name;
        long long lateMs;
        // Goes into the replay's own commands, while clockPaused is handed straight to
        // LearnStartLateness. Either one alone is enough to learn nothing.
        bool replayPaused;
        bool clockPaused;
        long long writeDelayMs;
        bool learnt;
        // Positive when the key came after the game began, negative when it came before. It is
        // compared only in rows where something is learnt.
        long long ms;
        const char* why;
    } cases[] = {
        {"two seconds late", 2000, false, false, 0, true, 2000, ""},
        {"1.6 s late, written 300 ms after the end", 1600, false, false, 300, true, 1300, ""},
        {"early by half a second", -500, false, false, 0, true, -500, ""},
        {"the game paused", 2000, true, false, 0, false, 0, "the game was paused"},
        {"the clock paused", 2000, false, true, 0, false, 0, "the clock was paused in it"},
        {"written a minute after the end", 2000, false, false, 60000, false, 0,
         "its replay was written 60.0 s after the game ended"},
        {"a key 50 s late is still a delay", 50000, false, false, 0, true, 50000, ""},
        {"a key five minutes early", -300000, false, false, 0, false, 0,
         "a start key 300.0 s before the game began is no usual delay"},
    };
    for (const Case& c : cases) {
        const replay::Replay replay = Read(Game(c.lateMs, c.replayPaused));
        // The file is written at the game's end (plus the delay): its length after the game's beginning.
        const long long writtenAfterKey = kLengthMs - c.lateMs + c.writeDelayMs;
        const StartLateness lateness = LearnStartLateness(replay, kKeyUnixMs, writtenAfterKey, c.clockPaused);
        EXPECT_EQ(lateness.learnt, c.learnt) << c.name << ": " << lateness.why;
        if (c.learnt) {
            EXPECT_EQ(lateness.ms, c.ms) << c.name;
        } else {
            EXPECT_EQ(lateness.why, c.why) << c.name;
        }
    }
}

TEST(LatenessLine, SaysShortlyHowFarTheClockWasOffAndHowTheNextOneStarts) {
    struct Case {
        // The clock was off by latenessMs - aheadMs: 800 - 1500 = -700 reads as 0.7 s early. A
        // nextAheadMs of 0 means the next clock starts at the key, and -1 leaves out the words
        // about the next game.
        long long latenessMs, aheadMs, nextAheadMs;
        const char* line;
    } cases[] = {
        {1600, 0, 1600, "Your clock started 1.6 s late; the next game's clock starts 1.6 s ahead"},
        // Set right by the usual delay: within 0.05 s is on time, either way.
        {2040, 2000, 2000,
         "Your clock started on time (2.0 s ahead, by your usual delay); the next game's clock starts "
         "2.0 s ahead"},
        {1960, 2000, 1990,
         "Your clock started on time (2.0 s ahead, by your usual delay); the next game's clock starts "
         "2.0 s ahead"},
        {800, 1500, -1, "Your clock started 0.7 s early (1.5 s ahead, by your usual delay)"},
        {-300, 0, 0, "Your clock started 0.3 s early; the next game's clock starts at the key"},
    };
    for (const Case& c : cases) EXPECT_EQ(LatenessLine(c.latenessMs, c.aheadMs, c.nextAheadMs), c.line);
    // 40 ms is inside the 50 ms that count as on time; 60 ms is outside and rounds to 0.1 s.
    EXPECT_EQ(ClockOffWords(-40), "clock started on time");
    EXPECT_EQ(ClockOffWords(-60), "clock started 0.1 s early");
}

struct LookFixture : ::testing::Test {
    // Must stay declared before replays, whose initialiser calls folder.Path(): members are
    // initialised in the order of declaration.
    TempProgramFolder folder;
    // The present time, unrelated to kKeyUnixMs. The replays written here record a start near
    // kKeyUnixMs, so the look matches them by write time and length, not by that recorded start.
    fs::file_time_type key = fs::file_time_type::clock::now();
    std::string replays = folder.Path() + "Documents/BW/Maps/Replays/";

    void Write(const std::string& name, const std::string& bytes, fs::file_time_type written) {
        fs::create_directories(fs::path(replays + name).parent_path());
        // A failure here leaves Write only; the test that called it runs on.
        ASSERT_TRUE(WriteWholeFile(replays + name, bytes));
        // Has to come after the content is written, since writing sets the time to the present.
        fs::last_write_time(replays + name, written);
    }
};

TEST_F(LookFixture, EndsOnTheGamesReplayOnceItsSizeSettlesAndLeavesTheOthersWithTheirReason) {
    using std::chrono::milliseconds;
    // The game before's replay, written 35 s before the key, is judged and left alone.
    Write("LastReplay.rep", Bytes(Game(2000)), key - milliseconds(35000));
    // A file that is no replay, written during the game: refused in the words used wherever a replay is.
    Write("notes.rep", "my notes", key + milliseconds(60000));
    ClockedReplayLook look(replays, key);
    const long long sinceKey = kLengthMs - 2000;
    // Nothing is settled on a first look. The same call is made again below, and only then are the
    // unchanged files judged.
    ClockedReplayLook::Outcome first = look.Look(sinceKey, sinceKey, key + milliseconds(sinceKey));
    EXPECT_FALSE(first.found);
    first = look.Look(sinceKey, sinceKey, key + milliseconds(sinceKey));
    ASSERT_EQ(first.log.size(), 2u) << ::testing::PrintToString(first.log);
    EXPECT_EQ(first.log[0], "Replay " + replays + "notes.rep left alone: not a replay of the game") << "the newest first";
    EXPECT_NE(first.log[1].find("LastReplay.rep left alone: not this game's, it was written 35.0 s before the start key"),
              std::string::npos)
        << first.log[1];

    // The game writes its replay and its dated copy: one game.
    const fs::file_time_type written = key + milliseconds(sinceKey);
    // Same name and same size as the old file, so only the write time tells that this is a new
    // replay.
    Write("LastReplay.rep", Bytes(Game(2000)), written);
    Write("2026-12/Demo 15-03.rep", Bytes(Game(2000)), written - milliseconds(5));
    const long long later = sinceKey + 1000;
    EXPECT_FALSE(look.Look(later, later, written + milliseconds(1000)).found)
        << "LastReplay.rep written again at its old size: not settled until a look sees it unchanged";
    // The times move together: 418000 + 2000 = 420000 ms since the key, and the file is 2000 ms
    // old.
    const ClockedReplayLook::Outcome found = look.Look(later + 1000, later + 1000, written + milliseconds(2000));
    ASSERT_TRUE(found.found);
    // One line in all: the dated copy is not announced as a second game, and the files refused
    // earlier are not logged again.
    EXPECT_EQ(found.log, (std::vector<std::string>{"Replay of the game found: " + found.path}));
    // The 1 ms allows for rounding of file times, yet still shuts out the dated copy, which was
    // written 5 ms earlier.
    EXPECT_NEAR(static_cast<double>(found.writtenAfterKeyMs), static_cast<double>(sinceKey), 1.0);
    EXPECT_EQ(found.replay.header.frames, kFrames);

    ClockedReplayLook nowhere(folder.Path() + "missing", key);
    EXPECT_TRUE(nowhere.Look(0, 0, key).folderMissing);
}

TEST_F(LookFixture, FindsTheLaterVersionsFolderThatHoldsTheLastReplay) {
    const std::string documents = folder.Path() + "Documents/";
    fs::create_directories(documents + "Other game/Maps/Replays");
    EXPECT_EQ(LaterVersionReplayFolder(documents), documents + "Other game/Maps/Replays") << "the only one";
    // A second candidate, so being the only folder no longer decides.
    fs::create_directories(replays);
    EXPECT_EQ(LaterVersionReplayFolder(documents), "") << "two, neither with a last replay";
    // The content is no replay at all: the file's presence is what picks the folder, without
    // reading it as a replay.
    Write("LastReplay.rep", "x", key);
    EXPECT_EQ(LaterVersionReplayFolder(documents), documents + "BW/Maps/Replays");
    EXPECT_EQ(LaterVersionReplayFolder(""), "");
}

}  // namespace
}  // namespace tempora::review
