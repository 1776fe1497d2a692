/*
 * Works out how long a WAV file plays from its first bytes, and spaces queued sounds by such
 * lengths. The queue plays nothing itself: a caller adds a path with its length, asks
 * WaitMilliseconds how long to wait, and starts what Next returns. Both calls must be given times
 * of the same clock.
 */
#include "coaching/SoundQueue.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace tempora {

namespace {

std::uint32_t LittleEndian32(const std::string& bytes, size_t at) {
    std::uint32_t value = 0;
    // The highest byte goes in first. The cast keeps bytes from 0x80 up from being sign-extended
    // over the others.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

// Enough of a file's start to hold the chunks before its sound data.
constexpr size_t kHeaderBytes = 4096;

}  // namespace

bool WaveLengthMilliseconds(const std::string& header, int& milliseconds) {
    if (header.size() < 12 || header.compare(0, 4, "RIFF") != 0 || header.compare(8, 4, "WAVE") != 0) return false;
    std::uint32_t bytesPerSecond = 0;
    for (size_t at = 12; at + 8 <= header.size();) {
        const std::string id = header.substr(at, 4);
        const std::uint32_t size = LittleEndian32(header, at + 4);
        if (id == "fmt ") {
            // The bytes per second lie 8 bytes into the chunk's content, so 12 bytes of it must be
            // present.
            if (size < 16 || at + 8 + 12 > header.size()) return false;
            bytesPerSecond = LittleEndian32(header, at + 8 + 8);
        } else if (id == "data") {
            if (bytesPerSecond == 0) return false;
            // 64 bits are needed as size times 1000 soon passes 32: 176400 bytes at 88200 per
            // second give 2000 ms. The result is capped at an hour.
            const std::uint64_t length = std::uint64_t{size} * 1000 / bytesPerSecond;
            milliseconds = static_cast<int>(std::min<std::uint64_t>(length, 3600u * 1000u));
            return true;
        }
        // Chunks are padded to an even size.
        at += 8 + static_cast<size_t>(size) + (size & 1);
    }
    return false;
}

int SoundFileMilliseconds(const std::string& path, int unknown) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return unknown;
    std::string header(kHeaderBytes, '\0');
    // Cut to what was read, so that padding zeros of a short file are not parsed as chunks.
    header.resize(std::fread(&header[0], 1, header.size(), file));
    std::fclose(file);
    int milliseconds = 0;
    return WaveLengthMilliseconds(header, milliseconds) ? milliseconds : unknown;
}

void SoundQueue::Add(const std::string& path, int lengthMilliseconds) {
    waiting_.push_back(Sound{path, std::max(lengthMilliseconds, 0)});
}

std::string SoundQueue::Next(std::uint32_t now) {
    if (WaitMilliseconds(now) != 0) return std::string();
    Sound next = std::move(waiting_.front());
    waiting_.pop_front();
    // The sum may wrap: 0xFFFFFF00 plus 1000 is 744, and WaitMilliseconds still finds 1000 left.
    playingUntil_ = now + static_cast<std::uint32_t>(next.length);
    started_ = true;
    return next.path;
}

int SoundQueue::WaitMilliseconds(std::uint32_t now) const {
    if (waiting_.empty()) return -1;
    if (!started_) return 0;
    // The difference as signed: right across the clock's wrap.
    const auto left = static_cast<std::int32_t>(playingUntil_ - now);
    return left > 0 ? left : 0;
}

}  // namespace tempora
