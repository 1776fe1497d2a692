// The game loop's cost on a simulated 60-minute coached multiplayer game with
// alerts, the APM line, the timer, coaching, the to-do line, the next goals and
// pacing by supply on (the example Protoss file's supply goals, the supply
// changing every 30 s), the player typing an action every 300 ms and
// confirming goals with F9.
//  - BM_Tick: the time of one tick (from one pump of the loop to the next:
//    the wait on the process, the reads, the end check, APM, texts, and every
//    fourth tick coaching and alerts), as its median and 99th percentile over
//    the game. The simulated platform's calls are included, so this bounds the
//    core's own work from above.
//  - BM_WholeGame: CPU time of the whole game, start to results file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "fakes/FakeGamePages.h"
#include "fakes/FileContent.h"
#include "fakes/KeyCodes.h"
#include "fakes/Recorders.h"
#include "fakes/SimulatedGame.h"
#include "fakes/TempProgramFolder.h"
#include "gamelink/GameLink.h"
#include "gamelink/RunState.h"

using namespace tempora;

namespace {

constexpr std::uint32_t kGameMs = 60u * 60u * 1000u;

// Times each pump of the game loop, one a tick.
class TimingPump : public MessagePump {
public:
    explicit TimingPump(SimulatedPump& inner) : inner_(inner) {}
    bool DispatchWaiting() override { return inner_.DispatchWaiting(); }
    bool WaitForInput(std::uint32_t ms) override { return inner_.WaitForInput(ms); }
    void PumpMessages() override { inner_.PumpMessages(); }
    void PumpOwnMessages() override {
        inner_.PumpOwnMessages();
        const auto now = std::chrono::steady_clock::now();
        if (timing) intervalsNs.push_back(std::chrono::duration<double, std::nano>(now - last_).count());
        last_ = now;
    }
    bool timing = false;
    std::vector<double> intervalsNs;

private:
    SimulatedPump& inner_;
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

struct CoachedGame {
    TempProgramFolder folder;
    VirtualClock clock;
    SimulatedGame game{clock};
    SimulatedDesktop desktop{game};
    SimulatedPump simulatedPump{game};
    TimingPump pump{simulatedPump};
    RecordingInputHook hook;
    RecordingSoundPlayer sound;
    RecordingLog log;
    MemoryProfile profile;
    FakeGamePages pages{profile};
    RunState run;
    RecordingOverlay overlay;
    GameLink link{GameLink::Platform{desktop, clock, pump, hook, sound, log, pages, run, overlay}};

    CoachedGame() {
        desktop.keepDrawings = false;
        pages.paceBySupply = true;
        pages.showNextGoals = true;
        folder.Write("training/protoss.trn", FileContent(TEMPORA_SOURCE_DIR "/training/protoss.trn"));
        pages.library.LoadFolder(".");
        game.onKey = [this](int key) { link.OnHookKey(key, clock.TickCount()); };
        game.onClick = [this](int x, int y) { link.OnHookClick(x, y); };

        game.HoldFrames(90000);
        game.BeginGame(1000, {});
        game.At(1000, [this] {
            game.SetMinerals(50);
            game.SetGas(0);
            game.SetSupply(9, 10);
        });
        for (std::uint32_t t = 2000; t < kGameMs; t += 300) game.Key(t, 'A' + static_cast<int>(t / 300 % 26));
        for (std::uint32_t t = 60000; t < kGameMs; t += 15000) game.Key(t, kF9);
        for (std::uint32_t t = 30000; t < kGameMs; t += 30000) {
            const std::int32_t minerals = static_cast<std::int32_t>(t / 30000 * 150 % 2200);
            game.At(t, [this, minerals] {
                game.SetMinerals(minerals);
                game.SetGas(minerals / 3);
                game.SetSupply(static_cast<int>(minerals / 20), 40);
            });
        }
        game.At(1000 + kGameMs, [this] { game.ChangeEndWatch(); });
        game.Post(1000 + kGameMs + 2000, [this] { run.g_bStopRequested = true; });
    }
    void Play() {
        while (link.OnLinkStart()) {
        }
    }
};

void BM_Tick(benchmark::State& state) {
    std::vector<double> medians;
    std::vector<double> p99s;
    for (auto _ : state) {
        CoachedGame coached;
        coached.pump.timing = true;
        coached.Play();
        std::vector<double>& ns = coached.pump.intervalsNs;
        std::sort(ns.begin(), ns.end());
        medians.push_back(ns[ns.size() / 2]);
        p99s.push_back(ns[ns.size() * 99 / 100]);
        state.counters["ticks"] = static_cast<double>(ns.size());
    }
    std::sort(medians.begin(), medians.end());
    std::sort(p99s.begin(), p99s.end());
    state.counters["tick_median_ns"] = medians[medians.size() / 2];
    state.counters["tick_p99_ns"] = p99s[p99s.size() / 2];
}
BENCHMARK(BM_Tick)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_WholeGame(benchmark::State& state) {
    std::size_t announced = 0;
    std::size_t charted = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto coached = std::make_unique<CoachedGame>();
        state.ResumeTiming();
        coached->Play();
        state.PauseTiming();
        announced = coached->sound.played.size();
        charted = coached->pages.charted.size();
        coached.reset();
        state.ResumeTiming();
    }
    state.counters["sounds"] = static_cast<double>(announced);
    state.counters["results"] = static_cast<double>(charted);
}
BENCHMARK(BM_WholeGame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
