#include "platform/win32/Win32SoundPlayer.h"

#include <windows.h>
#include <mmsystem.h>

namespace tempora {

void Win32SoundPlayer::PlayFile(const std::string& fullPath) {
    // Synchronous on purpose: the call returns when the sound has ended, so two
    // sounds due together play one after the other; SND_NOSTOP keeps a sound
    // that is still playing, SND_NOWAIT gives up at once on a busy device.
    PlaySoundA(fullPath.c_str(), nullptr, SND_FILENAME | SND_NOWAIT | SND_NOSTOP);
}

void Win32SoundPlayer::StartFile(const std::string& fullPath) {
    PlaySoundA(fullPath.c_str(), nullptr, SND_FILENAME | SND_ASYNC | SND_NOWAIT);
}

}  // namespace tempora
