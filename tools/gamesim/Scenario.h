#pragma once
// A scenario: the script that drives the simulated game, one command a line
// (the format is described in README.md beside this file).
#include <cstdint>
#include <string>
#include <vector>

namespace tempora::gamesim {

enum class Command {
    Speed,           // number: frame-counter speed, 1 = real time (24 frames a second)
    Frame,           // value: frame counter
    Name,            // text: local player's name
    Player,          // slot, value (race byte), text (name)
    Tag,             // text: game-type tag, up to 4 characters
    Replay,          // value: replay flag byte
    EndWatch,        // value: end-watch value
    EndWatchChange,  // the end watch takes a new value (old + 1)
    Minerals,        // value
    Gas,             // value
    Supply,          // text after the lead byte
    ChatIndex,       // value: the index of the chat line written next
    Wait,            // number: real seconds
    Until,           // value: game time in seconds; waits for the frame counter
    Foreground,      // bring the window to the front
    Repaint,         // paint the whole window anew, as the game does all the time
    Dump,            // write the dump file now
    Exit,            // value: exit code; the process ends
    Order,           // text: what the local player orders (a unit, building, research or upgrade)
    Press,           // value: a virtual-key code the player presses (down and up, as the keyboard does)
};

struct Step {
    Command command = Command::Dump;
    int line = 0;            // line of the scenario file, from 1
    double number = 0;       // Speed, Wait
    std::int64_t value = 0;  // see Command
    int slot = 0;            // Player
    std::string text;        // Name, Player, Tag, Supply, Order
};

struct Scenario {
    std::vector<Step> steps;
};

// Parses a scenario. On success returns true; otherwise `error` says
// "line N: what is wrong" and `scenario` is left as it was.
bool ParseScenario(const std::string& text, Scenario& scenario, std::string& error);

// "m:ss" or "h:mm:ss" (minutes may exceed 59 in the first form) as seconds; -1 if malformed.
std::int64_t ParseGameTime(const std::string& text);

}  // namespace tempora::gamesim
