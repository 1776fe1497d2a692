/*
 * Checks ChooseLink, which turns a description of the situation into the link to use and a
 * sentence telling the player why. A readable game in automatic mode is followed through its
 * memory. Otherwise the clock is armed if there is something to coach, and if not, Tempora waits
 * for a game. A clock already running with no game window stays in use.
 */
#include <gtest/gtest.h>

#include "gamelink/LinkChoice.h"

using namespace tempora;

TEST(LinkChoice, TakesTheMemoryOfAGameItCanReadElseArmsTheClock) {
    const GameLinkMode kAuto = GameLinkMode::Automatic;
    const GameLinkMode kClock = GameLinkMode::ClockOnly;
    // The situation has no field for a key press, so the row for a key during a live game holds
    // the same values as the first row and must give the same answer. The second row shows that
    // following a game does not depend on having something to coach.
    struct Case {
        const char* name;
        LinkSituation situation;  // mode, window, unreadable, canCoach, clockRunning
        LinkInUse link;
        const char* why;
    } cases[] = {
        {"readable game", {kAuto, true, false, true, false}, LinkInUse::Memory, "Following the game: Tempora reads"},
        {"readable game, nothing to coach", {kAuto, true, false, false, false}, LinkInUse::Memory, "Following"},
        {"unreadable game", {kAuto, true, true, true, false}, LinkInUse::ClockArmed,
         "This version of the game cannot be read by Tempora: press Scroll Lock when the game begins"},
        {"no game", {kAuto, false, false, true, false}, LinkInUse::ClockArmed,
         "No game that Tempora can read: press Scroll Lock when the game begins to coach by the clock"},
        {"clock only beside a readable game", {kClock, true, false, true, false}, LinkInUse::ClockArmed,
         "Game link \"Clock only\": press Scroll Lock"},
        {"no game, nothing to coach", {kAuto, false, false, false, false}, LinkInUse::WaitForGame,
         "Waiting for a game Tempora can read; to coach by the clock, turn coaching on"},
        {"clock only, nothing to coach", {kClock, false, false, false, false}, LinkInUse::WaitForGame,
         "Game link \"Clock only\"; to coach by the clock"},
        // The key pressed during a game the memory link follows: the clock is
        // not armed, so the key does nothing.
        {"key during a live game", {kAuto, true, false, true, false}, LinkInUse::Memory, "Following the game"},
        {"clock running", {kAuto, false, false, true, true}, LinkInUse::Clock,
         "Coaching by the clock: the game's replay ends it, or End or F11 by hand"},
    };
    for (const Case& c : cases) {
        const LinkChoice choice = ChooseLink(c.situation);
        EXPECT_EQ(choice.link, c.link) << c.name;
        // rfind with position 0 can match only at the very start, so each why in the table is a
        // required beginning and the rest of the sentence may be reworded freely.
        EXPECT_EQ(choice.why.rfind(c.why, 0), 0u) << c.name << ": " << choice.why;
    }
    // The sixth field is the clock key. The table leaves it out and so gets the default, which the
    // sentences call Scroll Lock; with F12 chosen, the sentence must name that key instead.
    LinkSituation f12{kAuto, false, false, true, false, clock_key::kF12};
    EXPECT_NE(ChooseLink(f12).why.find("press F12 when"), std::string::npos);
}
