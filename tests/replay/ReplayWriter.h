#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "replay/Replay.h"

namespace tempora::replay::testing {

using Bytes = std::vector<uint8_t>;

// The command section of a test replay, built block by block:
//     CommandBytes().At(100).Build(0, build_order::kProtossBuilding, 20, 30, 0x9C).At(140).Train(0, 0x41)
class CommandBytes {
public:
    // Starts the block of `frame`; the commands after it go into it.
    CommandBytes& At(uint32_t frame);
    // Any command, its payload as written.
    CommandBytes& Add(uint8_t player, uint8_t type, const Bytes& payload = {});
    CommandBytes& Build(uint8_t player, uint8_t order, uint16_t x, uint16_t y, uint16_t unit);
    CommandBytes& Train(uint8_t player, uint16_t unit) { return Add(player, 0x1F, U16(unit)); }
    CommandBytes& UnitMorph(uint8_t player, uint16_t unit) { return Add(player, 0x23, U16(unit)); }
    CommandBytes& BuildingMorph(uint8_t player, uint16_t unit) { return Add(player, 0x35, U16(unit)); }
    CommandBytes& Tech(uint8_t player, uint8_t tech) { return Add(player, 0x30, {tech}); }
    CommandBytes& Upgrade(uint8_t player, uint8_t upgrade) { return Add(player, 0x32, {upgrade}); }
    // Select 0x09 (2 bytes a unit), or with `newForm` Select 0x63 (4 bytes).
    CommandBytes& Select(uint8_t player, const std::vector<uint32_t>& units, bool newForm = false);

    const Bytes& bytes() const { return bytes_; }

    static Bytes U16(uint16_t value) { return {static_cast<uint8_t>(value), static_cast<uint8_t>(value >> 8)}; }

private:
    Bytes bytes_;
    size_t blockLength_ = 0;  // where the open block's length byte is
};

struct PlayerRecord {
    uint16_t slot = 0;
    uint8_t id = 0;
    uint8_t type = 2;  // human
    uint8_t race = 0;
    uint8_t team = 1;
    std::string name;  // bytes as written
};

// What a test replay holds. The defaults are a 1v1 at Fastest of 1.21.
struct ReplayContent {
    ReplayForm form = ReplayForm::V121;
    uint8_t engine = 1;
    uint32_t frames = 1428;  // one minute at Fastest
    uint32_t startTime = 1700000000;
    std::string title = "test game";
    std::string host = "host";
    std::string map = "Test Map";  // bytes as written
    uint16_t mapWidth = 128;
    uint16_t mapHeight = 96;
    uint8_t speed = 6;
    uint16_t gameType = 15;
    std::vector<PlayerRecord> players = {{0, 0, 2, 2, 1, "Alpha"}, {1, 1, 2, 0, 2, "Beta"}};
    Bytes commands;
    Bytes mapData = Bytes(300, 0x11);
    // Tagged sections written after the player names (1.18 and 1.21): ID and content.
    std::vector<std::pair<std::string, Bytes>> tags = {{"SKIN", Bytes(12, 1)}, {"XTRA", Bytes(5, 2)}};
};

// How the chunks are stored: compressed in the form's way (implode for the
// classic form, zlib for the others), or all raw.
enum class Chunks { Compressed, Raw };

// Where each part of a written file starts, for tests that damage it.
struct Layout {
    size_t header = 0, commandLength = 0, commands = 0, mapLength = 0, map = 0, names = 0, tags = 0;
};

// A whole replay file of `content`.
Bytes WriteReplay(const ReplayContent& content, Chunks chunks = Chunks::Compressed, Layout* layout = nullptr);

// The header's 0x279 bytes of `content`.
Bytes HeaderBytes(const ReplayContent& content);

// One section of `data` in chunks of 8 KiB, each compressed by `compress`
// (or raw when it returns nothing or something no shorter).
Bytes Section(const Bytes& data, Bytes (*compress)(const Bytes&));

// A tiny implode encoder: greedy matches, dictionary bits 4 to 6 (4 KiB
// window at 6), literals plain or coded.
Bytes Implode(const Bytes& data, int dictionaryBits = 6, bool codedLiterals = false);
// A zlib stream of `data`.
Bytes Deflate(const Bytes& data);

}  // namespace tempora::replay::testing
