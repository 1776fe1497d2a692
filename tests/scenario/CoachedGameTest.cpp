#include <gtest/gtest.h>

#include <filesystem>
#include <regex>

#include "base/Folders.h"
#include "coaching/CoachingEngine.h"
#include "coaching/GameResults.h"
#include "review/ReplayWatch.h"
#include "fakes/FileContent.h"
#include "fakes/GameWorld.h"
#include "fakes/KeyCodes.h"
#include "fakes/TempProgramFolder.h"

using namespace tempora;

namespace {

// Game second s of a game that begins at 1 s of the clock.
constexpr std::uint32_t AtSecond(std::uint32_t s) { return 1000 + 1000 * s; }

const char* const kGatewayFile =
    "[main]\r\n"
    "title=Gateway drill\r\n"
    "[PvZ gate]\r\n"
    "matchup=PvZ\r\n"
    "at=01:00,Build Gateway[51],78\r\n"
    "at=03:00,Build Pylon\r\n";

// A coached multiplayer game of a Protoss player against Zerg, from 1 s of the
// clock, with a training folder of the given files.
struct CoachedGame : ::testing::Test {
    TempProgramFolder folder;
    GameWorld world;
    SimulatedGame& game = world.game;

    void Load(const std::vector<std::pair<std::string, std::string>>& files) {
        for (const auto& file : files) folder.Write("training/" + file.first, file.second);
        world.pages.library.LoadFolder(".");
        game.HoldFrames(90000);
        game.BeginGame(1000, {});
    }
    void EndAtSecond(std::uint32_t s) {
        game.At(AtSecond(s), [this] { game.ChangeEndWatch(); });
        world.StopAt(AtSecond(s) + 3000);
        world.Run();
        EXPECT_TRUE(world.AllProbesRan()) << "every check ran inside the game";
    }
    void Probe(std::uint32_t atMs, std::function<void()> check) { world.Probe(atMs, std::move(check)); }
    std::string TodoLine() {
        const std::vector<std::string> lines = world.desktop.TextsAt(InGameText::kTodoArea);
        return lines.empty() ? std::string() : lines.back();
    }
    std::vector<std::string> ResultsFiles() {
        std::vector<std::string> names;
        const std::string results = DataFolder("results", false);
        if (!std::filesystem::exists(results)) return names;
        for (const auto& entry : std::filesystem::directory_iterator(results))
            names.push_back(entry.path().filename().string());
        return names;
    }
};

}  // namespace

TEST_F(CoachedGame, TheRoadOfOneCoachedGoal) {
    folder.Write("sounds/78.wav", "RIFF");
    Load({{"gate.trn", kGatewayFile}});

    Probe(AtSecond(54) + 500, [this] { EXPECT_EQ(game.ChatLine(0), "") << "not yet at second 54"; });
    Probe(AtSecond(56), [this] {
        EXPECT_EQ(game.ChatLine(0), "Tempora: Build Gateway") << "five seconds ahead of 01:00";
        ASSERT_EQ(world.sound.played.size(), 1u);
        EXPECT_EQ(world.sound.played[0], SoundsFolder() + "78.wav");
        EXPECT_EQ(TodoLine(), "PvZ (F7) 1/1 PvZ gate (F8) To do :Build Gateway (F9)");
    });
    game.Key(AtSecond(72), kF9);
    Probe(AtSecond(73), [this] {
        EXPECT_EQ(TodoLine(), "PvZ (F7) 1/1 PvZ gate (F8) ");
        ASSERT_NE(world.link.Recording(), nullptr);
    });
    EndAtSecond(100);

    // The results: handed to the charts (the main window shows them) and written.
    ASSERT_EQ(world.pages.charted.size(), 1u);
    EXPECT_EQ(world.link.Recording(), nullptr);
    const std::vector<std::string> files = ResultsFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_TRUE(std::regex_match(files[0], std::regex(R"(Demo-\d{6}-\d{4}\.res)"))) << files[0];

    GameResults back;
    ASSERT_EQ(back.Load(DataFolder("results", false) + files[0]), 0);
    ASSERT_EQ(back.buildOrders.size(), 2u);
    const BuildOrder& played = back.buildOrders[0];
    EXPECT_EQ(played.title, "PLAYERBO");
    EXPECT_EQ(played.playerRace, Race::Protoss);
    EXPECT_EQ(played.opponentRace, Race::Zerg);
    ASSERT_EQ(played.goals.size(), 1u);
    EXPECT_EQ(played.goals[0].text, "Build Gateway");
    EXPECT_EQ(played.goals[0].time, 72);
    EXPECT_EQ(played.goals[0].repeat, 12) << "the delay";
    EXPECT_EQ(back.buildOrders[1].title, "PvZ gate");
    EXPECT_EQ(back.buildOrders[1].goals.size(), 2u);
    EXPECT_EQ(back.player, "Demo");
    EXPECT_EQ(back.trfile, "gate.trn");
    EXPECT_EQ(FileContent(DataFolder("results", false) + files[0]).find("PLAYERBO") != std::string::npos, true);

    // Its replay is looked for, in the game's replay folder, with what tells
    // it from another game's; the game's start had ended an earlier watch.
    ASSERT_EQ(world.pages.replayWatches.size(), 1u);
    const review::ReplayWatchRequest& watch = world.pages.replayWatches[0];
    EXPECT_EQ(watch.folder, std::string("C:\\Games\\BW\\maps") + kPathSeparator + "replays");
    EXPECT_EQ(world.pages.gameReplayFolder, watch.folder) << "the Coaching page shows it as the folder in use";
    EXPECT_EQ(watch.resultsPath, DataFolder("results", false) + files[0]);
    EXPECT_EQ(watch.game.player, "Demo");
    EXPECT_EQ(watch.game.race, Race::Protoss);
    EXPECT_NEAR(static_cast<double>(watch.game.frames), 100 * 24, 24);
    EXPECT_GT(watch.game.startTime, 0);
    EXPECT_EQ(world.pages.replayWatchesEnded, 1);
}

