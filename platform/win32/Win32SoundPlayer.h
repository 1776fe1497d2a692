#pragma once
#include "platform/SoundPlayer.h"

namespace tempora {

// Plays a sound file synchronously with the multimedia library's PlaySound.
class Win32SoundPlayer : public SoundPlayer {
public:
    void PlayFile(const std::string& fullPath) override;
    // Starts the sound and returns at once, for a window that must keep
    // answering; a sound of the program still playing is cut, so the caller
    // waits for its length first.
    void StartFile(const std::string& fullPath);
};

}  // namespace tempora
