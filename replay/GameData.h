#pragma once
#include <cstdint>

namespace tempora::replay {

// The game's numbers for its races, as a replay writes them.
enum class GameRace : std::uint8_t { Zerg = 0, Terran = 1, Protoss = 2 };

// Frames of game time per second at the Fastest speed (42 ms a frame); the
// "build time" of everything below is in frames, the game's own unit.
constexpr double kFramesPerSecond = 1000.0 / 42.0;

// The game counts supply in halves (a Zergling uses one half); it shows the
// halves divided by two, rounded up.
constexpr int kSupplyCapHalves = 400;

// Unit ids of the game that the economy model names on its own.
namespace unit {
constexpr int kSCV = 7, kLarva = 35, kZergling = 37, kHydralisk = 38, kDrone = 41, kOverlord = 42,
              kMutalisk = 43, kScourge = 47, kProbe = 64, kHighTemplar = 67, kDarkTemplar = 61,
              kCommandCenter = 106, kHatchery = 131, kLair = 132, kHive = 133, kSpire = 141,
              kCreepColony = 143, kNexus = 154, kPylon = 156, kRefinery = 110, kExtractor = 149,
              kAssimilator = 157;
}  // namespace unit

// What produces a thing, and therefore which command orders it.
enum class Producer : std::uint8_t {
    Worker,        // a structure placed by a worker (Build command)
    DroneMorph,    // a Zerg structure the drone itself becomes (Build command)
    Building,      // trained in a building, one at a time, queue of five (Train)
    Larva,         // hatched from a larva (Unit morph)
    UnitMorph,     // an existing unit becomes it (Unit morph: Lurker, Guardian)
    BuildingMorph, // an existing building becomes it (Building morph: Lair, Sunken)
    AddOn,         // built by a Terran building beside itself (Build with the add-on order)
    Merge,         // two templars merge (archon commands)
};

// One unit or building the model knows: the game's id, name and public
// values. Costs are the game's; supply in halves; times in frames.
struct UnitData {
    int id;
    const char* name;  // the game's name, "Spawning Pool"
    GameRace race;
    int minerals;
    int gas;
    int frames;          // build or train time
    int supplyUsed;      // halves, per unit made (a Zergling pair: 2)
    int supplyProvided;  // halves
    Producer producer;
    int producedBy;      // the unit id of the building or unit it comes from; -1 for workers and larvae
    int requires1;       // a completed unit of this id is needed; -1: none
    int requires2;
    int action;          // the action catalogue id of its goal text and sound; 0: none
    int unitsPerOrder;   // 2 for Zerglings and Scourges hatched from one egg
    bool isBuilding;
};

// One research the model knows (the game's tech ids).
struct TechData {
    int id;
    const char* name;
    GameRace race;
    int minerals;
    int gas;
    int frames;
    int researchedAt;  // unit id of the building
    int requires;      // a completed unit needed besides the building; -1: none
    int action;
};

// One upgrade (the game's upgrade ids): the cost of level N is the base plus
// N-1 times the step.
struct UpgradeData {
    int id;
    const char* name;
    GameRace race;
    int minerals;
    int gas;
    int frames;
    int mineralsStep;
    int gasStep;
    int framesStep;
    int maxLevel;
    int researchedAt;
    int requires;       // for level 1; -1: none
    int requiresLevel2; // a completed unit needed from level 2 on; -1: none
    int requiresLevel3;
    int action;
};

// The entry of a game id, or null when the model does not know it (a unit no
// build order names, such as a Broodling, or a number no game uses).
const UnitData* FindUnit(int id);
const TechData* FindTech(int id);
const UpgradeData* FindUpgrade(int id);

// True when a completed `have` stands in for `wanted` in requirements and
// production: a Lair or Hive is still a Hatchery, a Hive a Lair, a Greater
// Spire a Spire.
bool CountsAs(int have, int wanted);

// The race's town hall, worker and supply unit.
int TownHallOf(GameRace race);
int WorkerOf(GameRace race);


}  // namespace tempora::replay
