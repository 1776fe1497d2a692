#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "base/FileSystem.h"
#include "fakes/SharedReplays.h"
#include "replay/ImportRequest.h"
#include "replay/PlayerOrders.h"
#include "replay/RefusalMeasure.h"
#include "replay/ReplayImport.h"
#include "replay/ReplayReader.h"

namespace tempora::replay {
namespace {

// The openings of the real replays beside the checkout, as their README lists
// them: the structures each player really built, in order, with the time they
// were ordered.
struct RealOpening {
    const char* file;
    const char* player;
    std::vector<std::string> structures;  // "Name M:SS", or "Name M:SS @supply" where the README says
};

std::string Clock(int frame) {
    const int seconds = static_cast<int>(frame / kFramesPerSecond);
    return std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
}

Replay ReadShared(const std::string& file) {
    std::string content;
    EXPECT_TRUE(ReadWholeFile(SharedReplays() + file, content));
    Replay replay;
    std::string error;
    EXPECT_TRUE(ReadReplay(reinterpret_cast<const uint8_t*>(content.data()), content.size(), true, replay, error))
        << error;
    return replay;
}

// The opening the model makes of one player of a real replay.
Opening OpeningOf(const char* file, const std::string& name, int untilFrame = kDefaultUntilFrames) {
    const Replay replay = ReadShared(file);
    for (const Player& player : replay.header.players) {
        if (player.name == name) {
            return ModelOpening(static_cast<GameRace>(player.race), OrdersOf(replay, player.id, untilFrame),
                                untilFrame);
        }
    }
    ADD_FAILURE() << name << " is not a player of " << file;
    return {};
}

TEST(RealOpeningsTest, TheModelKeepsTheStructuresEachPlayerReallyBuilt) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    const RealOpening openings[] = {
        {"classic-tvz-2008.rep", "MBC_Sea[Shield]",
         {"Supply Depot 0:56", "Barracks 1:26", "Supply Depot 2:14", "Command Center 2:59", "Supply Depot 3:12",
          "Refinery 3:27", "Academy 3:47"}},
        // Two morph orders in the same second, one colony to morph: one Sunken.
        {"classic-tvz-2008.rep", "CJ sAviOr",
         {"Hatchery 1:45", "Spawning Pool 2:03", "Hatchery 2:52", "Extractor 3:09", "Creep Colony 3:29",
          "Sunken Colony 3:48"}},
        {"classic-pvt-cp949-2010.rep", "Minus)Candy",
         {"Pylon 0:49", "Nexus 1:48", "Gateway 2:05", "Assimilator 2:17", "Cybernetics Core 2:48", "Gateway 2:56"}},
        {"classic-pvt-cp949-2010.rep", "Light[aLive]",
         {"Supply Depot 0:55", "Barracks 1:23", "Refinery 1:36", "Factory 2:25", "Supply Depot 2:31"}},
        // A "6 Pool": the supply the game showed when the pool was ordered.
        {"r118-zvt-6pool-2017.rep", "chobo85", {"Spawning Pool 0:50 @6", "Extractor 2:08", "Hatchery 3:38"}},
        // The Barracks ordered at one tile, then twice at the next: one.
        {"r118-zvt-6pool-2017.rep", "babee", {"Supply Depot 0:57", "Barracks 1:29", "Command Center 2:25"}},
        {"r121-zvp-2023.rep", "lllIlIlIIIl11",
         {"Spawning Pool 1:13", "Hatchery 1:57", "Extractor 2:46", "Hatchery 2:48", "Lair 3:52"}},
        {"r121-zvp-2023.rep", "LC_Tyson",
         {"Pylon 0:47", "Gateway 1:13", "Pylon 1:53", "Nexus 2:52", "Pylon 3:07", "Assimilator 3:15", "Forge 3:45"}},
        // The Evolution Chamber replaced by the Pool on its tile; Lair ordered twice.
        {"r121-zvt-rawchunk-2025.rep", "[z]home",
         {"Hatchery 1:38", "Spawning Pool 1:55", "Extractor 2:01", "Lair 2:54"}},
    };
    for (const RealOpening& expected : openings) {
        SCOPED_TRACE(std::string(expected.file) + ", " + expected.player);
        const Opening opening = OpeningOf(expected.file, expected.player);
        std::vector<std::string> structures;
        for (const OpeningStep& step : opening.steps) {
            if (step.kind != StepKind::Structure || structures.size() == expected.structures.size()) continue;
            const bool withSupply = expected.structures[structures.size()].find('@') != std::string::npos;
            structures.push_back(std::string(step.name) + " " + Clock(step.frame) +
                                 (withSupply ? " @" + std::to_string(step.supply) : ""));
        }
        EXPECT_EQ(structures, expected.structures);
    }
}

// Research at an add-on: the Spider Mines ordered at 3:44 at a Machine Shop
// finished at about 3:41.
TEST(RealOpeningsTest, ResearchAtAnAddOnIsKept) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    std::vector<std::string> research;
    for (const OpeningStep& step : OpeningOf("classic-pvt-cp949-2010.rep", "Light[aLive]").steps) {
        if (step.kind == StepKind::Research) research.push_back(std::string(step.name) + " " + Clock(step.frame));
    }
    ASSERT_FALSE(research.empty());
    EXPECT_EQ(research.front(), "Spider Mines 3:44");
}

