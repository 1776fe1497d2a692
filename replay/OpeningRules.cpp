/*
 * Turns a player's structures, in the order they were ordered, into the name of an opening. The
 * model's steps are first reduced to name, supply and seconds; then the rules of the race are
 * tried in table order and the first one met gives the name. When none is met, the name is put
 * together from the structures themselves. The same table also answers whether a given name is a
 * known opening.
 */
#include "replay/OpeningRules.h"

#include "base/TextCompare.h"
#include "coaching/Race.h"

namespace tempora::replay {
namespace {

// The fallback name leaves out what every opening builds early.
bool IsSupplyStructure(const std::string& name) {
    return name == "Overlord" || name == "Supply Depot" || name == "Pylon";
}

// The position of the n-th structure of that name; -1 when there is none.
int PositionOf(const std::vector<BuiltStructure>& structures, const StructureRef& ref) {
    int seen = 0;
    for (size_t i = 0; i < structures.size(); ++i) {
        if (structures[i].name == ref.name && ++seen == ref.occurrence) return static_cast<int>(i);
    }
    return -1;
}

bool Meets(const OpeningRule& rule, const std::vector<BuiltStructure>& structures) {
    int previous = -1;
    for (const RuleNeed& need : rule.needs) {
        const int at = PositionOf(structures, need.structure);
        // Positions must rise strictly from need to need, so BBS wants its second Barracks after
        // its first; a need with no such structure fails the whole rule.
        if (at < 0 || at <= previous) return false;
        const BuiltStructure& built = structures[static_cast<size_t>(at)];
        if (built.supply < need.minSupply || built.supply > need.maxSupply || built.seconds > need.bySeconds)
            return false;
        for (const StructureRef& later : need.before) {
            const int other = PositionOf(structures, later);
            // A structure never ordered has position -1 and passes: 9 Pool holds with no Hatchery,
            // or with one after the pool, but not with one before it.
            if (other >= 0 && other < at) return false;
        }
        previous = at;
    }
    return true;
}

}  // namespace

std::string OpeningName(char race, const std::vector<BuiltStructure>& structures) {
    for (const OpeningRule& rule : OpeningRules()) {
        if (rule.race == race && Meets(rule, structures)) return rule.name;
    }
    std::string name;
    int named = 0;
    for (const BuiltStructure& built : structures) {
        if (IsSupplyStructure(built.name)) continue;
        name += (named ? ", " : "") + std::to_string(built.supply) + " " + built.name;
        if (++named == 2) break;
    }
    return name;
}

std::string OpeningName(GameRace race, const Opening& opening) {
    std::vector<BuiltStructure> structures;
    for (const OpeningStep& step : opening.steps) {
        if (step.kind == StepKind::Structure || step.id == unit::kOverlord)
            structures.push_back({step.name, step.supply, static_cast<int>(step.frame / kFramesPerSecond)});
    }
    return OpeningName(RaceLetter(RaceFromGameCode(static_cast<int>(race)))[0], structures);
}

bool IsOpeningName(const std::string& name, std::string& canonical) {
    for (const OpeningRule& rule : OpeningRules()) {
        if (EqualsIgnoringCase(name, rule.name)) {
            // Written only on a match; otherwise the caller's string stays as it was.
            canonical = rule.name;
            return true;
        }
    }
    return false;
}

}  // namespace tempora::replay
