/*
 * Looks a sound name up in the sounds folder once and answers repeats from a map, found or not.
 */
#include "coaching/SoundLookup.h"

#include "base/FileSystem.h"
#include "base/Folders.h"

namespace tempora {

SoundLookup::SoundLookup() : folder_(SoundsFolder()) {}

bool SoundLookup::Exists(const std::string& name) {
    auto found = known_.find(name);
    if (found != known_.end()) return found->second;
    bool exists = FileExists(folder_ + name);
    known_.emplace(name, exists);
    return exists;
}

}  // namespace tempora