TEST_F(CoachedGame, TheReplayIsLookedForInTheFolderThePlayerChose) {
    Load({{"gate.trn", kGatewayFile}});
    world.pages.replayFolder = "D:\\My replays";
    game.Key(AtSecond(70), kF9);
    EndAtSecond(90);
    ASSERT_EQ(world.pages.replayWatches.size(), 1u);
    EXPECT_EQ(world.pages.replayWatches[0].folder, "D:\\My replays");
}

TEST_F(CoachedGame, ConfirmationsAreKeptWhenTheMatchupEndsWithoutABuildOrder) {
    Load({{"gate.trn", kGatewayFile}});
    game.Key(AtSecond(70), kF9);
    game.Key(AtSecond(80), kF7);  // PvT: the file has no build order for it
    EndAtSecond(100);
    ASSERT_EQ(world.pages.charted.size(), 1u);
    const std::vector<std::string> files = ResultsFiles();
    ASSERT_EQ(files.size(), 1u);
    GameResults back;
    ASSERT_EQ(back.Load(DataFolder("results", false) + files[0]), 0);
    ASSERT_EQ(back.buildOrders.size(), 2u);
    ASSERT_EQ(back.buildOrders[0].goals.size(), 1u);
    EXPECT_EQ(back.buildOrders[0].goals[0].time, 70);
    EXPECT_EQ(back.buildOrders[0].opponentRace, Race::Terran);
    EXPECT_TRUE(back.buildOrders[1].goals.empty()) << "an empty planned build order";
}

