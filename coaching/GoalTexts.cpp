/*
 * Remembers what was worked out from a goal's text or sound field, so that a repeat costs one
 * table lookup. References handed out stay valid while the object lives, because the map does not
 * move its entries when it grows.
 */
#include "coaching/GoalTexts.h"

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "coaching/GoalSupply.h"

namespace tempora {

GoalTexts::GoalTexts() : soundsFolder_(SoundsFolder()) {}

const GoalTexts::Action& GoalTexts::ActionOf(std::string_view text) {
    auto found = actions_.find(text);
    if (found != actions_.end()) return found->second;
    // The caller's view may end after the call, so it cannot serve as the key itself.
    SharedText held(text);
    std::string_view key = held.str();  // lives in the held text, which the entry keeps
    const GoalKind kind = GoalKindOf(held);
    const auto supply = static_cast<std::uint8_t>(GoalSupplyOf(key));
    return actions_.emplace(key, Action{std::move(held), kind, supply}).first->second;
}

const SharedText& GoalTexts::SoundOf(std::string_view field) {
    auto found = sounds_.find(field);
    if (found != sounds_.end()) return found->second.sound;
    std::string name(field);
    if (name.find('.') == std::string::npos) name += ".wav";
    // The folder test comes first, so a name leading elsewhere is not looked up on disk. A missing
    // file is remembered too, as an empty sound.
    bool exists = StaysInFolder(name) && FileExists(soundsFolder_ + name);
    SharedText held(field);
    std::string_view key = held.str();
    return sounds_.emplace(key, Sound{std::move(held), exists ? SharedText(name) : SharedText()})
        .first->second.sound;
}

}  // namespace tempora
