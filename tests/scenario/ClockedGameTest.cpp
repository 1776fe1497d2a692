#include <gtest/gtest.h>

#include <filesystem>

#include "base/FileSystem.h"
#include "coaching/ClockLinkSettings.h"
#include "coaching/Matchup.h"
#include "fakes/GameWorld.h"
#include "fakes/KeyCodes.h"
#include "fakes/TempProgramFolder.h"
#include "tests/replay/ReplayWriter.h"

using namespace tempora;

namespace {

namespace fs = std::filesystem;

const char* const kGatewayFile =
    "[main]\r\n"
    "title=Gateway drill\r\n"
    "[PvZ gate]\r\n"
    "matchup=PvZ\r\n"
    "at=01:00,Build Gateway[51],78\r\n"
    "at=01:30,Build Pylon @9\r\n";

// A later version of the game: its window is in front, but it is not the
// window the live link looks for, and its replays go to the user's Documents.
// The game begins at `kBegin` of the virtual clock.
struct ClockedGame : ::testing::Test {
    static constexpr std::uint32_t kBegin = 1000;
    TempProgramFolder folder;
    GameWorld world;
    std::string replays = folder.Path() + "Documents/BW/Maps/Replays/";

    ClockedGame() {
        world.game.windowOpen = false;
        world.desktop.laterVersionInFront = true;
        world.desktop.documents = folder.Path() + "Documents/";
        fs::create_directories(replays);
        folder.Write("training/gate.trn", kGatewayFile);
        world.pages.library.LoadFolder(".");
        world.pages.library.SetMatchup(Matchup{Race::Protoss, Race::Zerg}, 0);
        world.pages.paceBySupply = true;  // a clocked game paces by time all the same
    }

    // The game's end at `atMs`: it writes its replay, the last game's and a
    // dated copy, as a later version does. The game began at `beganAt`; it
    // ends when the virtual clock gets there, which may be a little after `atMs`.
    void WriteReplayAt(std::uint32_t atMs, std::uint32_t beganAt, bool paused = false) {
        world.game.At(atMs, [this, atMs, beganAt, paused] {
            const std::uint32_t endedAt = world.clock.Elapsed();
            replay::testing::ReplayContent content;
            content.frames = (endedAt - beganAt) / 42;
            const long long beganUnixMs = world.clock.UnixMsNow() - (endedAt - beganAt);
            content.startTime = static_cast<std::uint32_t>(beganUnixMs / 1000);
            content.players = {{0, 0, 2, 2, 1, "Demo"}, {1, 1, 2, 0, 2, "Rival"}};
            replay::testing::CommandBytes commands;
            commands.At(30).Train(0, 64);
            if (paused) commands.At(100).Add(0, 0x10).At(120).Add(0, 0x11);
            content.commands = commands.bytes();
            const replay::testing::Bytes bytes = replay::testing::WriteReplay(content);
            const std::string text(bytes.begin(), bytes.end());
            for (const std::string& name :
                 {std::string("LastReplay.rep"), "2026-12/Demo game " + std::to_string(atMs) + ".rep"}) {
                fs::create_directories(fs::path(replays + name).parent_path());
                ASSERT_TRUE(WriteWholeFile(replays + name, text));
                fs::last_write_time(replays + name, world.clock.FileTimeNow());
            }
        });
    }
    bool Shows(const std::string& text) {
        for (const OverlayLine& line : world.overlay.lines)
            if (line.text == text) return true;
        return false;
    }
    // The sounds played but the APM alert's.
    std::vector<std::string> GoalSounds() {
        std::vector<std::string> sounds;
        for (const std::string& played : world.sound.played)
            if (played.find("apmlow.wav") == std::string::npos) sounds.push_back(played);
        return sounds;
    }
    int CountLines(const std::string& start) {
        int count = 0;
        for (const std::string& line : world.log.lines) count += line.rfind(start, 0) == 0;
        return count;
    }
    std::string LineStarting(const std::string& start) {
        for (const std::string& line : world.log.lines)
            if (line.rfind(start, 0) == 0) return line;
        return "";
    }
};

}  // namespace