// Without a confirmation nothing is written at the game's end, and the page
// shown stays: the results are held back until the game's replay is found,
// then written with an empty player's build order that reads back, the
// replay beside them. A game whose replay is never found leaves no file.
TEST_F(CoachedGame, WithoutAConfirmationTheResultsWaitForTheReplay) {
    Load({{"gate.trn", kGatewayFile}});
    EndAtSecond(100);
    EXPECT_EQ(game.ChatLine(0), "Tempora: Build Gateway");
    EXPECT_TRUE(world.pages.charted.empty()) << "nothing for the charts: the page shown stays";
    EXPECT_TRUE(ResultsFiles().empty());

    ASSERT_EQ(world.pages.replayWatches.size(), 1u);
    const review::ReplayWatchRequest& watch = world.pages.replayWatches[0];
    ASSERT_NE(watch.held, nullptr);
    EXPECT_EQ(watch.game.player, "Demo");
    EXPECT_EQ(watch.game.race, Race::Protoss);
    EXPECT_NEAR(static_cast<double>(watch.game.frames), 100 * 24, 24);
    EXPECT_TRUE(std::regex_match(watch.resultsPath, std::regex(R"(.*Demo-\d{6}-\d{4}\.res)"))) << watch.resultsPath;

    const std::string replay = folder.Write("maps/replays/LastReplay.rep", "the game's replay");
    review::FoundReplay found = review::TakeFoundReplay(replay, watch);
    ASSERT_NE(found.newResults, nullptr) << "the results written are charted";
    EXPECT_EQ(found.kept, review::ReplayBeside(watch.resultsPath));
    EXPECT_EQ(found.log, (std::vector<std::string>{"Results written to " + watch.resultsPath,
                                                   "Replay kept as " + found.kept}));
    EXPECT_EQ(FileContent(found.kept), "the game's replay");
    EXPECT_TRUE(folder.Exists("maps/replays/LastReplay.rep")) << "the game's own file stays";

    GameResults back;
    ASSERT_EQ(back.Load(watch.resultsPath), 0);
    ASSERT_EQ(back.buildOrders.size(), 2u);
    EXPECT_EQ(back.buildOrders[0].title, "PLAYERBO");
    EXPECT_TRUE(back.buildOrders[0].goals.empty());
    EXPECT_EQ(back.buildOrders[0].playerRace, Race::Protoss);
    EXPECT_EQ(back.buildOrders[0].opponentRace, Race::Zerg);
    EXPECT_EQ(back.buildOrders[1].title, "PvZ gate");
    EXPECT_EQ(back.buildOrders[1].goals.size(), 2u);
    EXPECT_EQ(back.player, "Demo");
    EXPECT_EQ(back.trfile, "gate.trn");
}

// Results held back that cannot be written leave the replay where it is.
TEST_F(CoachedGame, HeldResultsThatCannotBeWrittenKeepNoReplay) {
    Load({{"gate.trn", kGatewayFile}});
    EndAtSecond(100);
    ASSERT_EQ(world.pages.replayWatches.size(), 1u);
    folder.Write("results", "a file where the results folder should be");
    const std::string replay = folder.Write("maps/replays/LastReplay.rep", "the game's replay");
    const review::FoundReplay found = review::TakeFoundReplay(replay, world.pages.replayWatches[0]);
    EXPECT_EQ(found.newResults, nullptr);
    EXPECT_EQ(found.kept, "");
    EXPECT_EQ(found.log, (std::vector<std::string>{"The results of the game cannot be written to " +
                                                   world.pages.replayWatches[0].resultsPath +
                                                   ": the game is not reviewed"}));
}

// A game that was not coached (coaching paused) is not looked for.
TEST_F(CoachedGame, AGamePausedWithoutConfirmationsIsNotLookedFor) {
    Load({{"gate.trn", kGatewayFile}});
    game.Key(AtSecond(20), kPause);
    EndAtSecond(100);
    EXPECT_TRUE(world.pages.replayWatches.empty());
    EXPECT_TRUE(ResultsFiles().empty());
}

// The goal announced at 55 s is still on the to-do list when the game ends.
// F7, F8 and F9 after the end (and before the next game starts) leave the
// list, the matchup and the build order alone, and when the game closes no
// results file is written for them.
TEST_F(CoachedGame, TheBuildOrderKeysDoNothingBetweenGames) {
    Load({{"gate.trn", kGatewayFile + std::string("[PvZ second]\r\nmatchup=PvZ\r\nat=01:00,Build Pylon\r\n")}});
    game.At(AtSecond(100), [this] { game.ChangeEndWatch(); });
    for (int key : {kF9, kF8, kF7}) game.Key(AtSecond(103), key);
    Probe(AtSecond(104), [this] {
        EXPECT_EQ(CoachingEngine::StatusLine(world.pages.library),
                  "PvZ (F7) 1/2 PvZ gate (F8) To do :Build Gateway (F9)");
    });
    game.At(AtSecond(106), [this] { game.EndProcess(); });
    world.StopAt(AtSecond(110));
    const std::size_t linesBefore = world.log.lines.size();
    world.Run();
    EXPECT_TRUE(world.AllProbesRan());
    EXPECT_EQ(world.link.Recording(), nullptr);
    EXPECT_TRUE(world.pages.charted.empty());
    EXPECT_TRUE(ResultsFiles().empty());
    const std::vector<std::string> logged(world.log.lines.begin() + linesBefore, world.log.lines.end());
    EXPECT_EQ(logged, (std::vector<std::string>{"Waiting for game...", "Game started (Multiplayer)", "Game finished",
                                                "Waiting for game...", "BW Closed", "Please start BW", "BW Closed"}));
}

