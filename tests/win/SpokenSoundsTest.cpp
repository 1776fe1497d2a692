#include <windows.h>
#include <mmsystem.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// The sounds the build spoke, in the sounds folder beside tempora.exe.
const std::string kSounds = TEMPORA_SOUNDS_DIR "/";

// PlaySound plays synchronously and says whether it played; without the
// default-sound fallback a file that cannot be played is reported as such.
TEST(SpokenSounds, PlayThroughTheSystemsSoundCall) {
    for (const char* name : {"1.wav", "166.wav", "goodluck.wav", "supplylow.wav", "message.wav"})
        EXPECT_TRUE(PlaySoundA((kSounds + name).c_str(), nullptr, SND_FILENAME | SND_NODEFAULT)) << name;
    EXPECT_FALSE(PlaySoundA((kSounds + "no-such-sound.wav").c_str(), nullptr, SND_FILENAME | SND_NODEFAULT));
}

}  // namespace
