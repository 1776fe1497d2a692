/*
 * Holds the fixed cost, time and requirement tables for units, research and upgrades, and answers
 * lookups by game id. The rows refer to one another by unit id: the producer, research building
 * and requirement columns hold ids that FindUnit resolves, or -1 for none. The three Find
 * functions share one template that builds a 256-slot index per table on first use and returns
 * pointers into the constant tables, so callers own nothing. CountsAs adds the rule for buildings
 * that morph into later stages, and TownHallOf and WorkerOf map a race to unit ids.
 */
#include "replay/GameData.h"

#include <array>
#include <cstddef>


namespace tempora::replay {
namespace {

// The race and producer letters share one scope, so a letter can stand for one thing only: P is
// the race, and no producer can take it. Both enums are scoped, so a race and a producer swapped
// in a row do not compile, while two swapped numbers do.
constexpr GameRace Z = GameRace::Zerg;
constexpr GameRace T = GameRace::Terran;
constexpr GameRace P = GameRace::Protoss;
// Rows with this producer keep producedBy at -1; the building that must stand first goes in
// requires1, as 106 does for the Barracks.
constexpr Producer W = Producer::Worker;
// producedBy is -1 here too. The drone is used up, and its own 50 minerals are not part of the
// row's price: the Spawning Pool's 200 is what is paid at placement.
constexpr Producer D = Producer::DroneMorph;
// producedBy is the training building, and the requirement columns name what must stand besides
// it: a Ghost is trained in 111 and needs both 112 and 117.
constexpr Producer B = Producer::Building;
// Larva rows have producedBy -1 and put the tech building in requires1, such as 141 for the
// Mutalisk. The rows with two units per order are of this kind; the Zergling's 50 minerals and 2
// supply halves pay for the pair.
constexpr Producer L = Producer::Larva;
// The price is that of the morph alone, on top of the unit named in producedBy: a Guardian's 50
// and 100 follow a Mutalisk's 100 and 100. The supply is the whole value, so a Lurker's 4 halves
// after a Hydralisk's 2 add just 2.
constexpr Producer U = Producer::UnitMorph;
// producedBy is the stage directly before, so a Hive (133) comes from a Lair (132) and not from a
// Hatchery (131). Each of these three rows gives the full supply of its stage, 2 halves, so the
// morph adds none.
constexpr Producer M = Producer::BuildingMorph;
// producedBy is the parent building. An add-on has a unit id of its own that other rows point at:
// 120 is required by the Siege Tank and is where techs 3 and 5 are researched.
constexpr Producer A = Producer::AddOn;
// producedBy names the kind of templar, of which two are used up. The row costs no minerals or
// gas, as the templars were paid for before, and its 8 halves equal two templars at 4 each, so the
// supply in use does not change.
constexpr Producer G = Producer::Merge;

// The game's published costs and build times (frames). Supply in halves: a
// unit that morphs or merges uses what its own unit uses in the game (a
// Lurker 2, a Guardian or Devourer 2, an Archon or Dark Archon 4), and the
// model adds only the difference to what it came from.
// The ids are the game's unit ids; the action is the catalogue entry whose
// text and sound name the goal.
constexpr UnitData kUnits[] = {
    // Terran units
    {0, "Marine", T, 50, 0, 360, 2, 0, B, 111, -1, -1, 1, 1, false},
    {1, "Ghost", T, 25, 75, 750, 2, 0, B, 111, 112, 117, 2, 1, false},
    {2, "Vulture", T, 75, 0, 450, 4, 0, B, 113, -1, -1, 3, 1, false},
    {3, "Goliath", T, 100, 50, 600, 4, 0, B, 113, 123, -1, 4, 1, false},
    {5, "Siege Tank", T, 150, 100, 750, 4, 0, B, 113, 120, -1, 5, 1, false},
    {7, "SCV", T, 50, 0, 300, 2, 0, B, 106, -1, -1, 6, 1, false},
    {8, "Wraith", T, 150, 100, 900, 4, 0, B, 114, -1, -1, 9, 1, false},
    {9, "Science Vessel", T, 100, 225, 1200, 4, 0, B, 114, 115, 116, 10, 1, false},
    {11, "Dropship", T, 100, 100, 750, 4, 0, B, 114, 115, -1, 11, 1, false},
    {12, "Battlecruiser", T, 400, 300, 2000, 12, 0, B, 114, 115, 118, 12, 1, false},
    {14, "Nuclear Missile", T, 200, 200, 1500, 16, 0, B, 108, -1, -1, 58, 1, false},
    {32, "Firebat", T, 50, 25, 360, 2, 0, B, 111, 112, -1, 7, 1, false},
    {34, "Medic", T, 50, 25, 450, 2, 0, B, 111, 112, -1, 8, 1, false},
    {58, "Valkyrie", T, 250, 125, 750, 6, 0, B, 114, 115, 123, 13, 1, false},
    // Terran buildings and add-ons
    {106, "Command Center", T, 400, 0, 1800, 0, 20, W, -1, -1, -1, 14, 1, true},
    {107, "Comsat Station", T, 50, 50, 600, 0, 0, A, 106, 112, -1, 26, 1, true},
    {108, "Nuclear Silo", T, 100, 100, 600, 0, 0, A, 106, 117, -1, 27, 1, true},
    {109, "Supply Depot", T, 100, 0, 600, 0, 16, W, -1, -1, -1, 15, 1, true},
    {110, "Refinery", T, 100, 0, 600, 0, 0, W, -1, -1, -1, 16, 1, true},
    {111, "Barracks", T, 150, 0, 1200, 0, 0, W, -1, 106, -1, 17, 1, true},
    {112, "Academy", T, 150, 0, 1200, 0, 0, W, -1, 111, -1, 18, 1, true},
    {113, "Factory", T, 200, 100, 1200, 0, 0, W, -1, 111, -1, 19, 1, true},
    {114, "Starport", T, 150, 100, 1050, 0, 0, W, -1, 113, -1, 20, 1, true},
    {115, "Control Tower", T, 50, 50, 600, 0, 0, A, 114, -1, -1, 28, 1, true},
    {116, "Science Facility", T, 100, 150, 900, 0, 0, W, -1, 114, -1, 21, 1, true},
    {117, "Covert Ops", T, 50, 50, 600, 0, 0, A, 116, -1, -1, 29, 1, true},
    {118, "Physics Lab", T, 50, 50, 600, 0, 0, A, 116, -1, -1, 30, 1, true},
    {120, "Machine Shop", T, 50, 50, 600, 0, 0, A, 113, -1, -1, 31, 1, true},
    {122, "Engineering Bay", T, 125, 0, 900, 0, 0, W, -1, 106, -1, 22, 1, true},
    {123, "Armory", T, 100, 50, 1200, 0, 0, W, -1, 113, -1, 23, 1, true},
    {124, "Missile Turret", T, 75, 0, 450, 0, 0, W, -1, 122, -1, 24, 1, true},
    {125, "Bunker", T, 100, 0, 450, 0, 0, W, -1, 111, -1, 25, 1, true},
    // Zerg units
    {37, "Zergling", Z, 50, 0, 420, 2, 0, L, -1, 142, -1, 115, 2, false},
    {38, "Hydralisk", Z, 75, 25, 420, 2, 0, L, -1, 135, -1, 116, 1, false},
    {39, "Ultralisk", Z, 200, 200, 900, 8, 0, L, -1, 140, -1, 117, 1, false},
    {41, "Drone", Z, 50, 0, 300, 2, 0, L, -1, -1, -1, 118, 1, false},
    {42, "Overlord", Z, 100, 0, 600, 0, 16, L, -1, -1, -1, 121, 1, false},
    {43, "Mutalisk", Z, 100, 100, 600, 4, 0, L, -1, 141, -1, 122, 1, false},
    {44, "Guardian", Z, 50, 100, 600, 4, 0, U, 43, 137, -1, 123, 1, false},
    {45, "Queen", Z, 100, 100, 750, 4, 0, L, -1, 138, -1, 124, 1, false},
    {46, "Defiler", Z, 50, 150, 750, 4, 0, L, -1, 136, -1, 119, 1, false},
    {47, "Scourge", Z, 25, 75, 450, 2, 0, L, -1, 141, -1, 125, 2, false},
    {62, "Devourer", Z, 150, 50, 600, 4, 0, U, 43, 137, -1, 126, 1, false},
    {103, "Lurker", Z, 50, 100, 600, 4, 0, U, 38, -1, -1, 120, 1, false},
    // Zerg buildings (a Lurker needs the research, checked by the model)
    {131, "Hatchery", Z, 300, 0, 1800, 0, 2, D, -1, -1, -1, 127, 1, true},
    {132, "Lair", Z, 150, 100, 1500, 0, 2, M, 131, 142, -1, 128, 1, true},
    {133, "Hive", Z, 200, 150, 1800, 0, 2, M, 132, 138, -1, 129, 1, true},
    {134, "Nydus Canal", Z, 150, 0, 600, 0, 0, D, -1, 133, -1, 130, 1, true},
    {135, "Hydralisk Den", Z, 100, 50, 600, 0, 0, D, -1, 142, -1, 131, 1, true},
    {136, "Defiler Mound", Z, 100, 100, 900, 0, 0, D, -1, 133, -1, 132, 1, true},
    {137, "Greater Spire", Z, 100, 150, 1800, 0, 0, M, 141, 133, -1, 133, 1, true},
    {138, "Queen's Nest", Z, 150, 100, 900, 0, 0, D, -1, 132, -1, 134, 1, true},
    {139, "Evolution Chamber", Z, 75, 0, 600, 0, 0, D, -1, 131, -1, 135, 1, true},
    {140, "Ultralisk Cavern", Z, 150, 200, 1200, 0, 0, D, -1, 133, -1, 136, 1, true},
    {141, "Spire", Z, 200, 150, 1800, 0, 0, D, -1, 132, -1, 137, 1, true},
    {142, "Spawning Pool", Z, 200, 0, 1200, 0, 0, D, -1, 131, -1, 138, 1, true},
    {143, "Creep Colony", Z, 75, 0, 300, 0, 0, D, -1, 131, -1, 139, 1, true},
    {144, "Spore Colony", Z, 50, 0, 300, 0, 0, M, 143, 139, -1, 140, 1, true},
    {146, "Sunken Colony", Z, 50, 0, 300, 0, 0, M, 143, 142, -1, 141, 1, true},
    {149, "Extractor", Z, 50, 0, 600, 0, 0, D, -1, 131, -1, 142, 1, true},
    // Protoss units
    {60, "Corsair", P, 150, 100, 600, 4, 0, B, 167, -1, -1, 67, 1, false},
    {61, "Dark Templar", P, 125, 100, 750, 4, 0, B, 160, 165, -1, 59, 1, false},
    {63, "Dark Archon", P, 0, 0, 300, 8, 0, G, 61, -1, -1, 60, 1, false},
    {64, "Probe", P, 50, 0, 300, 2, 0, B, 154, -1, -1, 61, 1, false},
    {65, "Zealot", P, 100, 0, 600, 4, 0, B, 160, -1, -1, 62, 1, false},
    {66, "Dragoon", P, 125, 50, 750, 4, 0, B, 160, 164, -1, 63, 1, false},
    {67, "High Templar", P, 50, 150, 750, 4, 0, B, 160, 165, -1, 64, 1, false},
    {68, "Archon", P, 0, 0, 300, 8, 0, G, 67, -1, -1, 65, 1, false},
    {69, "Shuttle", P, 200, 0, 900, 4, 0, B, 155, -1, -1, 68, 1, false},
    {70, "Scout", P, 275, 125, 1200, 6, 0, B, 167, -1, -1, 69, 1, false},
    {71, "Arbiter", P, 100, 350, 2400, 8, 0, B, 167, 170, -1, 70, 1, false},
    {72, "Carrier", P, 350, 250, 2100, 12, 0, B, 167, 169, -1, 71, 1, false},
    {83, "Reaver", P, 200, 100, 1050, 8, 0, B, 155, 171, -1, 66, 1, false},
    {84, "Observer", P, 25, 75, 600, 2, 0, B, 155, 159, -1, 72, 1, false},
    // Protoss buildings
    {154, "Nexus", P, 400, 0, 1800, 0, 18, W, -1, -1, -1, 73, 1, true},
    {155, "Robotics Facility", P, 200, 200, 1200, 0, 0, W, -1, 164, -1, 74, 1, true},
    {156, "Pylon", P, 100, 0, 450, 0, 16, W, -1, -1, -1, 75, 1, true},
    {157, "Assimilator", P, 75, 0, 600, 0, 0, W, -1, -1, -1, 76, 1, true},
    {159, "Observatory", P, 50, 100, 450, 0, 0, W, -1, 155, -1, 77, 1, true},
    {160, "Gateway", P, 150, 0, 900, 0, 0, W, -1, 156, -1, 78, 1, true},
    {162, "Photon Cannon", P, 150, 0, 750, 0, 0, W, -1, 166, -1, 79, 1, true},
    {163, "Citadel of Adun", P, 150, 100, 900, 0, 0, W, -1, 164, -1, 81, 1, true},
    {164, "Cybernetics Core", P, 200, 0, 900, 0, 0, W, -1, 160, -1, 80, 1, true},
    {165, "Templar Archives", P, 150, 200, 900, 0, 0, W, -1, 163, -1, 82, 1, true},
    {166, "Forge", P, 150, 0, 600, 0, 0, W, -1, 156, -1, 83, 1, true},
    {167, "Stargate", P, 150, 150, 1050, 0, 0, W, -1, 164, -1, 84, 1, true},
    {169, "Fleet Beacon", P, 300, 200, 900, 0, 0, W, -1, 167, -1, 85, 1, true},
    {170, "Arbiter Tribunal", P, 200, 150, 900, 0, 0, W, -1, 165, 167, 86, 1, true},
    {171, "Robotics Support Bay", P, 150, 100, 450, 0, 0, W, -1, 155, -1, 87, 1, true},
    {172, "Shield Battery", P, 100, 0, 450, 0, 0, W, -1, 160, -1, 88, 1, true},
};

// Research: cost, time (frames), where it is researched, what else it needs.
constexpr TechData kTechs[] = {
    {0, "Stim Packs", T, 100, 100, 1200, 112, -1, 32},
    {1, "Lockdown", T, 200, 200, 1500, 117, -1, 33},
    {2, "EMP Shockwave", T, 200, 200, 1800, 116, -1, 34},
    {3, "Spider Mines", T, 100, 100, 1200, 120, -1, 35},
    {5, "Tank Siege Mode", T, 150, 150, 1200, 120, -1, 36},
    {7, "Irradiate", T, 200, 200, 1200, 116, -1, 37},
    {8, "Yamato Gun", T, 100, 100, 1800, 118, -1, 38},
    {9, "Cloaking Field", T, 150, 150, 1500, 115, -1, 39},
    {10, "Personnel Cloaking", T, 100, 100, 1200, 117, -1, 40},
    {11, "Burrowing", Z, 100, 100, 1200, 131, -1, 154},
    {13, "Spawn Broodlings", Z, 100, 100, 1200, 138, -1, 155},
    {15, "Plague", Z, 200, 200, 1500, 136, -1, 156},
    {16, "Consume", Z, 100, 100, 1500, 136, -1, 157},
    {17, "Ensnare", Z, 100, 100, 1200, 138, -1, 158},
    {19, "Psionic Storm", P, 200, 200, 1800, 165, -1, 89},
    {20, "Hallucination", P, 150, 150, 1200, 165, -1, 90},
    {21, "Recall", P, 150, 150, 1800, 170, -1, 91},
    {22, "Stasis Field", P, 150, 150, 1500, 170, -1, 92},
    {24, "Restoration", T, 100, 100, 1200, 112, -1, 41},
    {25, "Disruption Web", P, 200, 200, 1200, 169, -1, 93},
    {27, "Mind Control", P, 200, 200, 1800, 165, -1, 94},
    {30, "Optical Flare", T, 100, 100, 1800, 112, -1, 42},
    {31, "Maelstrom", P, 100, 100, 1500, 165, -1, 95},
    {32, "Lurker Aspect", Z, 200, 200, 1800, 135, 132, 159},
};

// Upgrades. The three-level ones cost more and take longer at each level,
// and the second and third level need the race's later buildings.
constexpr UpgradeData kUpgrades[] = {
    {0, "Terran Infantry Armor", T, 100, 100, 4000, 75, 75, 480, 3, 122, -1, 116, 116, 52},
    {1, "Terran Vehicle Plating", T, 100, 100, 4000, 75, 75, 480, 3, 123, -1, 116, 116, 54},
    {2, "Terran Ship Plating", T, 150, 150, 4000, 75, 75, 480, 3, 123, -1, 116, 116, 56},
    {3, "Zerg Carapace", Z, 150, 150, 4000, 75, 75, 480, 3, 139, -1, 132, 133, 160},
    {4, "Zerg Flyer Carapace", Z, 150, 150, 4000, 75, 75, 480, 3, 141, -1, 132, 133, 161},
    {5, "Protoss Ground Armor", P, 100, 100, 4000, 75, 75, 480, 3, 166, -1, 165, 165, 110},
    {6, "Protoss Air Armor", P, 150, 150, 4000, 75, 75, 480, 3, 164, -1, 169, 169, 111},
    {7, "Terran Infantry Weapons", T, 100, 100, 4000, 75, 75, 480, 3, 122, -1, 116, 116, 53},
    {8, "Terran Vehicle Weapons", T, 100, 100, 4000, 75, 75, 480, 3, 123, -1, 116, 116, 55},
    {9, "Terran Ship Weapons", T, 100, 100, 4000, 50, 50, 480, 3, 123, -1, 116, 116, 57},
    {10, "Zerg Melee Attacks", Z, 100, 100, 4000, 50, 50, 480, 3, 139, -1, 132, 133, 162},
    {11, "Zerg Missile Attacks", Z, 100, 100, 4000, 50, 50, 480, 3, 139, -1, 132, 133, 163},
    {12, "Zerg Flyer Attacks", Z, 100, 100, 4000, 75, 75, 480, 3, 141, -1, 132, 133, 164},
    {13, "Protoss Ground Weapons", P, 100, 100, 4000, 50, 50, 480, 3, 166, -1, 165, 165, 112},
    {14, "Protoss Air Weapons", P, 100, 100, 4000, 75, 75, 480, 3, 164, -1, 169, 169, 113},
    {15, "Protoss Plasma Shields", P, 200, 200, 4000, 100, 100, 480, 3, 166, -1, 164, 164, 114},
    {16, "U-238 Shells", T, 150, 150, 1500, 0, 0, 0, 1, 112, -1, -1, -1, 43},
    {17, "Ion Thrusters", T, 100, 100, 1500, 0, 0, 0, 1, 120, -1, -1, -1, 44},
    {19, "Titan Reactor", T, 150, 150, 2500, 0, 0, 0, 1, 116, -1, -1, -1, 45},
    {20, "Ocular Implants", T, 100, 100, 2500, 0, 0, 0, 1, 117, -1, -1, -1, 46},
    {21, "Moebius Reactor", T, 150, 150, 2500, 0, 0, 0, 1, 117, -1, -1, -1, 47},
    {22, "Apollo Reactor", T, 200, 200, 2500, 0, 0, 0, 1, 115, -1, -1, -1, 48},
    {23, "Colossus Reactor", T, 150, 150, 2500, 0, 0, 0, 1, 118, -1, -1, -1, 49},
    {24, "Ventral Sacs", Z, 200, 200, 2400, 0, 0, 0, 1, 131, 132, -1, -1, 143},
    {25, "Antennae", Z, 150, 150, 2000, 0, 0, 0, 1, 131, 132, -1, -1, 144},
    {26, "Pneumatized Carapace", Z, 150, 150, 2000, 0, 0, 0, 1, 131, 132, -1, -1, 145},
    {27, "Metabolic Boost", Z, 100, 100, 1500, 0, 0, 0, 1, 142, -1, -1, -1, 146},
    {28, "Adrenal Glands", Z, 200, 200, 1500, 0, 0, 0, 1, 142, 133, -1, -1, 147},
    {29, "Muscular Augments", Z, 150, 150, 1500, 0, 0, 0, 1, 135, 132, -1, -1, 148},
    {30, "Grooved Spines", Z, 150, 150, 1500, 0, 0, 0, 1, 135, 132, -1, -1, 149},
    {31, "Gamete Meiosis", Z, 150, 150, 2500, 0, 0, 0, 1, 138, -1, -1, -1, 150},
    {32, "Metasynaptic Node", Z, 150, 150, 2500, 0, 0, 0, 1, 136, -1, -1, -1, 151},
    {33, "Singularity Charge", P, 150, 150, 2500, 0, 0, 0, 1, 164, -1, -1, -1, 96},
    {34, "Leg Enhancements", P, 150, 150, 2000, 0, 0, 0, 1, 163, -1, -1, -1, 97},
    {35, "Scarab Damage", P, 200, 200, 2500, 0, 0, 0, 1, 171, -1, -1, -1, 98},
    {36, "Reaver Capacity", P, 200, 200, 2500, 0, 0, 0, 1, 171, -1, -1, -1, 99},
    {37, "Gravitic Drive", P, 200, 200, 2500, 0, 0, 0, 1, 171, -1, -1, -1, 100},
    {38, "Sensor Array", P, 150, 150, 2000, 0, 0, 0, 1, 159, -1, -1, -1, 101},
    {39, "Gravitic Boosters", P, 150, 150, 2000, 0, 0, 0, 1, 159, -1, -1, -1, 102},
    {40, "Khaydarin Amulet", P, 150, 150, 2500, 0, 0, 0, 1, 165, -1, -1, -1, 103},
    {41, "Apial Sensors", P, 100, 100, 2500, 0, 0, 0, 1, 169, -1, -1, -1, 104},
    {42, "Gravitic Thrusters", P, 200, 200, 2500, 0, 0, 0, 1, 169, -1, -1, -1, 105},
    {43, "Carrier Capacity", P, 100, 100, 1500, 0, 0, 0, 1, 169, -1, -1, -1, 109},
    {44, "Khaydarin Core", P, 150, 150, 2500, 0, 0, 0, 1, 170, -1, -1, -1, 106},
    {47, "Argus Jewel", P, 100, 100, 2500, 0, 0, 0, 1, 169, -1, -1, -1, 107},
    {49, "Argus Talisman", P, 150, 150, 2500, 0, 0, 0, 1, 165, -1, -1, -1, 108},
    {51, "Caduceus Reactor", T, 150, 150, 2500, 0, 0, 0, 1, 112, -1, -1, -1, 50},
    {52, "Chitinous Plating", Z, 150, 150, 2000, 0, 0, 0, 1, 140, -1, -1, -1, 152},
    {53, "Anabolic Synthesis", Z, 200, 200, 2000, 0, 0, 0, 1, 140, -1, -1, -1, 153},
    {54, "Charon Boosters", T, 100, 100, 2000, 0, 0, 0, 1, 120, 123, -1, -1, 51},
};

// The game's ids are below 256: each table is looked up by an index made
// once, as the model asks for every order it reads.
template <typename Entry, std::size_t N>
const Entry* FindById(const Entry (&table)[N], int id) {
    // The index is a static of the template instance, so it belongs to an entry type and a table
    // length, not to the argument. The three tables have different entry types and so get an index
    // each; a second table with the same type and length would be answered from the first one's
    // index. The initializer runs once, on the first call, even with several threads.
    static const std::array<const Entry*, 256> byId = [&table] {
        // The slots start as null, which is how an id in range but absent from the table, such as
        // unit 4, comes to be reported as unknown.
        std::array<const Entry*, 256> index{};
        for (const Entry& entry : table) {
            // An id outside the index is left out rather than written past its end, and of two
            // rows with the same id the first one wins. The stored pointers stay valid because the
            // tables live as long as the program.
            if (entry.id >= 0 && entry.id < 256 && !index[entry.id]) index[entry.id] = &entry;
        }
        return index;
    }();
    // The range test must come before the access: -1, which the tables use for "none", would
    // otherwise index before the array. An absent requirement and an unknown id therefore both
    // give null, and a caller who must tell them apart has to test for -1 first.
    return id >= 0 && id < 256 ? byId[id] : nullptr;
}

}  // namespace

// The three id spaces overlap, so the caller must pick the right function: id 0 is the Marine
// here, Stim Packs in FindTech and Terran Infantry Armor in FindUpgrade. Times are in frames of 42
// ms, so the Marine's 360 are about 15.1 seconds.
const UnitData* FindUnit(int id) { return FindById(kUnits, id); }
const TechData* FindTech(int id) { return FindById(kTechs, id); }
// The row holds level 1 and the steps. Upgrade 0 at level 3 costs 100 + 2 * 75 = 250 minerals, as
// much gas, and 4000 + 2 * 480 = 4960 frames, and needs 116. Upgrades with one level have steps of
// 0 and -1 for the later requirements, so maxLevel is what tells that no second level exists.
const UpgradeData* FindUpgrade(int id) { return FindById(kUpgrades, id); }

// The relation runs one way, from the later stage to the earlier one, so the order of the
// arguments matters: CountsAs(132, 131) is true, CountsAs(131, 132) is false. Without it a
// Spawning Pool, which requires 131, would seem impossible once the sole Hatchery has become a
// Lair.
bool CountsAs(int have, int wanted) {
    // Equal ids match without a table lookup, so two -1 values match as well.
    if (have == wanted) return true;
    switch (have) {
        case unit::kLair: return wanted == unit::kHatchery;
        // The switch does not follow the chain through the Lair, so both earlier stages have to be
        // listed here.
        case unit::kHive: return wanted == unit::kHatchery || wanted == unit::kLair;
        case 137: return wanted == unit::kSpire;  // Greater Spire
        // Other morphs do not keep the role of what they came from: a Sunken Colony (146) does not
        // count as a Creep Colony (143).
        default: return false;
    }
}

// For Zerg this is the first stage. To recognise a later one, pass the result as `wanted` to
// CountsAs, which accepts a Lair or Hive for 131.
int TownHallOf(GameRace race) {
    switch (race) {
        case GameRace::Zerg: return unit::kHatchery;
        case GameRace::Terran: return unit::kCommandCenter;
        case GameRace::Protoss: return unit::kNexus;
    }
    // Reached when the value is none of the three enumerators, for instance a 3 cast from a replay
    // byte. The switch has no default, so a compiler that checks enum switches can point out a
    // race added later.
    return unit::kNexus;
}

// In the unit table the SCV and the Probe name the id from TownHallOf as their producedBy, 106 and
// 154, whereas the Drone comes from a larva and has -1 there.
int WorkerOf(GameRace race) {
    switch (race) {
        case GameRace::Zerg: return unit::kDrone;
        case GameRace::Terran: return unit::kSCV;
        case GameRace::Protoss: return unit::kProbe;
    }
    // An unknown race gets the Protoss worker, which matches the fallback in TownHallOf, so the
    // two results still belong together.
    return unit::kProbe;
}

}  // namespace tempora::replay
