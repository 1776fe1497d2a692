// The game's memory can hold any value at any moment: the link must follow a
// whole session over it without a fault. The input is a script of changes to
// the simulated game, each at a later virtual time: bytes written into the
// player table, local name, tag, replay flag, end watch, minerals, gas, supply
// text and chat index; the frame counter restarted or held; the player's keys
// and clicks; F11; the window, the process and its memory coming and going;
// the pages' options and the alert settings changing.
// A training file is loaded so that goals fall due, are confirmed with F9 and
// are written as results.
#include <cstdint>
#include <memory>
#include <string>

#include "Require.h"
#include "fakes/GameWorld.h"
#include "fakes/TempProgramFolder.h"
#include "gamelink/GameMemory.h"

using namespace tempora;

namespace {

// A stretch of the simulated game's memory that a script command may overwrite; size bounds both
// the offset and the length of a write.
struct Field {
    std::uint32_t address;
    std::uint32_t size;
};

// An entry's index is the command kind that writes to it, so these nine take kinds 0 to 8 and the
// switch in ScheduleChanges starts at 9. A tenth entry would catch kind 9 before the switch sees
// it, and reordering changes what saved inputs mean.
constexpr Field kFields[] = {
    {game_address::kLocalName, kLocalNameSize},
    {game_address::kPlayerTable, PlayerSlot::kSize * kPlayerSlotCount},
    {game_address::kGameTypeTag, 4},
    {game_address::kReplayFlag, 1},
    {game_address::kEndWatch, 4},
    {game_address::kMinerals, 4},
    {game_address::kGas, 4},
    {game_address::kSupplyText, 16},
    {game_address::kChatIndex, 1},
};
constexpr int kFieldCount = sizeof kFields / sizeof kFields[0];

// The keys the link acts on, and a letter and a digit (actions).
constexpr int kKeys[] = {116, 117, 118, 119, 120, 122, 19, 13, 27, 'A', '7'};

// Must read without an error, as the target requires kReadOk before any script runs. The goals
// start within the first 20 seconds, so that even short scripts can reach them.
constexpr const char* kTraining =
    "[main]\r\ntitle=Fuzz\r\n"
    "[PvZ one]\r\nmatchup=PvZ\r\nat=00:01,Build Pylon[5],75\r\nat=00:03+00:02,Train Probe[2]\r\n"
    "at=00:08,Build Gateway @10[26],78\r\nat=00:20,Research Singularity Charge @200\r\n"
    "[PvZ two]\r\nmatchup=P*Z\r\nat=00:02,Build Forge[3]\r\n"
    "[ZvT]\r\nmatchup=ZvT\r\nat=00:01,Morph Overlord[4]\r\n"
    "[common]\r\nat=00:04+00:05,Check the minimap[1]\r\n";

// Hands out the fuzz input front to back. Past the end it yields zeros, so a command cut short
// still runs, with zero arguments.
class Script {
public:
    Script(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool More() const { return at_ < size_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    // Puts the lowest byte first whatever the host's byte order: 01 02 00 00 gives 513.
    std::uint32_t Word() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return value;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// Turns the input into changes queued on the world; those passed as lambdas take effect only once
// the world runs. They therefore copy their arguments and hold just the game or world by
// reference, which must outlive the run. On return, now is the time of the last change.
void ScheduleChanges(GameWorld& world, Script& script, std::uint32_t& now) {
    SimulatedGame& game = world.game;
    for (int command = 0; command < 256 && script.More(); ++command) {
        const std::uint8_t op = script.Byte();
        // A step is 0 to 3150, so 256 commands span at most 806400. A step of 0 puts the change at
        // the same time as the one before.
        now += (script.Byte() % 64) * 50u;
        const int kind = op % 25;
        if (kind < kFieldCount) {
            const Field field = kFields[kind];
            const std::uint32_t offset = script.Byte() % field.size;
            // Cut to what is left of the field, so a write never spills into its neighbour: in a
            // field of 4 at offset 3, a wanted length of 8 becomes 1.
            const std::uint32_t length = std::min<std::uint32_t>(1 + script.Byte() % 8, field.size - offset);
            std::string bytes;
            for (std::uint32_t i = 0; i < length; ++i) bytes += static_cast<char>(script.Byte());
            game.At(now, [&game, field, offset, bytes] {
                game.Poke(field.address + offset, bytes.data(), bytes.size());
            });
            continue;
        }
        switch (kind) {
        case 9: {
            // The word is read before the shift count. The shift makes small starting values as
            // reachable as huge ones: 0xFFFFFFFF shifted by 28 gives 15.
            const std::uint32_t from = script.Word() >> (script.Byte() % 32);
            const std::uint32_t speed = script.Byte() % 9;
            game.At(now, [&game, from, speed] { game.RunFrames(from, speed); });
            break;
        }
        case 10: game.Key(now, kKeys[script.Byte() % (sizeof kKeys / sizeof kKeys[0])]); break;
        case 11: game.Key(now, script.Byte()); break;
        case 12: {
            // Read into variables first, because the order in which call arguments are evaluated
            // is not fixed and the same input must give the same click.
            const int x = script.Byte() * 4, y = script.Byte() * 2;
            game.Click(now, x, y);
            break;
        }
        case 13: game.PressF11(now); break;
        case 14: {
            SimulatedGame::GameSetup setup;
            // One byte holds the whole setup. 0xAB gives race byte 6 (low bits 3), slot 2,
            // multiplayer on, replay flag 0 and speed 8.
            const std::uint8_t bits = script.Byte();
            setup.raceByte = static_cast<std::int8_t>(bits % 4 == 3 ? 6 : bits % 4);
            setup.slot = (bits >> 2) % 8;
            setup.multiplayer = bits & 0x20;
            setup.replayFlag = (bits & 0x40) ? 1 : 0;
            setup.speed = 1 + (bits >> 7) * 7;
            game.BeginGame(now, setup);
            break;
        }
        case 15: game.LeaveGame(now); break;
        case 16: game.At(now, [&game] { game.ChangeEndWatch(); }); break;
        case 17: game.At(now, [&game] { game.inFront = !game.inFront; }); break;
        case 18: game.At(now, [&game] { game.readable = !game.readable; }); break;
        case 19: game.At(now, [&game] { game.windowOpen = !game.windowOpen; }); break;
        case 20: game.At(now, [&game] { game.processOpenable = !game.processOpenable; }); break;
        case 21: game.At(now, [&game] { game.EndProcess(); }); break;
        case 22: {
            const std::uint8_t options = script.Byte();
            const std::uint8_t supplyOptions = script.Byte();
            world.game.At(now, [&world, options, supplyOptions] {
                FakeGamePages& pages = world.pages;
                pages.coachingEnabled = options & 1;
                pages.waitForF9 = options & 2;
                pages.showApm = options & 4;
                pages.showTimer = options & 8;
                pages.alertsEnabled = options & 16;
                // The top three bits give 0 to 21 in steps of 3.
                pages.announceAhead = (options >> 5) * 3;
                pages.paceBySupply = supplyOptions & 1;
                pages.showNextGoals = supplyOptions & 2;
                // Ranges from -8 to 55, so negative values are tried too.
                pages.supplyAhead = (supplyOptions >> 2) - 8;
            });
            break;
        }
        case 23: {
            // The alert settings come from the registry, which anyone can edit.
            const int index = script.Byte() % 6;
            const std::uint8_t switches = script.Byte();
            // Any 32-bit pattern goes through unclamped, negative numbers included.
            const int limit = static_cast<int>(script.Word());
            const int beepFreq = static_cast<int>(script.Word());
            const int timeMin = static_cast<int>(script.Word());
            const int timeMax = static_cast<int>(script.Word());
            world.game.At(now, [&world, index, switches, limit, beepFreq, timeMin, timeMax] {
                AlertMonitor& monitor = world.pages.monitors[index];
                monitor.enable = switches & 1;
                monitor.options.useText = (switches >> 1) & 1;
                monitor.options.useSound = (switches >> 2) & 1;
                monitor.options.limit = limit;
                monitor.options.beepFreq = beepFreq;
                monitor.options.timeMin = timeMin;
                monitor.options.timeMax = timeMax;
            });
            break;
        }
        // Only kind 24 gets here.
        default: game.Post(now, [&world] { world.link.ForceGameStart(); }); break;
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Shared by all inputs of the process, hence the removal of results at the end.
    const TempProgramFolder& program = TempProgramFolder::ForProcess();
    auto world = std::make_unique<GameWorld>();
    world->desktop.keepDrawings = false;
    auto training = std::make_unique<TrainingFile>(false, FileKind::Training);
    int line = 0;
    Require(training->ReadText(kTraining, line) == kReadOk);
    training->fileName = "fuzz.trn";
    training->folder = ".";
    // The library owns the file from here on; it has to be in place before the world runs.
    world->pages.library.files.push_back(std::move(training));

    Script script(data, size);
    std::uint32_t now = 0;
    ScheduleChanges(*world, script, now);
    // Leaves 5000 of virtual time after the last change, so that its effects are played out as
    // well.
    world->StopAt(now + 5000);
    world->Run(20);

    // Result files left behind would pile up from input to input and let one run influence the
    // next. The folder is listed only when charted has entries, which spares the other inputs the
    // disk access.
    if (!world->pages.charted.empty()) {
        for (const std::string& name : program.List("results")) program.Remove("results/" + name);
    }
    return 0;
}
