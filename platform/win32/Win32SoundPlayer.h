#pragma once
#include "platform/SoundPlayer.h"

namespace tempora {

// Plays a sound file synchronously with the multimedia library's PlaySound.
class Win32SoundPlayer : public SoundPlayer {
public:
    void PlayFile(const std::string& fullPath) override;
};

}  // namespace tempora
