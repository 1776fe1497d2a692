/*
 * Sorts a goal's text into a kind by comparing its beginning with a short table of verbs.
 */
#include "coaching/GoalKind.h"

#include <cstring>

#include "base/TextCompare.h"

namespace tempora {
namespace {

bool BeginsWith(const std::string& text, const char* verb) {
    size_t length = std::strlen(verb);
    if (text.size() < length) return false;
    for (size_t i = 0; i < length; ++i) {
        // Only the text is lowered, so the verbs in the table must be written in lower case.
        if (AsciiLower(text[i]) != verb[i]) return false;
    }
    return true;
}

}  // namespace

GoalKind GoalKindOf(const std::string& text) {
    struct Verb { const char* word; GoalKind kind; };
    // Tried in this order; the first match decides.
    static const Verb verbs[] = {
        {"add ", GoalKind::Structure}, {"build", GoalKind::Structure},
        {"warp", GoalKind::Structure}, {"evolv", GoalKind::Structure},
        {"train", GoalKind::Unit},     {"hatch", GoalKind::Unit},
        {"morph", GoalKind::Unit},     {"resea", GoalKind::Research},
        {"upgra", GoalKind::Research},
    };
    // No word end is asked for, so "Building" counts as "build"; the blank in "add " keeps
    // "Address" out.
    for (const Verb& verb : verbs) {
        if (BeginsWith(text, verb.word)) return verb.kind;
    }
    return GoalKind::Other;
}

}  // namespace tempora
