/*
 * Gives typed access by game address to a block of bytes that it points to but does not own, so
 * the block must outlive it. The number and text methods all go through Read and Write, which test
 * the whole range with Holds first. An access that is only partly inside therefore reads as all
 * zeros or writes nothing.
 */
#include "tools/gamesim/GameImage.h"

#include <algorithm>
#include <cstring>

namespace tempora::gamesim {

GameImage::GameImage(std::uint8_t* bytes, std::uint32_t firstAddress, std::size_t length)
    : bytes_(bytes), first_(firstAddress), length_(length) {}

bool GameImage::Holds(std::uint32_t address, std::size_t length) const {
    // Written without address + length, which could wrap around. Each subtraction is reached only
    // once the test before it has shown that it cannot go below zero.
    return address >= first_ && address - first_ <= length_ && length <= length_ - (address - first_);
}

void GameImage::Read(std::uint32_t address, void* into, std::size_t length) const {
    if (Holds(address, length)) {
        std::memcpy(into, bytes_ + (address - first_), length);
    } else {
        std::memset(into, 0, length);
    }
}

void GameImage::Write(std::uint32_t address, const void* from, std::size_t length) {
    if (Holds(address, length)) std::memcpy(bytes_ + (address - first_), from, length);
}

std::uint8_t GameImage::ReadU8(std::uint32_t address) const {
    std::uint8_t value;
    Read(address, &value, 1);
    return value;
}

std::uint32_t GameImage::ReadU32(std::uint32_t address) const {
    std::uint8_t raw[4];
    Read(address, raw, 4);
    // Lowest byte first, whatever the host's byte order: 01 02 00 00 reads as 513. The top byte is
    // widened to unsigned before its shift to keep it out of an int's sign bit.
    return raw[0] | raw[1] << 8 | raw[2] << 16 | static_cast<std::uint32_t>(raw[3]) << 24;
}

std::int32_t GameImage::ReadI32(std::uint32_t address) const {
    return static_cast<std::int32_t>(ReadU32(address));
}

void GameImage::WriteU8(std::uint32_t address, std::uint8_t value) { Write(address, &value, 1); }

void GameImage::WriteU32(std::uint32_t address, std::uint32_t value) {
    const std::uint8_t raw[4] = {static_cast<std::uint8_t>(value), static_cast<std::uint8_t>(value >> 8),
                                 static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 24)};
    Write(address, raw, 4);
}

std::string GameImage::ReadText(std::uint32_t address, std::size_t size) const {
    std::string field(size, '\0');
    Read(address, field.data(), size);
    field.resize(std::find(field.begin(), field.end(), '\0') - field.begin());
    return field;
}

void GameImage::WriteText(std::uint32_t address, std::size_t size, const std::string& text) {
    std::string field(size, '\0');
    // A text longer than the field is cut to `size` bytes.
    std::copy_n(text.begin(), std::min(size, text.size()), field.begin());
    Write(address, field.data(), size);
}

}  // namespace tempora::gamesim