TEST_F(ClockedGame, CoachesByTheClockFromTheKeyAndEndsAndLearnsByTheReplay) {
    folder.Write("sounds/78.wav", "RIFF");
    // Every alert on from the game's start: a minerals, gas or supply value
    // made up for want of memory (0) would set off the low ones.
    for (AlertMonitor& monitor : world.pages.monitors) {
        monitor.enable = true;
        monitor.options.useSound = true;
        monitor.options.timeMin = 0;
    }
    world.game.Key(kBegin + 2000, clock_key::kScrollLock);  // two seconds late
    world.game.Key(kBegin + 2500, clock_key::kScrollLock);  // again: ignored
    world.Probe(kBegin + 1000, [this] {
        EXPECT_TRUE(world.hook.installed) << "the start key is heard while the clock is armed";
        ASSERT_FALSE(world.pages.linkStatus.empty());
        EXPECT_EQ(world.pages.linkStatus.back(),
                  "No game that Tempora can read: press Scroll Lock when the game begins to coach by the clock");
    });
    // Build Gateway at 01:00, five seconds ahead: by the clock, started 2 s late.
    world.Probe(kBegin + 2000 + 53000, [this] {
        EXPECT_TRUE(world.overlay.open);
        EXPECT_EQ(world.overlay.gameWindow, SimulatedGame::kLaterWindow);
        EXPECT_EQ(world.overlay.TextAt(InGameText::kTimerArea), "00:00:52");
        EXPECT_TRUE(GoalSounds().empty());
    });
    world.Probe(kBegin + 2000 + 57000, [this] {
        ASSERT_EQ(GoalSounds().size(), 1u) << "announced by the clock";
        EXPECT_EQ(world.overlay.TextAt(InGameText::kTodoArea), "PvZ (F7) 1/1 PvZ gate (F8) To do :Build Gateway (F9)");
        EXPECT_TRUE(Shows("Tempora: Build Gateway"));
        EXPECT_TRUE(world.overlay.visible);
    });
    world.game.Key(kBegin + 70000, kF9);
    // A supply goal comes by its time (01:30, five seconds ahead): no supply is known.
    world.Probe(kBegin + 2000 + 83000, [this] { EXPECT_FALSE(Shows("Tempora: Build Pylon @9")); });
    world.Probe(kBegin + 2000 + 88000, [this] { EXPECT_TRUE(Shows("Tempora: Build Pylon @9")); });
    world.game.At(kBegin + 100000, [this] { world.desktop.laterVersionInFront = false; });
    world.Probe(kBegin + 101000, [this] { EXPECT_FALSE(world.overlay.visible) << "hidden behind another program"; });
    world.game.At(kBegin + 102000, [this] { world.desktop.laterVersionInFront = true; });
    WriteReplayAt(kBegin + 180000, kBegin);
    world.Probe(kBegin + 179000, [this] { EXPECT_EQ(world.link.Recording()->player, ""); });
    world.StopAt(kBegin + 200000);
    world.Run();

    EXPECT_EQ(CountLines("Game started (by the clock, Scroll Lock)"), 1);
    EXPECT_EQ(CountLines("Game finished"), 1);
    EXPECT_EQ(CountLines("Replay of the game found: "), 1) << "the dated copy is the same game";
    EXPECT_FALSE(world.overlay.open);
    // Alerts of minerals, gas and supply never judged a made-up value.
    int apmAlerts = 0;
    for (const std::string& played : world.sound.played) {
        for (const char* memoryAlert : {"minlow", "minhigh", "gaslow", "gashigh", "supplylow"})
            EXPECT_EQ(played.find(memoryAlert), std::string::npos) << played;
        apmAlerts += played.find("apmlow.wav") != std::string::npos;
    }
    EXPECT_GT(apmAlerts, 0) << "the APM alert works: no key was pressed";
    EXPECT_EQ(world.pages.clockedGameShown, (std::vector<bool>{true, false})) << "the Alerts page tells why";

    // 2 s late, learnt from the replay's length and time.
    ASSERT_EQ(world.pages.clockLink.delaysMs.size(), 1u);
    EXPECT_NEAR(world.pages.clockLink.delaysMs[0], 2000, 500);
    EXPECT_EQ(LineStarting("Your clock started"),
              "Your clock started 2.0 s late; the next game's clock starts 2.0 s ahead");

    // Results and the review as after any coached game: the watch looks in the folder in use.
    ASSERT_EQ(world.pages.charted.size(), 1u);
    EXPECT_EQ(world.pages.charted[0]->player, "Demo") << "named by the replay";
    EXPECT_TRUE(world.pages.charted[0]->clockOffKnown) << "its review tells how far the clock was off";
    EXPECT_NEAR(world.pages.charted[0]->clockOffMs, 2000, 500);
    ASSERT_EQ(world.pages.replayWatches.size(), 1u);
    const review::ReplayWatchRequest& watch = world.pages.replayWatches[0];
    EXPECT_EQ(watch.folder, folder.Path() + "Documents/BW/Maps/Replays");
    EXPECT_EQ(watch.game.frames, 180000u / 42u) << "the replay's length";
    EXPECT_EQ(watch.game.player, "Demo");
    EXPECT_EQ(world.pages.laterVersionReplayFolder, watch.folder);
    EXPECT_FALSE(world.hook.installed);
}

