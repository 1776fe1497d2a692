#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "coaching/TrainingFile.h"
#include "fakes/SharedReplays.h"
#include "replay/GameText.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::replay {
namespace {

using testing::CommandBytes;

constexpr uint16_t kProbe = 64, kPylon = 156, kSpawningPool = 142, kSupplyDepot = 109;

TEST(GameTextTest, TextsOfTheGameInTheProgramsCodePage) {
    struct Case {
        const char* in;
        const char* codePage;
        const char* trainingFile;
        const char* fileName;
    };
    const Case cases[] = {
        {"Fighting Spirit", "Fighting Spirit", "Fighting Spirit", "Fighting Spirit"},
        // The game's colour codes go, line breaks and tabs become blanks.
        {"\x07" "E\x06" "clipse \x05" "1.3", "Eclipse 1.3", "Eclipse 1.3", "Eclipse 1.3"},
        {"two\r\nlines\there", "two  lines here", "two  lines here", "two  lines here"},
        // What Windows-1252 holds is converted; what it cannot show is one
        // "?" a character, and so is a byte that is no UTF-8.
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xE9 \x80", "Caf\xE9 \x80", "Caf\xE9 \x80"},
        {"\xED\x88\xAC\xED\x98\xBC 1.3", "?? 1.3", "?? 1.3", "__ 1.3"},
        {"bad \xFF\xC3 end", "bad ?? end", "bad ?? end", "bad __ end"},
        // Brackets and commas would end a section name or split a goal.
        {"BBBuuuUU[kS]", "BBBuuuUU[kS]", "BBBuuuUU(kS)", "BBBuuuUU(kS)"},
        {"a,b", "a,b", "a;b", "a;b"},
        // A file name holds none of \ / : * ? " < > | and ends in no dot.
        {"a/b\\c:d*e\"f<g>h|i.. ", "a/b\\c:d*e\"f<g>h|i.. ", "a/b\\c:d*e\"f<g>h|i.. ", "a_b_c_d_e_f_g_h_i"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.in);
        EXPECT_EQ(ToProgramCodePage(test.in), test.codePage);
        EXPECT_EQ(ForTrainingFile(test.in), test.trainingFile);
        EXPECT_EQ(ForFileName(test.in), test.fileName);
    }
}

Replay ReadBack(const testing::ReplayContent& content) {
    const testing::Bytes file = testing::WriteReplay(content);
    Replay replay;
    std::string error;
    EXPECT_TRUE(ReadReplay(file.data(), file.size(), true, replay, error)) << error;
    return replay;
}

// A game of "BBBuuuUU[kS]" (Protoss, Pylon at 0:29) against a Zerg whose
// name holds an accent, a colour code, a comma and a line break (Pool at 0:37).
testing::ReplayContent TwoPlayerGame() {
    testing::ReplayContent content;
    content.frames = 25778;
    content.map = "\x07" "E\x06" "clipse \x05" "1.3";
    content.players = {{0, 0, 2, 2, 1, "BBBuuuUU[kS]"}, {1, 1, 2, 0, 2, "Z\xC3\xA9\x03rg,\nX"}};
    content.commands = CommandBytes().At(8).Train(0, kProbe).At(700).Build(0, 0x1F, 20, 30, kPylon)
                           .At(900).Build(1, 0x19, 40, 40, kSpawningPool).bytes();
    return content;
}

TEST(ImportedTrainingTest, TheFileReadsBackAsWritten) {
    const Replay replay = ReadBack(TwoPlayerGame());
    const ImportedGame game = ImportReplay(replay, "game.rep", {0, 1}, kDefaultUntilFrames);
    const std::string text = ImportedTrainingText({game}, ImportOptions{});

    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText(text, line), kReadOk) << text;
    EXPECT_EQ(file.title, "BBBuuuUU(kS) PvZ & Z\xE9rg; X ZvP 4/5 Pool") << "the build orders' names";
    EXPECT_EQ(file.author, "BBBuuuUU[kS], Z\xE9rg, X");
    EXPECT_EQ(file.description, "From the replay game.rep, 18:02");
    EXPECT_EQ(file.date, "14/11/2023");
    ASSERT_EQ(file.buildOrders.size(), 2u);

    const BuildOrder& protoss = file.buildOrders[0];
    // A supply building alone names no opening.
    EXPECT_EQ(protoss.title, "BBBuuuUU(kS) PvZ");
    EXPECT_EQ(MatchupLabel(protoss.GetMatchup()), "PvZ");
    ASSERT_EQ(protoss.goals.size(), 1u);  // the Probe only with --workers
    EXPECT_EQ(protoss.goals[0].text.str(), "Build Pylon @5");
    EXPECT_EQ(protoss.goals[0].time, 29);
    EXPECT_EQ(protoss.goals[0].duration, 26);
    EXPECT_EQ(protoss.goals[0].kind, GoalKind::Structure);
    EXPECT_NE(text.find("at=00:29,Build Pylon @5[26],75\r\n"), std::string::npos) << text;

