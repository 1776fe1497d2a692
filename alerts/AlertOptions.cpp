/*
 * Prepares alert options for use: cuts long texts, strips folders from picked files and plays
 * sounds by name.
 */
#include "alerts/AlertOptions.h"

#include "base/Folders.h"
#include "platform/SoundPlayer.h"

namespace tempora {

AlertOptions AlertOptions::Fitted() const {
    AlertOptions fitted = *this;
    if (fitted.text.size() > kMaxTextLength) fitted.text.resize(kMaxTextLength);
    return fitted;
}

std::string SoundNameOf(const std::string& pickedPath) {
    // The colon counts too: "C:a.wav" gives "a.wav". A path ending in a separator gives an empty
    // name.
    const std::size_t slash = pickedPath.find_last_of("\\/:");
    return slash == std::string::npos ? pickedPath : pickedPath.substr(slash + 1);
}

void PlayAlertSound(SoundPlayer& sounds, const std::string& soundName) {
    if (!soundName.empty()) sounds.PlayFile(SoundsFolder() + soundName);
}

}  // namespace tempora