// An imported build order's long name gives way to the goals: the line fits
// the to-do area (the simulated font is 5 pixels a character, the area 330
// wide) with the whole to-do list and its key, the label cut in its middle
// only while the list needs the room.
TEST_F(CoachedGame, ALongBuildOrderNameGivesWayToTheToDoList) {
    Load({{"imported.trn", "[main]\r\ntitle=Imported\r\n[LC_Tyson PvZ 8 Pylon, 9 Gateway]\r\nmatchup=PvZ\r\n"
                           "at=01:00,Build Gateway @9[51],78\r\nat=01:30,Build Pylon @12[26],75\r\n"}});
    const int width = InGameText::kTodoArea.right - InGameText::kTodoArea.left;
    struct Seen { std::uint32_t second; const char* line; } seen[] = {
        {30, "PvZ (F7) 1/1 LC_Tyson PvZ 8 Pylon, 9 Gateway (F8) "},
        {70, "PvZ (F7) 1/1 LC_Tyso\x85, 9 Gateway (F8) To do :Build Gateway @9 (F9)"},
        {80, "PvZ (F7) 1/1 LC_Tyson PvZ 8 Pylon, 9 Gateway (F8) "},  // confirmed: the label has room again
    };
    for (const Seen& s : seen) {
        Probe(AtSecond(s.second), [this, s, width] {
            EXPECT_EQ(TodoLine(), s.line) << s.second;
            EXPECT_LE(world.desktop.MeasureWidth(TodoLine().c_str()), width) << s.second;
        });
    }
    game.Key(AtSecond(75), kF9);
    EndAtSecond(100);
}

TEST_F(CoachedGame, F9DoesNothingWhenConfirmationsAreNotAwaited) {
    world.pages.waitForF9 = false;
    Load({{"gate.trn", kGatewayFile}});
    game.Key(AtSecond(72), kF9);
    Probe(AtSecond(73), [this] { EXPECT_EQ(TodoLine(), "PvZ (F7) 1/1 PvZ gate (F8) "); });
    EndAtSecond(100);
    EXPECT_TRUE(world.pages.charted.empty());
    EXPECT_TRUE(ResultsFiles().empty());
}

TEST_F(CoachedGame, TheCoachingKeysSwitchBuildOrderMatchupAndFile) {
    const std::string source = TEMPORA_SOURCE_DIR "/training/";
    Load({{"protoss.trn", FileContent(source + "protoss.trn")}, {"zerg.trn", FileContent(source + "zerg.trn")}});
    world.pages.library.WriteConfig();

    Probe(AtSecond(10), [this] { EXPECT_EQ(TodoLine().rfind("PvZ (F7) 1/2 PvZ two gates (F8) ", 0), 0u) << TodoLine(); });
    game.Key(AtSecond(20), kF8);
    Probe(AtSecond(21), [this] { EXPECT_EQ(TodoLine().rfind("PvZ (F7) 2/2 PvZ forge expand (F8) ", 0), 0u) << TodoLine(); });
    game.Key(AtSecond(30), kF7);
    Probe(AtSecond(31), [this] { EXPECT_EQ(TodoLine().rfind("PvT (F7) 1/1 PvT one gate core (F8) ", 0), 0u) << TodoLine(); });
    game.Key(AtSecond(40), kF6);
    Probe(AtSecond(41), [this] {
        EXPECT_EQ(world.pages.shownRows, std::vector<int>{1}) << "the Coaching page follows";
        EXPECT_EQ(world.pages.library.currentFile, 1);
    });
    game.Key(AtSecond(50), kPause);
    Probe(AtSecond(51), [this] {
        EXPECT_TRUE(world.link.CoachingOff());
        const std::size_t drawn = world.desktop.TextsAt(InGameText::kTodoArea).size();
        const std::uint8_t chatIndex = game.ChatIndex();
        Probe(AtSecond(200), [this, drawn, chatIndex] {
            EXPECT_EQ(world.desktop.TextsAt(InGameText::kTodoArea).size(), drawn) << "no to-do line after Pause";
            EXPECT_EQ(game.ChatIndex(), chatIndex) << "no announcement after Pause";
        });
    });
    EndAtSecond(300);
    EXPECT_EQ(game.ChatLine(0), "Tempora: Build Pylon @8") << "the first goal, at 00:18, came at 00:13";
}

