#pragma once
// The simulated game's memory: a block of bytes that holds a span of game
// addresses. In the simulator the block is its static arena, placed where the
// game keeps these values; in tests it is an ordinary buffer.
#include <cstddef>
#include <cstdint>
#include <string>

namespace tempora::gamesim {

class GameImage {
public:
    // `bytes` holds `length` bytes starting at game address `firstAddress`.
    GameImage(std::uint8_t* bytes, std::uint32_t firstAddress, std::size_t length);

    // Whether every address of [address, address + length) is held.
    bool Holds(std::uint32_t address, std::size_t length) const;

    std::uint8_t ReadU8(std::uint32_t address) const;
    std::uint32_t ReadU32(std::uint32_t address) const;
    std::int32_t ReadI32(std::uint32_t address) const;
    void WriteU8(std::uint32_t address, std::uint8_t value);
    void WriteU32(std::uint32_t address, std::uint32_t value);

    // The text of a field of `size` bytes, up to its first zero byte (or the
    // whole field when it has none).
    std::string ReadText(std::uint32_t address, std::size_t size) const;
    // Fills the field of `size` bytes with `text` and zero bytes after it; a
    // text as long as the field fills it without a zero byte.
    void WriteText(std::uint32_t address, std::size_t size, const std::string& text);

    // The raw bytes; addresses outside the block read as zero and are not written.
    void Read(std::uint32_t address, void* into, std::size_t length) const;
    void Write(std::uint32_t address, const void* from, std::size_t length);

private:
    std::uint8_t* bytes_;
    std::uint32_t first_;
    std::size_t length_;
};

}  // namespace tempora::gamesim
