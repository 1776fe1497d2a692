/*
 * Copies the fields of a replay header from fixed offsets into a ReplayHeader, then walks twelve
 * player records and keeps those in use. Nothing here checks a length, so the caller must hand
 * over all kHeaderSize bytes.
 */
#include "replay/HeaderFields.h"

#include "replay/LittleEndian.h"
#include "replay/ReplayText.h"

namespace tempora::replay {
namespace {

constexpr size_t kPlayers = 0xA1;
constexpr size_t kPlayerSize = 36;
// The twelve records end where the colours begin: 0xA1 + 12 * 36 = 0x251.
constexpr size_t kColors = 0x251;

}  // namespace

void ParseHeader(const uint8_t* bytes, ReplayHeader& header) {
    header.engine = bytes[0x00];
    header.frames = U32At(bytes + 0x01);
    header.startTime = U32At(bytes + 0x08);
    header.title = HeaderText(bytes + 0x18, 28);
    header.mapWidth = U16At(bytes + 0x34);
    header.mapHeight = U16At(bytes + 0x36);
    header.speed = bytes[0x3A];
    header.gameType = U16At(bytes + 0x3C);
    header.hostName = HeaderText(bytes + 0x48, 24);
    header.mapName = HeaderText(bytes + 0x61, 26);
    header.players.clear();
    for (size_t i = 0; i < 12; ++i) {
        const uint8_t* record = bytes + kPlayers + i * kPlayerSize;
        Player player;
        player.slot = U16At(record);
        player.id = record[4];
        player.type = record[8];
        player.race = record[9];
        player.team = record[10];
        player.name = HeaderText(record + 11, 25);
        // Only humans and computers are players; an empty record is an open
        // or closed slot.
        if ((!player.IsHuman() && player.type != static_cast<uint8_t>(PlayerType::Computer)) || player.name.empty()) {
            continue;
        }
        // There are eight colours for twelve records, matched by record number and not by place in
        // header.players, which skips empty records. Later records keep the colour a new Player
        // starts with.
        if (i < 8) player.color = U32At(bytes + kColors + i * 4);
        header.players.push_back(player);
    }
}

}  // namespace tempora::replay
