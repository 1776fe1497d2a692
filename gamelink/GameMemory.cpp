#include "gamelink/GameMemory.h"

#include <cstring>

namespace tempora {

namespace {

// The text of a fixed field, up to its first zero byte or its end.
std::string FieldText(const char* field, std::size_t size) {
    return std::string(field, strnlen(field, size));
}

// A decimal number as the C library reads it: blanks, an optional sign, digits;
// reading stops at the first other byte or at the end of the text. Whatever
// the bytes, the value stays within kSupplyLimit either way.
int DecimalAt(const char* text, std::size_t length) {
    std::size_t i = 0;
    while (i < length && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < length && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    int value = 0;
    for (; i < length && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kSupplyLimit) value = kSupplyLimit;
    }
    return negative ? -value : value;
}

}  // namespace

std::string PlayerSlot::Name() const {
    return FieldText(reinterpret_cast<const char*>(bytes) + kNameOffset, kNameSize);
}

Supply ParseSupply(const char (&text)[16]) {
    // The text ends at its first zero byte or at the end of the field.
    const std::size_t length = strnlen(text, sizeof text);
    Supply supply;
    if (length < 2) return supply;
    supply.used = DecimalAt(text + 1, length - 1);
    const void* slash = std::memchr(text + 1, '/', length - 1);
    if (slash == nullptr) return supply;
    const std::size_t after = static_cast<const char*>(slash) - text + 1;
    supply.maximum = DecimalAt(text + after, length - after);
    supply.hasMaximum = true;
    return supply;
}

bool GameMemory::Readable() {
    std::uint32_t frames = 0;
    return process_.Read(game_address::kFrameCounter + kGameImageOffset, &frames, sizeof frames);
}

void GameMemory::Read(std::uint32_t address, void* into, std::size_t length) {
    if (!process_.Read(address + kGameImageOffset, into, length)) std::memset(into, 0, length);
}

void GameMemory::Write(std::uint32_t address, const void* from, std::size_t length) {
    process_.Write(address + kGameImageOffset, from, length);
}

std::uint8_t GameMemory::ReadByte(std::uint32_t address) {
    std::uint8_t value;
    Read(address, &value, sizeof value);
    return value;
}

std::uint32_t GameMemory::ReadUnsigned(std::uint32_t address) {
    unsigned char bytes[4];
    Read(address, bytes, sizeof bytes);
    return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
           static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

std::int32_t GameMemory::ReadSigned(std::uint32_t address) {
    return static_cast<std::int32_t>(ReadUnsigned(address));
}

Supply GameMemory::ReadSupply() {
    char text[16];
    Read(game_address::kSupplyText, text, sizeof text);
    return ParseSupply(text);
}

std::string GameMemory::LocalName() {
    char name[kLocalNameSize];
    Read(game_address::kLocalName, name, sizeof name);
    return FieldText(name, sizeof name);
}

std::optional<PlayerSlot> GameMemory::FindLocalPlayer() {
    const std::string localName = LocalName();
    if (localName.empty()) return std::nullopt;
    for (std::uint32_t slot = 0; slot < kPlayerSlotCount; ++slot) {
        PlayerSlot record;
        Read(game_address::kPlayerTable + PlayerSlot::kSize * slot, record.bytes, PlayerSlot::kSize);
        if (record.Name() == localName) return record;
    }
    return std::nullopt;
}

}  // namespace tempora
