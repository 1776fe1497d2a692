#pragma once
#include <string>
#include <vector>

namespace tempora {

class Profile;

// How Tempora follows the game: by reading the game's memory when it finds a
// version it can read, else by a clock the player starts with a key.
enum class GameLinkMode { Automatic, ClockOnly };

// The keys of a clocked game, as virtual-key codes. The start key is the
// player's choice; Scroll Lock by default: no version of the game gives it a
// command, none of Tempora's in-game keys (F5 to F9, F11, Pause, Enter, Esc)
// is it, and pressed in any other program it only lights a lamp. The keys that
// keep the clock in step sit in the block above the arrows, which the game's
// hotkeys leave alone: Home pauses and resumes, Page Up sets the clock one
// second later, Page Down one second earlier, End stops the game by hand
// (as F11 does).
namespace clock_key {
constexpr int kScrollLock = 145;
constexpr int kF12 = 123;
constexpr int kInsert = 45;
constexpr int kPauseResume = 36;  // Home
constexpr int kLater = 33;        // Page Up
constexpr int kEarlier = 34;      // Page Down
constexpr int kStop = 35;         // End
constexpr int kF11 = 122;
}  // namespace clock_key

// The start keys the player can choose from, in the order the page lists them.
const std::vector<int>& StartKeyChoices();
// "Scroll Lock", "F12", "Insert" ... ; the code in hexadecimal for another key.
std::string KeyName(int virtualKey);

// The Coaching page's "Game link" part, in section "CLOCK" of the profile:
// the link, the start key, whether the clock starts by the player's usual
// delay, the delays learnt from the last games' replays, and where the player
// put the overlay.
struct ClockLinkSettings {
    static constexpr int kDelaysKept = 5;

    GameLinkMode mode = GameLinkMode::Automatic;  // "LINK": 0 Automatic, 1 Clock only
    int startKey = clock_key::kScrollLock;        // "STARTKEY", one of StartKeyChoices()
    bool startByUsualDelay = true;                // "USUALDELAY"
    std::vector<int> delaysMs;                    // "DELAYS": the newest last, "1600 2000"
    // The overlay's place relative to the game window's top-left corner, in
    // pixels of a 96-DPI screen; "OVERLAYX", "OVERLAYY".
    int overlayX = 0;
    int overlayY = 0;

    void Load(Profile& profile);
    void Save(Profile& profile) const;

    // Keeps a delay learnt from a replay, the oldest beyond kDelaysKept dropped.
    void AddDelay(int ms);
    // The usual delay: the median of the delays kept (0 when there is none;
    // never negative, a clock is not started late on purpose).
    int UsualDelayMs() const;
    // How much earlier the next game's clock starts.
    int AheadMs() const { return startByUsualDelay ? UsualDelayMs() : 0; }
};

}  // namespace tempora
