#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "replay/PlayerOrders.h"
#include "replay/ReplayReader.h"
#include "tests/replay/ReplayWriter.h"

namespace tempora::replay {
namespace {

using testing::CommandBytes;

// Unit, tech and upgrade ids of the game, as a replay writes them.
constexpr uint16_t kProbe = 64, kPylon = 156, kGateway = 160;
constexpr uint16_t kSupplyDepot = 109, kBarracks = 111, kFactory = 113, kMachineShop = 120,
                   kRefinery = 110;
constexpr uint16_t kDrone = 41, kZergling = 37, kOverlord = 42, kSpawningPool = 142, kExtractor = 149,
                   kEvolutionChamber = 139, kLair = 132, kCreepColony = 143, kSunkenColony = 146;
constexpr uint16_t kMarine = 0, kVulture = 2, kSCV = 7, kHydralisk = 38, kLurker = 103, kHydraliskDen = 135;
constexpr uint8_t kZergCarapace = 3, kCharonBoosters = 54;
constexpr uint8_t kSpiderMines = 3, kTankSiegeMode = 5, kLurkerAspect = 32;
constexpr uint8_t kCancelBuild = 0x18, kCancelMorph = 0x19;

// A Zerg at 9/9: five drones and no Overlord (a 9 Pool's start).
CommandBytes NineDrones() {
    return CommandBytes().At(10).UnitMorph(0, kDrone).At(300).UnitMorph(0, kDrone).At(500).UnitMorph(0, kDrone)
        .At(700).UnitMorph(0, kDrone).At(900).UnitMorph(0, kDrone);
}
const std::vector<std::string> kNineDroneSteps = {"0:00 @4 Drone", "0:12 @5 Drone", "0:21 @6 Drone", "0:29 @7 Drone",
                                                  "0:37 @8 Drone"};

std::vector<std::string> Plus(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

// One player's commands written into a small replay of the 1.21 form, read
// back and run through the model: the opening as "M:SS @supply Name" lines,
// and the dropped commands as "M:SS Name: reason".
struct Modelled {
    std::vector<std::string> steps;
    std::vector<std::string> dropped;
};

std::string Clock(int frame) {
    const int seconds = static_cast<int>(frame / kFramesPerSecond);
    return std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + std::to_string(seconds % 60);
}

Modelled Model(uint8_t race, const CommandBytes& commands) {
    testing::ReplayContent content;
    content.players = {{0, 0, 2, race, 1, "Alpha"}, {1, 1, 2, 1, 2, "Beta"}};
    content.commands = commands.bytes();
    content.frames = 20000;
    const testing::Bytes file = testing::WriteReplay(content);
    Replay replay;
    std::string error;
    EXPECT_TRUE(ReadReplay(file.data(), file.size(), true, replay, error)) << error;
    const Opening opening =
        ModelOpening(static_cast<GameRace>(race), OrdersOf(replay, 0, kDefaultUntilFrames), kDefaultUntilFrames);
    Modelled modelled;
    for (const OpeningStep& step : opening.steps) {
        std::string line = Clock(step.frame) + " @" + std::to_string(step.supply) + " " + step.name;
        if (step.level > 0) line += " " + std::to_string(step.level);
        modelled.steps.push_back(line);
    }
    for (const DroppedOrder& dropped : opening.dropped) {
        modelled.dropped.push_back(Clock(dropped.frame) + " " + dropped.what + ": " + dropped.reason);
    }
    return modelled;
}

struct ModelCase {
    const char* name;
    uint8_t race;
    CommandBytes commands;
    std::vector<std::string> steps;
    std::vector<std::string> dropped;
};

// Protoss 2, Terran 1, Zerg 0: the game's race numbers.
std::vector<ModelCase> Cases() {
    std::vector<ModelCase> cases;
    // 50 minerals at the start pay one Probe; the other four presses of the
    // key in the same second are refused.
    cases.push_back({"FiveTrainsWithMoneyForOne", 2,
                     CommandBytes().At(8).Train(0, kProbe).Train(0, kProbe).At(10).Train(0, kProbe)
                         .Train(0, kProbe).Train(0, kProbe),
                     {"0:00 @4 Probe"},
                     {"0:00 Probe: not enough money: 1 minerals and 0 gas, needs 50 and 0",
                      "0:00 Probe: not enough money: 2 minerals and 0 gas, needs 50 and 0",
                      "0:00 Probe: not enough money: 2 minerals and 0 gas, needs 50 and 0",
                      "0:00 Probe: not enough money: 2 minerals and 0 gas, needs 50 and 0"}});
    // A placement refused and retried a second later on the next tile, and
    // once more on the first tile: one Pylon, at its first order.
    cases.push_back({"RefusedBuildingPlacedAgain", 2,
                     CommandBytes().At(700).Build(0, 0x1F, 20, 30, kPylon).At(724).Build(0, 0x1F, 21, 30, kPylon)
                         .At(900).Build(0, 0x1F, 20, 30, kPylon),
                     {"0:29 @4 Pylon"},
                     {"0:30 Pylon: the same structure was ordered at 0:29 on this or a touching tile: one building",
                      "0:37 Pylon: the same structure was ordered at 0:29 on this or a touching tile: one building"}});
    // A different structure ordered on the same tile two seconds later
    // replaces the first, whose drone and money come back.
    cases.push_back({"AnotherStructureOnTheSameTileReplacesTheFirst", 0,
                     CommandBytes().At(1400).Build(0, 0x19, 40, 40, kEvolutionChamber)
                         .At(1448).Build(0, 0x19, 40, 40, kSpawningPool).At(1500).Build(0, 0x19, 60, 60, kExtractor),
                     {"1:00 @4 Spawning Pool", "1:03 @3 Extractor"},
                     {"0:58 Evolution Chamber: replaced by Spawning Pool ordered on the same tile at 1:00"}});
    // Five Probes queue in the Nexus and fill its 9 supply; a sixth waits
    // for a Pylon, and a Gateway for a finished one.
    cases.push_back({"SupplyAndTech", 2,
                     CommandBytes().At(1500).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe).Train(0, kProbe)
                         .Train(0, kProbe).At(1510).Build(0, 0x1F, 20, 20, kPylon)
                         .At(1600).Build(0, 0x1F, 30, 20, kGateway).At(1850).Train(0, kProbe),
                     {"1:03 @4 Probe", "1:03 @5 Probe", "1:03 @6 Probe", "1:03 @7 Probe", "1:03 @8 Probe",
                      "1:03 @9 Pylon"},
                     {"1:07 Gateway: needs a finished Pylon", "1:17 Probe: supply blocked at 9/9"}});
    // Two Pylons at once on tiles apart are two Pylons.
    cases.push_back({"TwoStructuresApartAreTwo", 2,
                     CommandBytes().At(1800).Build(0, 0x1F, 20, 30, kPylon).Build(0, 0x1F, 30, 30, kPylon),
                     {"1:15 @4 Pylon", "1:15 @4 Pylon"},
                     {}});
    // A cancel right after the order takes the structure back; a cancel with
    // only older units selected (a worker) does nothing; a late cancel
    // leaves the step in the build order.
    cases.push_back({"CancelActsOnTheSelection", 1,
                     CommandBytes().At(5).Select(0, {100}, true).At(1000).Build(0, 0x1E, 20, 20, kSupplyDepot)
                         .At(1040).Select(0, {300}, true).Add(0, kCancelBuild)
                         .At(1100).Build(0, 0x1E, 30, 20, kSupplyDepot).At(1150).Select(0, {100}, true)
                         .Add(0, kCancelBuild).At(1400).Select(0, {301}, true).Add(0, kCancelBuild),
                     {"0:46 @4 Supply Depot"},
                     {"0:42 Supply Depot: cancelled at 0:43",
                      "0:48 Cancel construction: the selection holds no structure under construction",
                      "0:58 Cancel construction: Supply Depot ordered at 0:46 cancelled; it stays in the build "
                      "order, its cost and worker come back"}});
    // A drone that becomes a building leaves the supply: 4-pool, then the
    // next structure is ordered at 3.
    cases.push_back({"FourPoolAndTheDroneLeaves", 0,
                     CommandBytes().At(900).Build(0, 0x19, 40, 40, kSpawningPool)
                         .At(1300).Build(0, 0x19, 60, 60, kExtractor),
                     {"0:37 @4 Spawning Pool", "0:54 @3 Extractor"},
                     {}});
    // A 9-pool: five drones, the pool at 9. The fourth and fifth drones wait
    // for larvae the hatchery makes.
    cases.push_back({"NinePool", 0,
                     CommandBytes().At(10).UnitMorph(0, kDrone).At(300).UnitMorph(0, kDrone)
                         .At(500).UnitMorph(0, kDrone).At(700).UnitMorph(0, kDrone).At(900).UnitMorph(0, kDrone)
                         .At(1500).Build(0, 0x19, 40, 40, kSpawningPool),
                     {"0:00 @4 Drone", "0:12 @5 Drone", "0:21 @6 Drone", "0:29 @7 Drone", "0:37 @8 Drone",
                      "1:03 @9 Spawning Pool"},
                     {}});
    // Three larvae: the fourth morph in the same stretch finds none.
    cases.push_back({"ZergWithoutLarvae", 0,
                     CommandBytes().At(900).UnitMorph(0, kDrone).At(905).UnitMorph(0, kDrone)
                         .At(910).UnitMorph(0, kDrone).At(915).UnitMorph(0, kDrone),
                     {"0:37 @4 Drone", "0:38 @5 Drone", "0:38 @6 Drone"},
                     {"0:38 Drone: no larva"}});
    // One command with three larvae selected morphs all three; pressed again
    // at once on the same larvae it makes nothing.
    cases.push_back({"MorphActsOnEverySelectedLarva", 0,
                     CommandBytes().At(400).Select(0, {11, 12, 13}, true).UnitMorph(0, kZergling)
                         .At(1300).Build(0, 0x19, 40, 40, kSpawningPool)
                         .At(2600).Select(0, {21, 22, 23}, true).UnitMorph(0, kZergling)
                         .At(2610).UnitMorph(0, kZergling),
                     {"0:54 @4 Spawning Pool", "1:49 @3 Zergling", "1:49 @4 Zergling", "1:49 @5 Zergling"},
                     {"0:16 Zergling: needs a finished Spawning Pool",
                      "1:49 Zergling: the selected units are morphing already"}});
    // A building's morph acts on the selected building: the key pressed
    // again at once on the same Creep Colony (morphing now) makes nothing,
    // not a Sunken of the other colony; that one selected morphs.
    cases.push_back({"BuildingMorphActsOnTheSelectedBuilding", 0,
                     NineDrones().At(1650).Build(0, 0x19, 40, 40, kSpawningPool)
                         .At(2000).Build(0, 0x19, 60, 60, kCreepColony).At(2010).Build(0, 0x19, 70, 60, kCreepColony)
                         .At(3300).Select(0, {901}, true).BuildingMorph(0, kSunkenColony)
                         .At(3304).BuildingMorph(0, kSunkenColony)
                         .At(3400).Select(0, {902}, true).BuildingMorph(0, kSunkenColony),
                     Plus(kNineDroneSteps, {"1:09 @9 Spawning Pool", "1:24 @8 Creep Colony", "1:24 @7 Creep Colony",
                                            "2:18 @6 Sunken Colony", "2:22 @6 Sunken Colony"}),
                     {"2:18 Sunken Colony: the selected units are morphing already"}});
    // An add-on needs its building, finished and free.
    cases.push_back({"AddOn", 1,
                     CommandBytes().At(1300).Build(0, 0x1E, 20, 20, kBarracks)
                         .At(2000).Build(0, 0x1E, 30, 20, kRefinery).At(2600).Build(0, 0x24, 40, 20, kMachineShop)
                         .At(3200).Build(0, 0x1E, 40, 20, kFactory).At(4500).Build(0, 0x24, 44, 20, kMachineShop),
                     {"0:54 @4 Barracks", "1:24 @4 Refinery", "2:14 @4 Factory", "3:09 @4 Machine Shop"},
                     {"1:49 Machine Shop: no idle Factory without an add-on"}});
    // An add-on researches, one thing at a time, beside its building; an
    // upgrade of the add-on still needs what it needs elsewhere (an Armory).
    cases.push_back({"ResearchAtAnAddOn", 1,
                     CommandBytes().At(1300).Build(0, 0x1E, 20, 20, kBarracks)
                         .At(2000).Build(0, 0x1E, 30, 20, kRefinery).At(3200).Build(0, 0x1E, 40, 20, kFactory)
                         .At(4500).Build(0, 0x24, 44, 20, kMachineShop).At(7000).Tech(0, kSpiderMines)
                         .At(7010).Tech(0, kTankSiegeMode).At(7020).Upgrade(0, kCharonBoosters),
                     {"0:54 @4 Barracks", "1:24 @4 Refinery", "2:14 @4 Factory", "3:09 @4 Machine Shop",
                      "4:54 @4 Spider Mines"},
                     {"4:54 Tank Siege Mode: no idle Machine Shop", "4:54 Charon Boosters: level 1 needs Armory"}});
    // Seven Marines pressed with one Barracks selected: five queue there and
    // two are refused, though the other Barracks is free; selected, it
    // takes the next.
    cases.push_back({"OrdersUnderOneSelectionGoToThatBuilding", 1,
                     CommandBytes().At(1300).Build(0, 0x1E, 20, 20, kBarracks)
                         .At(1900).Build(0, 0x1E, 30, 20, kBarracks).At(2500).Build(0, 0x1E, 40, 20, kSupplyDepot)
                         .At(5000).Select(0, {501}, true)
                         .Train(0, kMarine).Train(0, kMarine).Train(0, kMarine).Train(0, kMarine)
                         .Train(0, kMarine).Train(0, kMarine).Train(0, kMarine)
                         .At(5010).Select(0, {502}, true).Train(0, kMarine),
                     {"0:54 @4 Barracks", "1:19 @4 Barracks", "1:45 @4 Supply Depot", "3:30 @4 Marine", "3:30 @5 Marine",
                      "3:30 @6 Marine",
                      "3:30 @7 Marine", "3:30 @8 Marine", "3:30 @9 Marine"},
                     {"3:30 Marine: the queue is full", "3:30 Marine: the queue is full"}});
    // An add-on follows the same rule: with one Factory selected, the one
    // training a Vulture, it is refused there, though the other is free.
    cases.push_back({"AnAddOnGoesToTheSelectedBuilding", 1,
                     CommandBytes().At(8).Train(0, kSCV).At(400).Train(0, kSCV).At(700).Train(0, kSCV)
                         .At(1300).Build(0, 0x1E, 20, 20, kBarracks)
                         .At(2000).Build(0, 0x1E, 30, 20, kRefinery).At(3200).Build(0, 0x1E, 40, 20, kFactory)
                         .At(4800).Build(0, 0x1E, 60, 20, kFactory).At(7000).Select(0, {601}, true).Train(0, kVulture)
                         .At(7010).Build(0, 0x24, 44, 20, kMachineShop).At(7100).Select(0, {602}, true)
                         .Build(0, 0x24, 64, 20, kMachineShop),
                     {"0:00 @4 SCV", "0:16 @5 SCV", "0:29 @6 SCV", "0:54 @7 Barracks", "1:24 @7 Refinery",
                      "2:14 @7 Factory", "3:21 @7 Factory", "4:54 @7 Vulture", "4:58 @9 Machine Shop"},
                     {"4:54 Machine Shop: no idle Factory without an add-on"}});
    // A Lurker takes one supply more than its Hydralisk; its cocoon
    // cancelled gives the Hydralisk back and only that supply, so that the
    // next Lurker finds it.
    cases.push_back({"ALurkerCocoonCancelled", 0,
                     NineDrones().At(1200).UnitMorph(0, kOverlord).At(1650).Build(0, 0x19, 40, 40, kSpawningPool)
                         .At(1700).Build(0, 0x19, 60, 60, kExtractor)
                         .At(2900).Build(0, 0x19, 50, 40, kHydraliskDen).At(3300).BuildingMorph(0, kLair)
                         .At(4900).Tech(0, kLurkerAspect).At(5000).UnitMorph(0, kHydralisk)
                         .At(6800).Select(0, {700}, true).UnitMorph(0, kLurker)
                         .At(6810).Select(0, {801}, true).UnitMorph(0, kDrone)
                         .At(6820).Select(0, {700}, true).Add(0, kCancelMorph)
                         .At(6830).Select(0, {802}, true).UnitMorph(0, kDrone)
                         .At(6900).Select(0, {700}, true).UnitMorph(0, kLurker)
                         .At(6910).Select(0, {803}, true).UnitMorph(0, kDrone),
                     Plus(kNineDroneSteps, {"0:50 @9 Overlord", "1:09 @9 Spawning Pool", "1:11 @8 Extractor",
                                            "2:01 @7 Hydralisk Den", "2:18 @6 Lair", "3:25 @6 Lurker Aspect",
                                            "3:30 @6 Hydralisk", "4:46 @8 Drone", "4:46 @8 Drone", "4:49 @9 Lurker",
                                            "4:50 @10 Drone"}),
                     {"4:45 Lurker: cancelled at 4:46"}});
    // At the cap, an Extractor ordered, a unit made with the drone's supply
    // and the Extractor cancelled moments later: the extractor trick, one
    // step at the Extractor's supply. Without the unit between, it is a
    // change of mind.
    cases.push_back({"ExtractorTrick", 0,
                     NineDrones().At(1500).Select(0, {41}, true).Build(0, 0x19, 60, 60, kExtractor)
                         .At(1520).Select(0, {42}, true).UnitMorph(0, kDrone)
                         .At(1560).Select(0, {41}, true).Add(0, kCancelMorph)
                         .At(2000).Select(0, {43}, true).Build(0, 0x19, 60, 60, kExtractor)
                         .At(2030).Select(0, {43}, true).Add(0, kCancelMorph),
                     Plus(kNineDroneSteps, {"1:03 @9 Extractor trick", "1:03 @8 Drone"}),
                     {"1:24 Extractor: cancelled at 1:25"}});
    // An upgrade ordered again while it runs is refused; ordered after its
    // first level is done (and with the Lair the second level needs) it is
    // level 2.
    cases.push_back({"UpgradeOrderedTwiceBecomesLevelTwo", 0,
                     CommandBytes().At(10).UnitMorph(0, kDrone).At(300).UnitMorph(0, kDrone)
                         .At(500).UnitMorph(0, kDrone).At(700).UnitMorph(0, kDrone).At(900).UnitMorph(0, kDrone)
                         .At(1200).UnitMorph(0, kOverlord).At(1650).Build(0, 0x19, 40, 40, kSpawningPool)
                         .At(1700).Build(0, 0x19, 50, 40, kEvolutionChamber).At(2000).Build(0, 0x19, 60, 60, kExtractor)
                         .At(3500).Upgrade(0, kZergCarapace).At(3520).Upgrade(0, kZergCarapace)
                         .At(4200).BuildingMorph(0, kLair).At(7600).Upgrade(0, kZergCarapace),
                     {"0:00 @4 Drone", "0:12 @5 Drone", "0:21 @6 Drone", "0:29 @7 Drone", "0:37 @8 Drone",
                      "0:50 @9 Overlord", "1:09 @9 Spawning Pool", "1:11 @8 Evolution Chamber", "1:24 @7 Extractor",
                      "2:27 @6 Zerg Carapace 1", "2:56 @6 Lair", "5:19 @6 Zerg Carapace 2"},
                     {"2:27 Zerg Carapace: already being upgraded"}});
    // The player's clicks tell what the game took where the money cannot: a
    // research clicked on for seconds was refused until the clicks stop (a
    // key pressed quickly several times is one press) ...
    cases.push_back({"ResearchClickedOnIsTakenWhenTheClicksStop", 0,
                     NineDrones().At(1200).UnitMorph(0, kOverlord).At(1650).Build(0, 0x19, 40, 40, kSpawningPool)
                         .At(1700).Build(0, 0x19, 50, 40, kEvolutionChamber).At(2000).Build(0, 0x19, 60, 60, kExtractor)
                         .At(3500).Upgrade(0, kZergCarapace).At(3560).Upgrade(0, kZergCarapace)
                         .At(3620).Upgrade(0, kZergCarapace).At(3640).Upgrade(0, kZergCarapace),
                     Plus(kNineDroneSteps, {"0:50 @9 Overlord", "1:09 @9 Spawning Pool", "1:11 @8 Evolution Chamber",
                                            "1:24 @7 Extractor", "2:32 @6 Zerg Carapace 1"}),
                     {"2:27 Zerg Carapace: clicked again until 2:32: the game took a later click",
                      "2:29 Zerg Carapace: clicked again until 2:32: the game took a later click",
                      "2:32 Zerg Carapace: already being upgraded"}});
    // ... and a structure the model cannot pay but the player never ordered
    // again was paid: the model's money was short. Ordered again in the same
    // moments, only the last order is.
    cases.push_back({"AStructureOrderedOnceWasPaid", 1,
                     CommandBytes().At(300).Build(0, 0x1E, 20, 20, kSupplyDepot).At(400).Build(0, 0x1E, 30, 20,
                                                                                              kBarracks)
                         .At(1000).Build(0, 0x1E, 40, 20, kBarracks).At(1040).Build(0, 0x1E, 50, 20, kBarracks),
                     {"0:12 @4 Supply Depot", "0:16 @4 Barracks", "0:43 @4 Barracks"},
                     {"0:42 Barracks: not enough money: 65 minerals and 0 gas, needs 150 and 0"}});
    return cases;
}

// What a morph or merge adds to the supply, in halves: the game's supply of
// the new unit less that of what it came from.
TEST(OpeningModelTest, MorphsAndMergesAddTheGamesSupplyDifference) {
    const struct {
        int unit;
        int from;
        int count;
        int added;
    } cases[] = {{kLurker, kHydralisk, 1, 2}, {44, 43, 1, 0}, {62, 43, 1, 0}, {68, 67, 2, 0}, {63, 61, 2, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(FindUnit(c.unit)->producedBy, c.from);
        EXPECT_EQ(FindUnit(c.unit)->supplyUsed - c.count * FindUnit(c.from)->supplyUsed, c.added)
            << FindUnit(c.unit)->name;
    }
}

TEST(OpeningModelTest, EachRuleOfTheModelOnASmallReplay) {
    for (const ModelCase& test : Cases()) {
        SCOPED_TRACE(test.name);
        const Modelled modelled = Model(test.race, test.commands);
        EXPECT_EQ(modelled.steps, test.steps);
        EXPECT_EQ(modelled.dropped, test.dropped);
    }
}

}  // namespace
}  // namespace tempora::replay
