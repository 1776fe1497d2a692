/*
 * Answers lookups by id in one constant table that pairs an action's wording with its duration. An
 * id is nothing but a position in that table, so the order of the entries is part of the
 * interface: an entry added at the end leaves the existing ids alone, while one inserted or
 * removed earlier renumbers those behind it. Both lookups pass the same range check before they
 * index, and since nothing is ever written, there is no set-up call and no order of calls to keep.
 */
#include "coaching/ActionCatalogue.h"

namespace tempora {
namespace {

// An entry holds no id of its own. Put a new one before "Train Ghost", and id 2 would mean the new
// action, "Train Ghost" would become 3, and the sound files named after the ids would announce the
// wrong actions until renamed. The numbers in the comments beside the entries are for the reader
// only and have to be kept in step by hand.
struct Action {
    // Points to a string literal, which lives as long as the program, so callers may keep the
    // pointer and must not free it.
    const char* text;
    // Whole seconds. The last two entries, 165 and 166, hold 0, so a duration of 0 does not by
    // itself tell that an id is unknown.
    int duration;  // seconds
};

// The game's own vocabulary, letter case included; the entry at position i has id i + 1.
const Action kActions[] = {
    {"Train Marine", 20},  // 1
    {"Train Ghost", 43},  // 2
    {"Train Vulture", 26},  // 3
    {"Train Goliath", 34},  // 4
    {"Train Tank", 43},  // 5
    {"Train SCV", 17},  // 6
    {"Train Firebat", 20},  // 7
    {"Train Medic", 26},  // 8
    {"Train Wraith", 51},  // 9
    {"Train Science Vessel", 68},  // 10
    {"Train Dropship", 43},  // 11
    {"Train BC", 113},  // 12
    {"Train Valkyrie", 43},  // 13
    {"Build CC", 102},  // 14
    {"Build Supply Depot", 34},  // 15
    {"Build Refinery", 34},  // 16
    {"Build Barracks", 68},  // 17
    {"Build Academy", 68},  // 18
    {"Build Factory", 68},  // 19
    {"Build Starport", 60},  // 20
    {"Build Science Facility", 51},  // 21
    {"Build EBay", 51},  // 22
    {"Build Armory", 68},  // 23
    {"Build Turret", 26},  // 24
    {"Build Bunker", 26},  // 25
    {"Add Comsat Station", 34},  // 26
    {"Add Nuclear Silo", 34},  // 27
    {"Add Control Tower", 68},  // 28
    {"Add Covert Ops", 34},  // 29
    {"Add Physics Lab", 34},  // 30
    {"Add Machine Shop", 34},  // 31
    {"Research Stim Packs", 68},  // 32
    {"Research Lockdown", 85},  // 33
    {"Research EMP Shockwave", 102},  // 34
    {"Research Spider Mines", 68},  // 35
    {"Research Siege Mode", 68},  // 36
    {"Research Irradiate", 68},  // 37
    {"Research Yamato Gun", 102},  // 38
    {"Research Cloaking Field", 85},  // 39
    {"Research Personnel Cloaking", 68},  // 40
    {"Research Restoration", 68},  // 41
    {"Research Optical Flare", 102},  // 42
    {"Research Marine Range", 85},  // 43
    {"Research Vulture Speed", 85},  // 44
    {"Research SciVessel Energy", 141},  // 45
    {"Research Ghost Sight", 141},  // 46
    {"Research Ghost Energy", 141},  // 47
    {"Research Wraith Energy", 141},  // 48
    {"Research BC Energy", 141},  // 49
    {"Research Medic Energy", 141},  // 50
    {"Research Goliath Range", 113},  // 51
    {"Upgrade Infantry Armor", 226},  // 52
    {"Upgrade Infantry Weapons", 226},  // 53
    {"Upgrade Vehicle Plating", 226},  // 54
    {"Upgrade Vehicle Weapons", 226},  // 55
    {"Upgrade Ship Plating", 226},  // 56
    {"Upgrade Ship Weapons", 226},  // 57
    {"Make Nuclear Warhead", 85},  // 58
    {"Train Dark Templar", 43},  // 59
    {"Train Dark Archon", 17},  // 60
    {"Train Probe", 17},  // 61
    {"Train Zealot", 34},  // 62
    {"Train Dragoon", 43},  // 63
    {"Train High Templar", 43},  // 64
    {"Train Archon", 17},  // 65
    {"Train Reaver", 60},  // 66
    {"Train Corsair", 34},  // 67
    {"Train Shuttle", 51},  // 68
    {"Train Scout", 68},  // 69
    {"Train Arbiter", 136},  // 70
    {"Train Carrier", 119},  // 71
    {"Train Observer", 34},  // 72
    {"Build Nexus", 102},  // 73
    {"Build Robotics Facility", 68},  // 74
    {"Build Pylon", 26},  // 75
    {"Build Assimilator", 34},  // 76
    {"Build Observatory", 26},  // 77
    {"Build Gateway", 51},  // 78
    {"Build Photon Cannon", 43},  // 79
    {"Build Cybernetics Core", 51},  // 80
    {"Build Citadel Of Adun", 51},  // 81
    {"Build Templar Archives", 51},  // 82
    {"Build Forge", 34},  // 83
    {"Build Stargate", 60},  // 84
    {"Build Fleet Beacon", 51},  // 85
    {"Build Arbiter Tribunal", 51},  // 86
    {"Build Robotics Support Bay", 26},  // 87
    {"Build Shield Battery", 26},  // 88
    {"Research Storm", 102},  // 89
    {"Research Hallucination", 68},  // 90
    {"Research Recall", 102},  // 91
    {"Research Stasis", 85},  // 92
    {"Research Disruption", 68},  // 93
    {"Research Mind Control", 102},  // 94
    {"Research Maelstrom", 85},  // 95
    {"Research Goon Range", 141},  // 96
    {"Research Zealot Speed", 113},  // 97
    {"Research Scarab Damage", 141},  // 98
    {"Research Reaver Capacity", 141},  // 99
    {"Research Shuttle Speed", 141},  // 100
    {"Research Obs Sight", 113},  // 101
    {"Research Obs Speed", 113},  // 102
    {"Research Templar Energy", 141},  // 103
    {"Research Scout Sight", 141},  // 104
    {"Research Scout Speed", 141},  // 105
    {"Research Arbiter Energy", 141},  // 106
    {"Research Corsair Energy", 141},  // 107
    {"Research DA Energy", 141},  // 108
    {"Research Carrier Capacity", 85},  // 109
    {"Upgrade Armor", 226},  // 110
    {"Upgrade Plating", 226},  // 111
    {"Upgrade Ground Weapons", 226},  // 112
    {"Upgrade Air Weapons", 226},  // 113
    {"Upgrade Plasma Shields", 226},  // 114
    {"Hatch Zergling", 24},  // 115
    {"Hatch Hydralisk", 24},  // 116
    {"Hatch Ultralisk", 51},  // 117
    {"Hatch Drone", 20},  // 118
    {"Hatch Defiler", 43},  // 119
    {"Morph Lurker", 34},  // 120
    {"Hatch Overlord", 34},  // 121
    {"Hatch Mutalisk", 34},  // 122
    {"Morph Guardian", 34},  // 123
    {"Hatch Queen", 43},  // 124
    {"Hatch Scourge", 26},  // 125
    {"Morph Devourer", 34},  // 126
    {"Build Hatchery", 102},  // 127
    {"Evolve to Lair", 85},  // 128
    {"Evolve to Hive", 102},  // 129
    {"Build Nydus Canal", 34},  // 130
    {"Build Hydralisk den", 34},  // 131
    {"Build Defiler mound", 51},  // 132
    {"Evolve to Greater Spire", 102},  // 133
    {"Build Queen's Nest", 51},  // 134
    {"Build Evolution Chamber", 34},  // 135
    {"Build Ultralisk Cavern", 68},  // 136
    {"Build Spire", 102},  // 137
    {"Build Spawning Pool", 68},  // 138
    {"Build Creep Colony", 17},  // 139
    {"Evolve to Spore Colony", 17},  // 140
    {"Evolve to Sunken Colony", 17},  // 141
    {"Build Extractor", 34},  // 142
    {"Research OL Transport", 136},  // 143
    {"Research OL Sight", 113},  // 144
    {"Research OL Speed", 113},  // 145
    {"Research ling Speed", 85},  // 146
    {"Research ling Attack", 85},  // 147
    {"Research Hydra Speed", 85},  // 148
    {"Research Hydra Range", 85},  // 149
    {"Research Queen Energy", 141},  // 150
    {"Research Defiler Energy", 141},  // 151
    {"Research Ultra Armor", 113},  // 152
    {"Research Ultra Speed", 113},  // 153
    {"Research Burrowing", 68},  // 154
    {"Research Spawn Broodling", 68},  // 155
    {"Research Plague", 85},  // 156
    {"Research Consume", 85},  // 157
    {"Research Ensnare", 68},  // 158
    {"Research Lurker", 102},  // 159
    {"Upgrade Carapace", 226},  // 160
    {"Upgrade Flyer Carapace", 226},  // 161
    {"Upgrade Melee Attacks", 226},  // 162
    {"Upgrade Missile Attacks", 226},  // 163
    {"Upgrade Flyer Attacks", 226},  // 164
    {"Build Scarab", 0},  // 165
    {"Build Interceptor", 0},  // 166
};

// Counted by the compiler from the table, so it follows when entries are added: 166 entries now,
// with 166 as the highest id. The range check uses this number, while the ranges written out in
// the header's comments do not change with it.
constexpr int kActionCount = static_cast<int>(sizeof kActions / sizeof kActions[0]);

// The one guard in front of the table. Ids start at 1, so 0 has to be refused as well as negative
// numbers: it would index position -1. At the other end, 166 reads position 165, the last one, and
// 167 would already read past the table.
bool Known(int id) { return id >= 1 && id <= kActionCount; }

}  // namespace

// Also the highest valid id, so a loop over the whole catalogue runs from 1 up to and including
// this value.
int ActionCount() { return kActionCount; }

// The check comes before the subtraction is used: id 75 reads position 74, "Build Pylon". As the
// result can be null, test it before making a std::string of it.
const char* ActionText(int id) { return Known(id) ? kActions[id - 1].text : nullptr; }

// Id 75 gives 26 from the same entry as its text. Where an unknown id must be told from an action
// with no duration, ask ActionText, which returns null only for the unknown one.
int ActionDuration(int id) { return Known(id) ? kActions[id - 1].duration : 0; }

}  // namespace tempora
