// Replay files come from strangers: any bytes must read without a crash, a
// hang or an allocation the file does not justify, and a file that does not
// read says what and where. A header-only read agrees with the whole read.
// What is read stays within the bounds of a four-hour game of eight players,
// in the order of the game's time. Each player's opening is modelled as the
// library does: what the model lists of the orders it dropped stays bounded
// whatever their number, and every drop is counted.
#include <cstdint>
#include <numeric>

#include "Require.h"
#include "replay/PlayerOrders.h"
#include "replay/ReplayLimits.h"
#include "replay/ReplayReader.h"

using namespace tempora::replay;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Replay whole;
    std::string error;
    const bool read = ReadReplay(data, size, true, whole, error);
    Require(read == error.empty());
    if (!read) {
        Require(error.rfind("section ", 0) == 0);
        return 0;
    }
    Require(whole.header.players.size() <= 12);
    // A compressed section may hold far more commands than the file has
    // bytes, never more than the bound; their frames never go back in time
    // nor past the game's end.
    Require(whole.header.frames <= kMaxReplayFrames);
    Require(whole.commands.size() <= kMaxReplayCommands);
    uint32_t frame = 0;
    for (const Command& command : whole.commands) {
        Require(command.frame >= frame && command.frame <= whole.header.frames);
        frame = command.frame;
    }
    for (const Player& player : whole.header.players) {
        const auto race = static_cast<GameRace>(player.race % 3);
        const Opening opening = ModelOpening(race, OrdersOf(whole, player.id, kDefaultUntilFrames), kDefaultUntilFrames);
        Require(opening.dropped.size() <= kListedDrops);
        Require(std::accumulate(opening.refusals.begin(), opening.refusals.end(), size_t{0}) >= opening.dropped.size());
        for (size_t i = 1; i < opening.steps.size(); ++i) Require(opening.steps[i - 1].frame <= opening.steps[i].frame);
    }
    Replay headerOnly;
    std::string headerError;
    Require(ReadReplay(data, size, false, headerOnly, headerError));
    Require(headerOnly.commands.empty());
    Require(headerOnly.header.frames == whole.header.frames && headerOnly.header.mapName == whole.header.mapName &&
            headerOnly.header.players.size() == whole.header.players.size());
    return 0;
}
