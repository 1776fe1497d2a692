#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "coaching/GoalKind.h"
#include "coaching/SharedText.h"

namespace tempora {

// What the reader works out once per load rather than once per goal: training
// files repeat the same few action texts and sound names on every goal, and
// a folder of them is loaded at once. Each distinct text is held once (goals
// share it) with its kind; each sound field is looked up in the sounds folder
// once. One set serves one load: a sound added to the folder later is seen by
// the next load.
class GoalTexts {
public:
    GoalTexts();

    struct Action {
        SharedText text;
        GoalKind kind;
        std::uint8_t supply;  // the supply the text names, 0 for none
    };
    // The held text, its kind and its supply.
    const Action& ActionOf(std::string_view text);
    // The sound a goal's sound field names (".wav" added when it has no dot)
    // when that file is in the sounds folder; empty otherwise. A name that
    // would lead out of the sounds folder counts as missing.
    const SharedText& SoundOf(std::string_view field);

private:
    // Values found for texts; the key views the entry's own held text.
    template <typename Value>
    using Table = std::unordered_map<std::string_view, Value>;
    struct Sound {
        SharedText field;
        SharedText sound;
    };

    std::string soundsFolder_;
    Table<Action> actions_;
    Table<Sound> sounds_;
};

}  // namespace tempora