// The training file in use has one record, the library's. The row the user
// clicks is the file the game coaches (the start only chooses the matchup);
// F6 moves it on once, and the Coaching page shows it: its list reports the
// row the page selected as it reports a click, and that report leaves the
// library alone, as it must, or the file would move again or be chosen anew.
TEST_F(CoachedGame, TheFileClickedIsCoachedAndF6MovesItOnceWhileThePageShowsIt) {
    auto file = [](const char* name) {
        return std::string("[main]\r\ntitle=") + name + "\r\n[PvZ " + name + "]\r\nmatchup=PvZ\r\nat=05:00,Build Pylon\r\n";
    };
    Load({{"a.trn", file("a")}, {"b.trn", file("b")}, {"c.trn", file("c")}});
    world.pages.library.WriteConfig();
    world.pages.ClickRow(1);
    ASSERT_EQ(world.pages.library.currentFile, 1);

    Probe(AtSecond(10), [this] {
        EXPECT_EQ(TodoLine(), "PvZ (F7) 1/1 PvZ b (F8) ") << "the game coaches the file clicked";
        EXPECT_EQ(world.pages.library.currentFile, 1);
    });
    game.Key(AtSecond(20), kF6);
    Probe(AtSecond(21), [this] {
        EXPECT_EQ(world.pages.library.currentFile, 2) << "one step on";
        EXPECT_EQ(world.pages.shownRows, std::vector<int>{2}) << "the page told once";
        EXPECT_EQ(world.pages.selectedRow, 2) << "its list shows the file in use";
        EXPECT_EQ(world.pages.rowReportsThatMovedTheFile, 1) << "only the user's click moved the file";
        EXPECT_EQ(TodoLine(), "PvZ (F7) 1/1 PvZ c (F8) ");
    });
    EndAtSecond(100);
}

// Each game starts afresh: a chat line left open and Pause in one game are
// not carried into the next, which is coached again and counts the letters.
TEST_F(CoachedGame, NothingOfOneGameIsCarriedIntoTheNext) {
    Load({{"gate.trn", kGatewayFile}});
    game.Key(AtSecond(10), kEnter);  // a chat line opened and never sent
    game.Key(AtSecond(20), kPause);
    Probe(AtSecond(30), [this] { EXPECT_TRUE(world.link.CoachingOff()); });
    game.At(AtSecond(100), [this] { game.ChangeEndWatch(); });
    game.LeaveGame(AtSecond(101));

    constexpr std::uint32_t kSecondGame = 200000;
    game.BeginGame(kSecondGame, {});
    Probe(kSecondGame + 30000, [this] { EXPECT_FALSE(world.link.CoachingOff()) << "coached again"; });
    game.Key(kSecondGame + 90000, 'A');
    Probe(kSecondGame + 90000, [this] { EXPECT_EQ(world.link.Apm().ActionTotal(), 1u) << "no chat line open"; });
    game.At(kSecondGame + 100000, [this] { game.ChangeEndWatch(); });
    world.StopAt(kSecondGame + 103000);
    world.Run();
    EXPECT_TRUE(world.AllProbesRan());
    EXPECT_EQ(game.ChatLine(0), "Tempora: Build Gateway") << "announced in the second game only";
    EXPECT_EQ(game.ChatLine(1), "");
}

TEST_F(CoachedGame, BeforeTheGameTheHeaderShowsTheFileAndTheMatchupFollowsThePlayersRace) {
    folder.Write("training/gate.trn", kGatewayFile);
    world.pages.library.LoadFolder(".");
    world.pages.library.SelectFile(0);
    game.HoldFrames(90000);
    game.SetLocalName("Demo");
    game.SetPlayer(0, "Demo", 6);  // no race chosen yet: left alone
    Probe(500, [this] { EXPECT_EQ(world.pages.library.matchup.player, Race::Any); });
    game.At(600, [this] { game.SetPlayer(0, "Demo", 0); });
    Probe(1000, [this] {
        EXPECT_EQ(world.pages.library.matchup.player, Race::Zerg);
        EXPECT_EQ(world.desktop.TextsAt(InGameText::kHeaderArea).back(),
                  "Tempora ON - Training file: Gateway drill (F6) Zv* (F7)");
    });
    world.StopAt(2000);
    world.Run();
    EXPECT_TRUE(world.AllProbesRan());
}

