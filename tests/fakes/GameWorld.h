#pragma once
#include <cstdint>
#include <functional>

#include "fakes/FakeGamePages.h"
#include "fakes/Recorders.h"
#include "fakes/SimulatedGame.h"
#include "fakes/VirtualClock.h"
#include "gamelink/GameLink.h"
#include "gamelink/RunState.h"
#include "platform/MemoryProfile.h"

namespace tempora {

// Tempora's game link wired to a simulated game, a virtual clock and recording
// doubles of every other seam: a whole session runs in microseconds.
struct GameWorld {
    // The user presses Exit at this virtual time unless the scenario ends earlier.
    static constexpr std::uint32_t kSafetyStopMs = 12u * 3600u * 1000u;

    VirtualClock clock;
    SimulatedGame game{clock};
    SimulatedDesktop desktop{game};
    SimulatedPump pump{game};
    RecordingInputHook hook;
    RecordingSoundPlayer sound;
    RecordingLog log{&clock};
    MemoryProfile profile;
    FakeGamePages pages{profile};
    RunState run;
    RecordingOverlay overlay;
    GameLink link{GameLink::Platform{desktop, clock, pump, hook, sound, log, pages, run, overlay}};

    GameWorld() {
        game.onKey = [this](int key) { link.OnHookKey(key, clock.TickCount()); };
        game.onClick = [this](int x, int y) { link.OnHookClick(x, y); };
        StopAt(kSafetyStopMs);
    }

    // The user presses Exit (handled inside the next pump).
    void StopAt(std::uint32_t atMs) {
        game.Post(atMs, [this] { run.g_bStopRequested = true; });
    }

    // Runs `check` when the program handles a message posted at `atMs`, and
    // counts it, so that a test can tell that every check ran inside the game.
    void Probe(std::uint32_t atMs, std::function<void()> check) {
        ++probes;
        game.Post(atMs, [this, check] {
            ++probesRun;
            check();
        });
    }
    bool AllProbesRan() const { return probesRun == probes; }

    // Runs link cycles as the main window would, until the link asks to close.
    // Returns the number of cycles run.
    int Run(int maxCycles = 100) {
        int cycles = 0;
        while (cycles < maxCycles) {
            ++cycles;
            if (!link.OnLinkStart()) break;
        }
        return cycles;
    }

private:
    int probes = 0;
    int probesRun = 0;
};

}  // namespace tempora