TEST_F(ClockedGame, TheNextGameStartsByTheUsualDelayAndAPausedGameTeachesNothing) {
    world.pages.clockLink.AddDelay(2000);
    world.game.Key(kBegin + 2000, clock_key::kScrollLock);
    world.Probe(kBegin + 2000 + 10000, [this] {
        // Started 2 s ahead: 12 s of the game after 10 s of the clock.
        EXPECT_EQ(world.overlay.TextAt(InGameText::kTimerArea), "00:00:11");
    });
    // The player pauses the clock with the game and sets it a second later.
    world.game.Key(kBegin + 20000, clock_key::kPauseResume);
    world.game.Key(kBegin + 25000, clock_key::kPauseResume);
    world.game.Key(kBegin + 26000, clock_key::kLater);
    world.Probe(kBegin + 26400, [this] {
        EXPECT_TRUE(Shows("Clock +1 s"));
    });
    WriteReplayAt(kBegin + 120000, kBegin, true);
    world.StopAt(kBegin + 140000);
    world.Run();
    EXPECT_EQ(LineStarting("The clock starts"), "The clock starts 2.0 s ahead, by your usual delay");
    EXPECT_EQ(LineStarting("The clock learns nothing"), "The clock learns nothing from this game: the clock was paused in it");
    EXPECT_EQ(world.pages.clockLink.delaysMs, (std::vector<int>{2000}));
    EXPECT_EQ(CountLines("Game finished"), 1) << "the replay still fits the clock";
}

// A busy program handles the start key late: the clock counts from the key
// event's own stamp, and the lateness learnt is the player's, not the program's.
TEST_F(ClockedGame, CountsFromTheStartKeysStampWhenItIsHandledLate) {
    const std::uint32_t pressedAt = kBegin + 2000;
    world.game.Post(kBegin + 2900, [this, pressedAt] {
        const std::uint32_t tickAtZero = world.clock.TickCount() - world.clock.Elapsed();
        world.link.OnHookKey(clock_key::kScrollLock, tickAtZero + pressedAt);
    });
    world.Probe(kBegin + 12000, [this, pressedAt] {
        EXPECT_EQ(world.link.ClockOfGame().CountedMs(world.clock.TickCount()), world.clock.Elapsed() - pressedAt);
    });
    WriteReplayAt(kBegin + 120000, kBegin);
    world.StopAt(kBegin + 140000);
    world.Run();
    ASSERT_EQ(world.pages.clockLink.delaysMs.size(), 1u);
    EXPECT_NEAR(world.pages.clockLink.delaysMs[0], 2000, 100);
    EXPECT_EQ(LineStarting("Your clock started"),
              "Your clock started 2.0 s late; the next game's clock starts 2.0 s ahead");
}