TEST_F(CoachedGame, WithCoachingDisabledTheCoachingKeysAreIgnored) {
    world.pages.coachingEnabled = false;
    Load({{"gate.trn", kGatewayFile}});
    for (int key : {kF6, kF7, kF8, kF9, kPause}) game.Key(AtSecond(70), key);
    EndAtSecond(100);
    EXPECT_EQ(game.ChatLine(0), "");
    EXPECT_FALSE(world.link.CoachingOff());
    EXPECT_TRUE(world.desktop.TextsAt(InGameText::kTodoArea).empty());
    EXPECT_EQ(world.pages.library.matchup.opponent, Race::Any) << "the library was not touched";
}

// A slow player: every supply comes later than the build order plans, so each
// supply goal is announced when the supply reaches it (one before), the clock
// goal at its time, and the supply the player never reaches at its time plus
// the grace. The next goals are on the screen under the to-do line, and the
// results keep the planned times and record the delays.
TEST_F(CoachedGame, ASlowPlayerGetsEachSupplyGoalAtItsSupply) {
    world.pages.paceBySupply = true;
    world.pages.supplyAhead = 1;
    world.pages.showNextGoals = true;
    Load({{"supply.trn", "[main]\r\ntitle=By supply\r\n[PvZ by supply]\r\nmatchup=PvZ\r\n"
                         "at=00:18,Build Pylon @8[26],75\r\n"
                         "at=00:50,Build Gateway @10[51],78\r\n"
                         "at=01:05,Build Gateway @12[51],78\r\n"
                         "at=02:00,Build Assimilator[34],76\r\n"
                         "at=02:30,Build Nexus @20[102],73\r\n"}});
    const std::pair<std::uint32_t, int> supplies[] = {{0, 4}, {15, 5}, {25, 6}, {40, 7}, {55, 8}, {70, 9}, {90, 11}, {110, 12}};
    for (const auto& [second, used] : supplies) game.At(AtSecond(second), [this, used = used] { game.SetSupply(used, 17); });

    struct Announcement { std::uint32_t second; const char* text; } announcements[] = {
        {40, "Tempora: Build Pylon @8"},       // supply 7; the clock would have said it at 13
        {70, "Tempora: Build Gateway @10"},    // supply 9
        {90, "Tempora: Build Gateway @12"},    // supply 11
        {115, "Tempora: Build Assimilator"},   // no supply: five seconds ahead of 02:00
        {180, "Tempora: Build Nexus @20"},     // never at 19: 02:30 plus the grace
    };
    for (int i = 0; i < 5; ++i) {
        const Announcement& a = announcements[i];
        Probe(AtSecond(a.second) - 500, [this, i, a] { EXPECT_EQ(game.ChatLine(i), "") << "not before " << a.text; });
        Probe(AtSecond(a.second + 1) + 500, [this, i, a] { EXPECT_EQ(game.ChatLine(i), a.text); });
        game.Key(AtSecond(a.second + 5), kF9);
    }
    auto nextGoals = [this] {
        const std::vector<std::string> lines = world.desktop.TextsAt(InGameText::kNextGoalsArea);
        return lines.empty() ? std::string() : lines.back();
    };
    Probe(AtSecond(30), [nextGoals] { EXPECT_EQ(nextGoals(), "Next: Build Pylon @8 \xB7 Build Gateway @10"); });
    Probe(AtSecond(100), [nextGoals] { EXPECT_EQ(nextGoals(), "Next: Build Assimilator 02:00 \xB7 Build Nexus @20"); });
    EndAtSecond(200);

    ASSERT_EQ(world.pages.charted.size(), 1u);
    const GameResults& results = *world.pages.charted[0];
    ASSERT_EQ(results.buildOrders.size(), 2u);
    struct Recorded { const char* text; int time, delay; } recorded[] = {
        {"Build Pylon @8", 45, 27},
        {"Build Gateway @10", 75, 25},
        {"Build Gateway @12", 95, 30},
        {"Build Assimilator", 120, 0},
        {"Build Nexus @20", 185, 35},
    };
    const std::vector<Goal>& played = results.buildOrders[0].goals;
    ASSERT_EQ(played.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(played[i].text, recorded[i].text);
        EXPECT_EQ(played[i].time, recorded[i].time) << recorded[i].text;
        EXPECT_EQ(played[i].repeat, recorded[i].delay) << recorded[i].text;
    }
    const std::vector<Goal>& planned = results.buildOrders[1].goals;
    ASSERT_EQ(planned.size(), 5u);
    EXPECT_EQ(planned[0].time, 18) << "the planned build order keeps its times";
    EXPECT_EQ(planned[4].time, 150);
}
