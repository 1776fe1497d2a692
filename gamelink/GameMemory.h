#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/GameProcess.h"

namespace tempora {

// The game's memory locations, as the program holds them. The offset of the
// game's image is added in GameMemory::Read and GameMemory::Write, nowhere else.
namespace game_address {
constexpr std::uint32_t kFrameCounter = 0x3014BC;   // 4, unsigned; 24 frames a second
constexpr std::uint32_t kEndWatch = 0x443C50;       // 4; changes when a multiplayer game or replay ends
constexpr std::uint32_t kChatLines = 0x450CA8;      // 11 lines of 218 bytes
constexpr std::uint32_t kChatExpiries = 0x4517BC;   // 11 tick counts of 4 bytes
constexpr std::uint32_t kChatIndex = 0x4517F0;      // 1, unsigned: the line written next
constexpr std::uint32_t kLocalName = 0x453048;      // 32, zero-ended; empty outside a game
constexpr std::uint32_t kPlayerTable = 0x453088;    // 8 slots of 36 bytes
constexpr std::uint32_t kGameTypeTag = 0x4532A0;    // 4; "TENB" for a multiplayer game
constexpr std::uint32_t kReplayFlag = 0x45E368;     // 1; 1 while a replay runs
constexpr std::uint32_t kSupplyText = 0x490090;     // 16: one leading byte, then "used/maximum"
constexpr std::uint32_t kGas = 0x490138;            // 4, signed
constexpr std::uint32_t kMinerals = 0x49013C;       // 4, signed; written with 0 at a game's end
}  // namespace game_address

// Where the game's image lies in its process, relative to the addresses above.
constexpr std::uint32_t kGameImageOffset = 0x200000;

constexpr std::size_t kChatLineCount = 11;
constexpr std::size_t kChatLineSize = 218;
constexpr std::size_t kLocalNameSize = 32;
constexpr std::size_t kPlayerSlotCount = 8;

// One record of the game's player table.
struct PlayerSlot {
    static constexpr std::size_t kSize = 36;
    static constexpr std::size_t kRaceOffset = 9;
    static constexpr std::size_t kNameOffset = 11;
    static constexpr std::size_t kNameSize = kSize - kNameOffset;

    unsigned char bytes[kSize] = {};

    // The game's race number: 0, 1, 2 (6 outside a chosen race).
    std::int8_t RaceByte() const { return static_cast<std::int8_t>(bytes[kRaceOffset]); }
    // The name, read within the record even when it fills it without a zero byte.
    std::string Name() const;
};

// The largest supply number taken from the game's text: far above anything the
// game shows, and small enough that the difference of two never overflows.
constexpr int kSupplyLimit = 99999;

// Supply used and maximum, as the game shows them, each within ±kSupplyLimit.
struct Supply {
    int used = 0;
    int maximum = 0;
    bool hasMaximum = false;  // false when the text holds no "/"
};

// The game's supply text: one leading byte, the supply used, "/" and the maximum.
Supply ParseSupply(const char (&text)[16]);

// Reads and writes of the game process's memory at the game's fixed addresses.
// A failed read yields zero bytes; writes are not checked.
class GameMemory {
public:
    explicit GameMemory(GameProcess& process) : process_(process) {}

    void Read(std::uint32_t address, void* into, std::size_t length);
    void Write(std::uint32_t address, const void* from, std::size_t length);

    std::uint8_t ReadByte(std::uint32_t address);
    std::uint32_t ReadUnsigned(std::uint32_t address);
    std::int32_t ReadSigned(std::uint32_t address);

    // Whether the game's memory is where Tempora reads it (a later version
    // keeps it elsewhere): the frame counter can be read.
    bool Readable();
    std::uint32_t FrameCounter() { return ReadUnsigned(game_address::kFrameCounter); }
    std::int32_t Minerals() { return ReadSigned(game_address::kMinerals); }
    std::int32_t Gas() { return ReadSigned(game_address::kGas); }
    Supply ReadSupply();
    // The local player's name, bounded by its 32-byte field.
    std::string LocalName();
    // The first slot of the player table that carries the local name (exact,
    // case-sensitive), or none (also when the local name is empty).
    std::optional<PlayerSlot> FindLocalPlayer();

    GameProcess& Process() { return process_; }

private:
    GameProcess& process_;
};

// Game time in milliseconds from the frame counter (unsigned 32-bit arithmetic,
// as the game itself would wrap it).
inline std::uint32_t GameTimeFromFrames(std::uint32_t frames) { return frames * 1000u / 24u; }

}  // namespace tempora