TEST_F(ClockedGame, TheStartKeyDoesNothingBesideAGameTheLiveLinkReads) {
    world.game.windowOpen = true;
    world.desktop.laterVersionInFront = false;
    world.game.HoldFrames(90000);
    world.game.BeginGame(kBegin, {});
    world.game.Key(kBegin + 3000, clock_key::kScrollLock);
    world.game.At(kBegin + 30000, [this] { world.game.ChangeEndWatch(); });
    world.StopAt(kBegin + 40000);
    world.Run();
    EXPECT_EQ(CountLines("Game started (Multiplayer)"), 1);
    EXPECT_EQ(CountLines("Game started (by the clock"), 0);
    EXPECT_FALSE(world.link.Clocked());
    EXPECT_EQ(world.overlay.opens, 0);
}

TEST_F(ClockedGame, EndsByTheStopKeyOrF11AndLeavesAnotherGamesReplayAlone) {
    for (int key : {clock_key::kStop, kF11}) {
        ClockedGame& self = *this;
        GameWorld& w = self.world;
        w.log.lines.clear();
        // A replay copied in, of another game of ten minutes: left alone.
        w.game.At(w.clock.Elapsed() + 5000, [this] {
            replay::testing::ReplayContent other;
            other.frames = 14286;
            other.players = {{0, 0, 2, 2, 1, "Demo"}};
            const replay::testing::Bytes bytes = replay::testing::WriteReplay(other);
            ASSERT_TRUE(WriteWholeFile(replays + "copied.rep", std::string(bytes.begin(), bytes.end())));
            fs::last_write_time(replays + "copied.rep", world.clock.FileTimeNow());
        });
        const std::uint32_t start = w.clock.Elapsed() + 1000;
        w.game.Key(start, clock_key::kScrollLock);
        w.game.Key(start + 30000, key);
        w.run.g_bStopRequested = false;
        w.StopAt(start + 40000);
        w.Run();
        EXPECT_EQ(CountLines("Game stopped by hand (" + KeyName(key) + ")"), 1) << key;
        EXPECT_EQ(CountLines("Replay " + replays + "copied.rep left alone: not this game's, its length 10:00 does "
                             "not fit the clock's"), 1)
            << key;
        EXPECT_TRUE(w.pages.clockLink.delaysMs.empty());
        fs::remove(replays + "copied.rep");
    }
}

// The clock waits armed until a game Tempora can read appears: the memory
// link takes it in the same cycle, and the event log tells it as ever.
TEST_F(ClockedGame, GivesWayToAGameTheLiveLinkReadsWhenItAppears) {
    world.desktop.laterVersionInFront = false;
    world.game.At(3000, [this] { world.game.windowOpen = true; });
    world.game.HoldFrames(90000);
    world.game.BeginGame(8000, {});
    world.game.At(30000, [this] { world.game.ChangeEndWatch(); });
    world.game.At(35000, [this] { world.game.EndProcess(); });
    world.StopAt(40000);
    world.Run();
    EXPECT_EQ(world.log.lines, (std::vector<std::string>{"Please start BW", "Waiting for game...",
                                                         "Game started (Multiplayer)", "Game finished",
                                                         "Waiting for game...", "BW Closed", "Please start BW",
                                                         "BW Closed"}));
    EXPECT_EQ(world.overlay.opens, 0);
    EXPECT_FALSE(world.hook.installed);
}
