/*
 * Turns a goal's free text into the catalogue actions it can mean, with a level and either a
 * number of orders or a supply. The text is split into lower-case words and read after its verb
 * first, then as a whole if that names nothing. Number and level are peeled off the ends, and what
 * remains is looked up in one name index, built once from the catalogue and the name table. The
 * actions found are then narrowed by race and by the verb's kind.
 */
#include "review/GoalAction.h"

#include <algorithm>
#include <cctype>
#include <unordered_map>

#include "base/TextCompare.h"
#include "coaching/ActionCatalogue.h"
#include "coaching/GoalKind.h"
#include "coaching/GoalSupply.h"
#include "replay/GameData.h"
#include "review/GoalNames.h"

namespace tempora::review {
namespace {

// The actions are distinct and in the order added, catalogue before table; the first one decides
// the units per order. needsMore stays set once one source of the name asks for it, whatever the
// others say.
struct NameEntry {
    std::vector<int> actions;
    bool needsMore = false;
};
using NameIndex = std::unordered_map<std::string, NameEntry>;

// The catalogue's text of an action without its verb and a "to" after it.
std::string CatalogueObject(int id) {
    std::string text = ActionText(id);
    const size_t space = text.find(' ');
    text = space == std::string::npos ? text : text.substr(space + 1);
    // "Evolve to Lair" has become "to Lair" here and ends as "Lair".
    return text.rfind("to ", 0) == 0 ? text.substr(3) : text;
}

// Every name, folded to lower case, with the actions it can stand for: the
// catalogue's objects and the table's rows.
const NameIndex& Names() {
    // Built on the first call and constant from then on, so the pointers FindName returns into it
    // stay valid.
    static const NameIndex index = [] {
        NameIndex names;
        auto add = [&names](const std::string& name, int action, bool needsMore) {
            NameEntry& entry = names[FoldedCase(name)];
            if (std::find(entry.actions.begin(), entry.actions.end(), action) == entry.actions.end()) {
                entry.actions.push_back(action);
            }
            entry.needsMore = entry.needsMore || needsMore;
        };
        for (int id = 1; id <= ActionCount(); ++id) add(CatalogueObject(id), id, false);
        for (std::size_t row = 0; row < GoalNameCount(); ++row) {
            const GoalName& name = GoalNameTable()[row];
            for (int action : name.actions) {
                if (action > 0) add(name.name, action, name.needsMore);
            }
        }
        return names;
    }();
    return index;
}

// The verbs a goal may begin with, and the kind of action each narrows a
// name to (Other: any).
GoalKind VerbKind(const std::string& word, bool& isVerb) {
    static const std::unordered_map<std::string, GoalKind> kVerbs = {
        {"build", GoalKind::Structure}, {"add", GoalKind::Structure},    {"warp", GoalKind::Structure},
        {"train", GoalKind::Unit},      {"hatch", GoalKind::Unit},       {"morph", GoalKind::Other},
        {"evolve", GoalKind::Other},    {"research", GoalKind::Research}, {"upgrade", GoalKind::Research},
        {"make", GoalKind::Other},      {"get", GoalKind::Other},
    };
    const auto found = kVerbs.find(word);
    isVerb = found != kVerbs.end();
    return isVerb ? found->second : GoalKind::Other;
}

Race RaceOfAction(int id) {
    // The ranges follow the catalogue's numbering: 58 is Terran, 59 to 114 Protoss, 115 to 164
    // Zerg, and 165 Protoss again. Renumbering the catalogue means changing them too.
    if (id <= 58) return Race::Terran;
    if (id >= 115 && id <= 164) return Race::Zerg;
    return Race::Protoss;
}

bool IsUpgrade(int id) { return std::string(ActionText(id)).rfind("Upgrade ", 0) == 0; }

// The value of a word of digits within [low, high]; 0 otherwise.
int NumberOf(const std::string& word, int low, int high) {
    // At most three digits, so stoi cannot overflow. Callers pass a low of 1, which leaves 0 free
    // to mean "no number".
    if (word.empty() || word.size() > 3 || !std::all_of(word.begin(), word.end(), [](char c) {
            return std::isdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return 0;
    }
    const int value = std::stoi(word);
    return value >= low && value <= high ? value : 0;
}

// How many of a unit one order makes: two Zerglings or Scourges an egg.
int UnitsPerOrder(int action) {
    for (int id = 0; id < 256; ++id) {
        const replay::UnitData* unit = replay::FindUnit(id);
        if (unit && unit->action == action) return unit->unitsPerOrder;
    }
    return 1;
}

// The most orders one goal stands for: more is not an opening's step.
constexpr int kMostOrders = 24;

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::string word;
    // The added space closes the last word, which would otherwise be lost.
    for (char c : text + " ") {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(word);
            word.clear();
        } else {
            word += AsciiLower(c);
        }
    }
    return words;
}

std::string Joined(const std::vector<std::string>& words, size_t from, size_t to) {
    std::string joined;
    for (size_t i = from; i < to; ++i) joined += (i > from ? " " : "") + words[i];
    return joined;
}

// The name the words from `from` to `to` give, plural or not.
const NameEntry* FindName(const std::string& name, bool& plural) {
    const NameIndex& names = Names();
    plural = false;
    // The exact name goes first, so a name that itself ends in "s" is not taken for a plural.
    // After that "s" is tried before "es".
    if (auto found = names.find(name); found != names.end()) return &found->second;
    for (const char* ending : {"s", "es"}) {
        const size_t length = std::string(ending).size();
        if (name.size() > length && name.compare(name.size() - length, length, ending) == 0) {
            if (auto found = names.find(name.substr(0, name.size() - length)); found != names.end()) {
                plural = true;
                return &found->second;
            }
        }
    }
    return nullptr;
}

// The goal in `words` from `first` on, after a verb of `kind` when `afterVerb`.
RecognisedGoal Recognise(const std::vector<std::string>& words, size_t first, bool afterVerb, GoalKind kind,
                         bool namesSupply, Race race) {
    size_t i = first, end = words.size();
    if (afterVerb && i < end && (words[i] == "to" || words[i] == "a" || words[i] == "an")) ++i;
    int number = 0, level = 0;
    // A number and a "+N" level exclude each other at the front: "+1" is no word of digits, so it
    // falls through to the second branch.
    if (i < end && (number = NumberOf(words[i], 1, kMaxGoalSupply)) > 0) {
        ++i;
    } else if (i < end && words[i].size() == 2 && words[i][0] == '+' &&
               (level = NumberOf(words[i].substr(1), 1, 3)) > 0) {
        ++i;
    }
    // A last word from 1 to 3 is the level, but only if a word is left for the name: "ground
    // weapons 1" looks up "ground weapons" with level 1.
    if (level == 0 && end > i + 1 && (level = NumberOf(words[end - 1], 1, 3)) > 0) --end;
    bool plural = false;
    const NameEntry* entry = i < end ? FindName(Joined(words, i, end), plural) : nullptr;
    if (!entry || (entry->needsMore && !afterVerb && number == 0 && level == 0 && !plural)) return {};
    RecognisedGoal goal;
    for (int action : entry->actions) {
        if (race == Race::Any || RaceOfAction(action) == race) goal.actions.push_back(action);
    }
    std::vector<int> ofVerb;
    for (int action : goal.actions) {
        if (GoalKindOf(ActionText(action)) == kind) ofVerb.push_back(action);
    }
    // Replaced only when some action is of the verb's kind; a verb that fits none of them leaves
    // the list as the race made it.
    if (!ofVerb.empty()) goal.actions = ofVerb;
    // Only upgrades have levels, so a unit's name with a number after it is refused here. An empty
    // list passes this test and is caught by the next.
    if (level > 0 && !std::all_of(goal.actions.begin(), goal.actions.end(), IsUpgrade)) return {};
    if (goal.actions.empty()) return {};
    goal.level = level;
    if (number > 0 && (plural || number < 4 || namesSupply)) {
        const int perOrder = UnitsPerOrder(goal.actions.front());
        // Rounds up: 3 units at two an order give (3 + 2 - 1) / 2 = 2 orders. A singular name with
        // 9 before it and no " @N" takes the other branch: supply 9, orders still 1.
        goal.orders = std::min((number + perOrder - 1) / perOrder, kMostOrders);
    } else {
        goal.supply = number;
    }
    return goal;
}

}  // namespace

bool RecognisedGoal::Fits(int action, int playedLevel) const {
    return std::find(actions.begin(), actions.end(), action) != actions.end() && (level == 0 || level == playedLevel);
}

RecognisedGoal RecogniseGoal(const std::string& text, Race race) {
    // Asked of the full text, because the words below no longer hold the " @N".
    const bool namesSupply = GoalSupplyOf(text) > 0;
    const std::vector<std::string> words = Words(std::string(WithoutGoalSupply(text)));
    if (words.empty()) return {};
    bool isVerb = false;
    const GoalKind kind = VerbKind(words[0], isVerb);
    if (isVerb) {
        // When the words after the verb name nothing, the whole text is tried, so a name that
        // begins with a verb's word can still be found.
        if (RecognisedGoal goal = Recognise(words, 1, true, kind, namesSupply, race); goal.Known()) return goal;
    }
    return Recognise(words, 0, false, GoalKind::Other, namesSupply, race);
}

// The null test must come first: CatalogueObject builds a std::string from the text, which a null
// pointer does not allow.
std::string ThingName(int action) { return ActionText(action) ? CatalogueObject(action) : ""; }

}  // namespace tempora::review