// The player's clicks say which of them the game took: a research ordered
// once was paid whatever the model's gas (Leg Enhancements), one clicked on
// for seconds was taken where the clicks stop (Siege Mode: 8:13 to 8:18).
// Over all the players until 8:00, under 5 % of the researches the model
// keeps are followed by seconds of clicks of the same, and nothing is refused
// for want of gas while the model banks 800 minerals or more.
TEST(RealOpeningsTest, ResearchIsKeptWhereThePlayersClicksStop) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    constexpr int kNineMinutes = 12857, kEightMinutes = 11428;
    auto researchOf = [](const Opening& opening, const std::string& name) {
        for (const OpeningStep& step : opening.steps) {
            if (step.name == name) return Clock(step.frame);
        }
        return std::string("not kept");
    };
    EXPECT_EQ(researchOf(OpeningOf("r121-zvp-2023.rep", "LC_Tyson", kNineMinutes), "Leg Enhancements"), "6:47");
    EXPECT_EQ(researchOf(OpeningOf("r118-zvt-6pool-2017.rep", "babee", kNineMinutes), "Tank Siege Mode"), "8:18");

    int researches = 0, clickedAfter = 0, refusedForGasBanking = 0;
    for (const std::string& name : FilesWithExtension(SharedReplays(), ".rep")) {
        const Replay replay = ReadShared(name);
        for (const Player& player : replay.header.players) {
            if (player.race > 2) continue;
            const auto orders = OrdersOf(replay, player.id, kEightMinutes);
            const RefusalMeasure measure = MeasureRefusals(
                ModelOpening(static_cast<GameRace>(player.race), orders, kEightMinutes), orders, kEightMinutes);
            researches += measure.researches;
            clickedAfter += measure.clickedAfter;
            refusedForGasBanking += measure.RefusedForGasBanking(kBankedMinerals);
        }
    }
    EXPECT_EQ(refusedForGasBanking, 0);
    EXPECT_GT(researches, 20);
    EXPECT_LT(clickedAfter * 20, researches);
}

// The imports of the real replays are named as players say the openings: the
// player, the matchup and the opening the rules name (the library's names).
// The file and the [main] title say the same, so two imports of one game differ.
TEST(RealOpeningsTest, ImportsAreNamedAsPlayersSayTheOpenings) {
    if (!PathExists(SharedReplays())) GTEST_SKIP() << "no real replays: " << SharedReplays() << " is absent";
    const struct {
        const char* file;
        const char* player;
        const char* name;  // a pattern: the supplies the README does not give are any number
    } imports[] = {
        {"classic-tvz-2008.rep", "MBC_Sea[Shield]", R"(MBC_Sea\(Shield\) TvZ 1 Barracks expand)"},
        {"classic-tvz-2008.rep", "CJ sAviOr", R"(CJ sAviOr ZvT 12 Hatch)"},
        {"classic-pvt-cp949-2010.rep", "Minus)Candy", R"(Minus\)Candy PvT Nexus first)"},
        {"classic-pvt-cp949-2010.rep", "Light[aLive]", R"(Light\(aLive\) TvP Factory expand)"},
        {"r118-zvt-6pool-2017.rep", "chobo85", R"(chobo85 ZvT 6 Pool)"},
        {"r121-zvp-2023.rep", "lllIlIlIIIl11", R"(lllIlIlIIIl11 ZvP Overpool)"},
        {"r121-zvp-2023.rep", "LC_Tyson", R"(LC_Tyson PvZ Gate expand)"},
        {"r121-zvt-rawchunk-2025.rep", "[z]home", R"(\(z\)home ZvT 12 Hatch)"},
    };
    for (const auto& expected : imports) {
        SCOPED_TRACE(std::string(expected.file) + ", " + expected.player);
        ImportRequest request;
        std::string error;
        ASSERT_TRUE(request.Load(SharedReplays() + expected.file, error)) << error;
        int chosen = -1;
        for (size_t i = 0; i < request.Players().size(); ++i) {
            if (request.Players()[i].name == expected.player) chosen = static_cast<int>(i);
        }
        ASSERT_GE(chosen, 0);
        std::string text, fileName;
        ASSERT_TRUE(request.Write({chosen}, kDefaultUntilFrames, text, fileName, error)) << error;
        std::smatch title;
        ASSERT_TRUE(std::regex_search(text, title, std::regex("title=(.*)\r\n"))) << text;
        EXPECT_TRUE(std::regex_match(title[1].str(), std::regex(expected.name))) << title[1];
        EXPECT_NE(text.find("[" + title[1].str() + "]"), std::string::npos) << "the section: " << text;
    }

    // The 6 pool game, each player alone and both: the file names tell them apart.
    ImportRequest request;
    std::string error, text, fileName;
    ASSERT_TRUE(request.Load(SharedReplays() + "r118-zvt-6pool-2017.rep", error)) << error;
    ASSERT_EQ(request.Players().size(), 2u);
    ASSERT_EQ(request.Players()[1].name, "chobo85");
    ASSERT_TRUE(request.Write({1}, kDefaultUntilFrames, text, fileName, error));
    EXPECT_EQ(fileName, "chobo85 - ZvT 6 Pool - 2017-10-01.trn");
    ASSERT_TRUE(request.Write({0}, kDefaultUntilFrames, text, fileName, error));
    EXPECT_TRUE(std::regex_match(fileName, std::regex(R"(babee - TvZ 1 Barracks expand - 2017-10-01\.trn)"))) << fileName;
    ASSERT_TRUE(request.Write({0, 1}, kDefaultUntilFrames, text, fileName, error));
    EXPECT_EQ(fileName, "babee & chobo85 - 2017-10-01.trn");
    EXPECT_TRUE(std::regex_search(text, std::regex(R"(title=babee TvZ 1 Barracks expand & chobo85 ZvT 6 Pool\r\n)"))) << text;
}

}  // namespace
}  // namespace tempora::replay