    const BuildOrder& zerg = file.buildOrders[1];
    EXPECT_EQ(zerg.title, "Z\xE9rg; X ZvP 4/5 Pool");
    ASSERT_EQ(zerg.goals.size(), 1u);
    EXPECT_EQ(zerg.goals[0].text.str(), "Build Spawning Pool @4");
    EXPECT_EQ(zerg.goals[0].time, 37);
}

TEST(ImportedTrainingTest, WorkersOnlyWhenAskedFor) {
    const Replay replay = ReadBack(TwoPlayerGame());
    const ImportedGame game = ImportReplay(replay, "game.rep", {0}, kDefaultUntilFrames);
    const BuildOrder order = ImportedBuildOrder(game, game.imported[0], ImportOptions{true});
    ASSERT_EQ(order.goals.size(), 2u);
    EXPECT_EQ(order.goals[0].text.str(), "Train Probe @4");
    EXPECT_EQ(order.goals[0].kind, GoalKind::Unit);
    EXPECT_EQ(order.goals[1].text.str(), "Build Pylon @5");
}

// Several replays: a section per imported player, replay after replay; the
// opponents of a player of several races make "*" of the matchup.
TEST(ImportedTrainingTest, SeveralReplaysIntoOneFile) {
    testing::ReplayContent threePlayers;
    threePlayers.players = {{0, 0, 2, 1, 1, "Tee"}, {1, 1, 2, 0, 2, "Zed"}, {2, 2, 2, 2, 2, "Pea"}};
    threePlayers.commands = CommandBytes().At(1300).Build(0, 0x1E, 20, 20, kSupplyDepot)
                                .At(1400).Build(1, 0x19, 40, 40, kSpawningPool).At(1420).Build(2, 0x1F, 9, 9, kPylon)
                                .bytes();
    const ImportedGame first = ImportReplay(ReadBack(TwoPlayerGame()), "first.rep", {1}, kDefaultUntilFrames);
    const ImportedGame second = ImportReplay(ReadBack(threePlayers), "second.rep", {0}, kDefaultUntilFrames);
    const std::string text = ImportedTrainingText({first, second}, ImportOptions{});

    TrainingFile file(false, FileKind::Training);
    int line = 0;
    ASSERT_EQ(file.ReadText(text, line), kReadOk) << text;
    EXPECT_EQ(file.title, "Z\xE9rg; X ZvP 4/5 Pool & Tee Tv*");
    EXPECT_EQ(file.description, "From the replay first.rep, 18:02; second.rep, 00:59");
    EXPECT_EQ(file.author, "Z\xE9rg, X, Tee");
    ASSERT_EQ(file.buildOrders.size(), 2u);
    EXPECT_EQ(file.buildOrders[0].title, "Z\xE9rg; X ZvP 4/5 Pool");
    EXPECT_EQ(file.buildOrders[1].title, "Tee Tv*");
    EXPECT_EQ(file.buildOrders[1].goals.at(0).text.str(), "Build Supply Depot @4");
}

