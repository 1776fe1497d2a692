#include <gtest/gtest.h>

#include "alerts/AlertMonitor.h"
#include "fakes/GameWorld.h"
#include "fakes/KeyCodes.h"

using namespace tempora;

namespace {

// A multiplayer game that begins at 1 s of the clock, so that game second s
// falls at clock time 1000 + 1000 s.
constexpr std::uint32_t AtSecond(std::uint32_t s) { return 1000 + 1000 * s; }

struct AlertsInGame : ::testing::Test {
    GameWorld world;
    SimulatedGame& game = world.game;
    AlertsInGame() {
        game.HoldFrames(90000);
        game.BeginGame(1000, {});
        game.At(1000, [this] {
            game.SetMinerals(400);
            game.SetGas(400);
            game.SetSupply(10, 30);
        });
    }
    AlertMonitor& Monitor(AlertKind kind) { return world.pages.monitors[static_cast<int>(kind)]; }
    void EndAtSecond(std::uint32_t s) {
        game.At(AtSecond(s), [this] { game.ChangeEndWatch(); });
        world.StopAt(AtSecond(s) + 2000);
        world.Run();
    }
    // The timed-message texts drawn between two game seconds.
    std::vector<std::string> MessagesBetween(std::uint32_t from, std::uint32_t to) {
        std::vector<std::string> texts;
        for (const auto& d : world.desktop.drawn) {
            const bool messageBox = d.area.left == 0 && d.area.top == 0 && d.area.bottom == 13 &&
                                    d.area.right == world.desktop.MeasureWidth(d.text.c_str()) + 20;
            if (messageBox && d.atMs >= AtSecond(from) && d.atMs < AtSecond(to)) texts.push_back(d.text);
        }
        return texts;
    }
};

}  // namespace

TEST_F(AlertsInGame, TheMonitorsSeeTheGameValuesAndTheLastKindFiringIsShown) {
    Monitor(AlertKind::ApmLow).enable = false;
    Monitor(AlertKind::MineralLow).options.useSound = true;  // heard only if minerals at the limit fired
    Monitor(AlertKind::GasLow).options.useSound = true;
    // Second 300: minerals at the low limit (no alert), gas low, supply 21 of 26.
    game.At(AtSecond(300), [this] {
        game.SetMinerals(100);
        game.SetGas(50);
        game.SetSupply(21, 26);
    });
    // Second 320: supply 195 of 200 is not evaluated (5 left would fire); the gas alert is shown.
    game.At(AtSecond(320), [this] { game.SetSupply(195, 200); });
    // Second 340: a supply text without "/" is not evaluated either.
    game.At(AtSecond(340), [this] { game.SetSupplyText("\x03" "21"); });
    // Second 360: too many minerals.
    game.At(AtSecond(360), [this] {
        game.SetSupply(10, 30);
        game.SetGas(400);
        game.SetMinerals(1501);
    });
    EndAtSecond(400);

    const std::vector<std::string> quiet = MessagesBetween(10, 300);
    EXPECT_TRUE(quiet.empty()) << quiet.size() << " texts shown";
    const std::vector<std::string> supply = MessagesBetween(302, 320);
    EXPECT_EQ(supply, std::vector<std::string>(supply.size(), "Supply needed !"));
    EXPECT_GE(supply.size(), 60u) << "shown without a gap while it holds";
    const std::vector<std::string> gas = MessagesBetween(322, 360);
    EXPECT_EQ(gas, std::vector<std::string>(gas.size(), "You are low on GAS!"));
    EXPECT_GE(gas.size(), 140u);
    const std::vector<std::string> minerals = MessagesBetween(362, 400);
    EXPECT_EQ(minerals, std::vector<std::string>(minerals.size(), "Use more MINERAL!"));
    EXPECT_GE(minerals.size(), 140u);
    EXPECT_EQ(world.link.Alerts().Countdown(AlertKind::SupplyLow), -1) << "its sound is off: the countdown is not touched";
    // Gas low from second 300 to 360: the sound at once, then 41 evaluations later.
    ASSERT_EQ(world.sound.played.size(), 2u) << "minerals equal to the limit never fire";
    EXPECT_EQ(world.sound.played[0].substr(world.sound.played[0].size() - 10), "gaslow.wav");
}

TEST_F(AlertsInGame, TheApmSoundRepeatsEvery21EvaluationsAndF5SilencesIt) {
    // No action at all: the instant APM is 0, below the limit of 50, from the
    // end of minute 2 on. The sound comes at the first evaluation, then every
    // 4 x 5 + 1 evaluations (seconds 121, 142, 163, 184, ...). F5 at second 200
    // silences it while the rhythm runs on; F5 at second 300 lets the next
    // beat of the rhythm (second 310) be heard.
    game.Key(AtSecond(200), kF5);
    game.Key(AtSecond(300), kF5);
    EndAtSecond(400);
    EXPECT_EQ(world.sound.played.size(), 4u + 5u);
    for (const std::string& path : world.sound.played) {
        EXPECT_EQ(path.substr(path.size() - 10), "apmlow.wav");
    }
    const std::vector<std::string> shown = MessagesBetween(122, 399);
    EXPECT_EQ(shown, std::vector<std::string>(shown.size(), "APM too low! Move it, move it!"));
}

TEST_F(AlertsInGame, TheMasterSwitchStopsTheEvaluations) {
    world.pages.alertsEnabled = false;
    game.At(AtSecond(300), [this] { game.SetMinerals(0); });
    EndAtSecond(400);
    EXPECT_TRUE(world.sound.played.empty());
    EXPECT_TRUE(MessagesBetween(10, 400).empty());
}

TEST_F(AlertsInGame, AnAlertHoldsOnlyInsideItsTimeWindowOfGameMinutes) {
    // Too many minerals all game long; the default window of MineralHigh runs
    // from minute 4 (exclusive) to minute 45 (exclusive).
    Monitor(AlertKind::ApmLow).enable = false;
    game.At(AtSecond(1), [this] { game.SetMinerals(2000); });
    EndAtSecond(2800);
    EXPECT_TRUE(MessagesBetween(3, 241).empty()) << "after the start message";
    const std::vector<std::string> shown = MessagesBetween(241, 2701);
    EXPECT_EQ(shown, std::vector<std::string>(shown.size(), "Use more MINERAL!"));
    EXPECT_GE(shown.size(), 4u * (2700 - 241));
    EXPECT_TRUE(MessagesBetween(2703, 2800).empty()) << "the text goes two seconds after the window ends";
}
