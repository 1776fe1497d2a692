#include <gtest/gtest.h>

#include "alerts/AlertMonitor.h"
#include "fakes/GameWorld.h"
#include "fakes/KeyCodes.h"

using namespace tempora;

namespace {

// A multiplayer game from 1 s to 10 minutes; input comes after second 80 of
// game time, when the action total is no longer cleared by the meter.
struct InGameKeys : ::testing::Test {
    GameWorld world;
    SimulatedGame& game = world.game;
    InGameKeys() {
        game.HoldFrames(90000);
        game.BeginGame(1000, {});
        game.At(600000, [this] { game.ChangeEndWatch(); });
    }
    void Run(std::uint32_t stopAt = 601000) {
        world.StopAt(stopAt);
        world.Run();
        EXPECT_TRUE(world.AllProbesRan()) << "every check ran inside the game";
    }
    void Probe(std::uint32_t atMs, std::function<void()> check) { world.Probe(atMs, std::move(check)); }
    void ExpectActionsAt(std::uint32_t atMs, std::uint32_t expected, const char* why) {
        Probe(atMs, [this, expected, why] { EXPECT_EQ(world.link.Apm().ActionTotal(), expected) << why; });
    }
};

}  // namespace

TEST_F(InGameKeys, LettersAndDigitsCountOnlyWhenNotTypingAChatLine) {
    game.Key(100000, 'A');
    game.Key(100000, '7');
    game.Key(100000, 'a' - 32 + 25);  // Z
    game.Key(100000, 112);            // F1: no action
    ExpectActionsAt(100000, 3, "letters and digits");
    game.Key(101000, kEnter);         // the player opens the chat line
    game.Key(101000, 'H');
    game.Key(101000, 'I');
    ExpectActionsAt(101000, 3, "typing a chat line");
    game.Key(102000, kEnter);         // sends it
    game.Key(102000, 'B');
    ExpectActionsAt(102000, 4, "after the second Enter");
    game.Key(103000, kEnter);
    game.Key(103000, kEsc);           // Esc cancels the chat line
    game.Key(103000, 'C');
    ExpectActionsAt(103000, 5, "after Esc");
    game.At(104000, [this] { game.inFront = false; });
    game.Key(104000, kEnter);         // Enter typed in another program
    game.Key(104000, 'D');
    ExpectActionsAt(104000, 6, "Enter elsewhere does not start a chat line");
    Run();
}

TEST_F(InGameKeys, ClicksCountOnTheGameOutsideItsButtonArea) {
    struct Case {
        int x, y;
        bool counts;
    } cases[] = {
        {100, 400, false}, {1, 320, false}, {144, 479, false},  // inside, bounds included
        {200, 400, true},  {100, 300, true}, {0, 400, true},     // outside; x = 0 is outside
        {145, 479, true},  {144, 480, true},
    };
    std::uint32_t at = 100000;
    std::uint32_t expected = 0;
    for (const Case& c : cases) {
        game.Click(at, c.x, c.y);
        if (c.counts) ++expected;
        ExpectActionsAt(at, expected, "click");
        at += 1000;
    }
    game.At(at, [this] { game.inFront = false; });
    game.Click(at, 300, 300);
    ExpectActionsAt(at, expected, "a click while another window is in front");
    Run();
}

TEST_F(InGameKeys, F5SwitchesTheSoundAndSaysSoInTheChatRing) {
    game.Key(100000, kF5);
    Probe(100000, [this] {
        EXPECT_EQ(game.ChatLine(0), "Tempora: Sound OFF");
        EXPECT_FALSE(world.run.alertSoundsOn);
        EXPECT_FALSE(world.link.SoundOn());
    });
    game.Key(101000, kF5);
    Probe(101000, [this] {
        EXPECT_EQ(game.ChatLine(1), "Tempora: Sound ON");
        EXPECT_TRUE(world.run.alertSoundsOn);
    });
    game.At(102000, [this] { game.inFront = false; });
    game.Key(102000, kF5);  // works whichever window is in front
    // The next game starts with the sound on while the alert sounds stay off:
    // its first F5 says "Sound OFF".
    game.LeaveGame(601000);
    game.BeginGame(700000, {});
    Probe(700500, [this] {
        EXPECT_TRUE(world.link.SoundOn());
        EXPECT_FALSE(world.run.alertSoundsOn);
    });
    game.Key(701000, kF5);
    Run(702000);
    EXPECT_EQ(game.ChatLine(2), "Tempora: Sound OFF");
    EXPECT_EQ(game.ChatLine(3), "Tempora: Sound OFF");
    EXPECT_EQ(game.ChatIndex(), 4);
}