// Every file an import writes reads back whole, with the goals it was
// written with: the shared replays alone and together under long file names,
// a 4v4 of long player names, the small generated games. A line the reader
// would cut into pieces reads as an unknown key.
TEST(ImportedTrainingTest, EveryImportReadsBackWithItsGoals) {
    std::vector<std::vector<ImportedGame>> files;
    const std::string longName(60, 'n');
    std::vector<ImportedGame> allShared;
    const char* const shared[] = {"classic-tvz-2008.rep", "classic-pvt-cp949-2010.rep", "r118-zvt-6pool-2017.rep",
                                  "r121-zvp-2023.rep", "r121-zvt-rawchunk-2025.rep"};
    for (const char* name : shared) {
        if (!PathExists(SharedReplays())) break;  // CI without the real replays: the generated ones only
        const std::string content = SharedReplaySample(name);
        Replay replay;
        std::string error;
        ASSERT_TRUE(
            ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay, error))
            << name << ": " << error;
        std::vector<uint8_t> ids;
        for (const Player& player : PlayersWhoPlayed(replay)) ids.push_back(player.id);
        files.push_back({ImportReplay(replay, name, ids, kDefaultUntilFrames)});
        allShared.push_back(ImportReplay(replay, longName + " " + name, ids, kDefaultUntilFrames));
    }
    if (!allShared.empty()) files.push_back(allShared);

    testing::ReplayContent fourOnFour;
    fourOnFour.players.clear();
    for (uint8_t i = 0; i < 8; ++i) {
        const uint8_t race = i % 3;
        fourOnFour.players.push_back({i, i, 2, race, static_cast<uint8_t>(1 + i / 4),
                                      std::string(23, static_cast<char>('A' + i)) + "x"});
    }
    CommandBytes orders;
    const uint16_t firstStructure[] = {kSpawningPool, kSupplyDepot, kPylon};  // by race
    for (uint8_t i = 0; i < 8; ++i) orders.At(800 + i).Build(i, 0x1E, 10 * i, 10, firstStructure[i % 3]);
    fourOnFour.commands = orders.bytes();
    files.push_back({ImportReplay(ReadBack(fourOnFour), "four on four.rep", {0, 1, 2, 3, 4, 5, 6, 7},
                                  kDefaultUntilFrames)});
    files.push_back({ImportReplay(ReadBack(TwoPlayerGame()), "game.rep", {0, 1}, kDefaultUntilFrames)});
    // A file name longer than a line: the section's description is cut as the file's is.
    files.push_back(
        {ImportReplay(ReadBack(TwoPlayerGame()), std::string(300, 'r') + ".rep", {0, 1}, kDefaultUntilFrames)});

    for (const std::vector<ImportedGame>& games : files) {
        SCOPED_TRACE(games.front().fileName);
        const std::string text = ImportedTrainingText(games, ImportOptions{});
        TrainingFile file(false, FileKind::Training);
        int line = 0;
        const int code = file.ReadText(text, line);
        EXPECT_EQ(code, kReadOk) << "line " << line;
        if (code != kReadOk) continue;
        size_t section = 0;
        for (const ImportedGame& game : games) {
            for (const auto& imported : game.imported) {
                ASSERT_LT(section, file.buildOrders.size());
                const BuildOrder written = ImportedBuildOrder(game, imported, ImportOptions{});
                const BuildOrder& read = file.buildOrders[section++];
                ASSERT_EQ(read.goals.size(), written.goals.size());
                for (size_t i = 0; i < read.goals.size(); ++i) {
                    EXPECT_EQ(read.goals[i].text.str(), written.goals[i].text.str());
                    EXPECT_EQ(read.goals[i].time, written.goals[i].time);
                    EXPECT_EQ(read.goals[i].duration, written.goals[i].duration);
                }
            }
        }
        EXPECT_EQ(section, file.buildOrders.size());
    }
}

// The extractor trick is one goal at the gas building's supply, with its sound.
TEST(ImportedTrainingTest, TheExtractorTrickIsAGoal) {
    testing::ReplayContent content;
    content.frames = 5000;
    content.players = {{0, 0, 2, 0, 1, "Zed"}, {1, 1, 2, 1, 2, "Tee"}};
    CommandBytes orders;
    for (uint32_t frame : {10u, 300u, 500u, 700u, 900u}) orders.At(frame).UnitMorph(0, 41);
    orders.At(1500).Select(0, {41}, true).Build(0, 0x19, 60, 60, 149).At(1520).Select(0, {42}, true)
        .UnitMorph(0, 41).At(1560).Select(0, {41}, true).Add(0, 0x19);
    content.commands = orders.bytes();
    const ImportedGame game = ImportReplay(ReadBack(content), "trick.rep", {0}, kDefaultUntilFrames);
    const BuildOrder order = ImportedBuildOrder(game, game.imported[0], ImportOptions{});
    ASSERT_EQ(order.goals.size(), 1u);
    EXPECT_EQ(order.goals[0].text.str(), "Extractor trick @9");
    EXPECT_EQ(order.goals[0].time, 63);
    EXPECT_EQ(order.goals[0].sound.str(), "142");
}

TEST(ImportedTrainingTest, DatesAndFileNames) {
    EXPECT_EQ(GameDate(0), "01/01/1970");
    EXPECT_EQ(GameDate(951782400), "29/02/2000");
    EXPECT_EQ(GameDate(1700000000), "14/11/2023");
    const Replay replay = ReadBack(TwoPlayerGame());
    // One player: the build order's name; several: their names. The date sorts.
    EXPECT_EQ(ImportFileName(ImportReplay(replay, "game.rep", {0}, kDefaultUntilFrames)),
              "BBBuuuUU(kS) - PvZ - 2023-11-14.trn");
    EXPECT_EQ(ImportFileName(ImportReplay(replay, "game.rep", {1}, kDefaultUntilFrames)),
              "Z\xE9rg; X - ZvP 4_5 Pool - 2023-11-14.trn");
    EXPECT_EQ(ImportFileName(ImportReplay(replay, "game.rep", {0, 1}, kDefaultUntilFrames)),
              "BBBuuuUU(kS) & Z\xE9rg; X - 2023-11-14.trn");
}

}  // namespace
}  // namespace tempora::replay
