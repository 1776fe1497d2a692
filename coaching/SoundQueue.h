#pragma once
#include <cstdint>
#include <deque>
#include <string>

namespace tempora {

// How long a WAV file plays, from its header: the "data" chunk's size over
// the "fmt " chunk's bytes per second. False for anything else (no RIFF
// WAVE, a chunk missing or cut short, no bytes per second).
bool WaveLengthMilliseconds(const std::string& header, int& milliseconds);

// The length of the sound file at `path` as WaveLengthMilliseconds reads it
// from the file's first bytes, or `unknown` when it cannot be read so (a
// missing file plays the system's short default sound).
int SoundFileMilliseconds(const std::string& path, int unknown);

// Sounds started one after another without waiting for any: each waits until
// the one before it has had its length, so that none is cut and the caller
// never blocks. Times are milliseconds of a steady clock that may wrap.
class SoundQueue {
public:
    void Add(const std::string& path, int lengthMilliseconds);
    // The sound to start at `now` (empty for none): the first one waiting,
    // once the one started before it has had its length.
    std::string Next(std::uint32_t now);
    // Milliseconds from `now` until a waiting sound may start (0: at once),
    // or -1 when none waits.
    int WaitMilliseconds(std::uint32_t now) const;
    // Forgets the sounds waiting; the one playing keeps its length.
    void Clear() { waiting_.clear(); }

private:
    struct Sound {
        std::string path;
        int length;
    };
    std::deque<Sound> waiting_;
    std::uint32_t playingUntil_ = 0;
    bool started_ = false;  // some sound was started, so playingUntil_ counts
};

}  // namespace tempora
