#include <gtest/gtest.h>

#include "fakes/GameWorld.h"

using namespace tempora;

// Input that never pauses for a whole poll (a mouse kept moving over the main
// window, a program that keeps asking it questions) cuts every wait for the
// game window short; the window must still be looked for at the poll's rhythm.
TEST(SteadyInput, DoesNotKeepTheLinkFromFindingTheGameWindow) {
    GameWorld world;
    SimulatedGame& game = world.game;
    game.windowOpen = false;
    game.At(3000, [&] { game.windowOpen = true; });
    for (std::uint32_t at = 0; at < 20000; at += 100) game.Post(at, [] {});
    // A game that begins while the input goes on, and is past its first six
    // seconds when the input ends: only a link attached in time takes it.
    game.BeginGame(6000, SimulatedGame::GameSetup{});
    game.At(25000, [&] { game.EndProcess(); });
    world.StopAt(30000);

    world.Run();
    ASSERT_GE(world.log.lines.size(), 3u);
    EXPECT_EQ(world.log.lines[1], "Waiting for game...");
    EXPECT_EQ(world.log.lines[2], "Game started (Multiplayer)");
}
