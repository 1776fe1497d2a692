#pragma once
#include <string>

namespace tempora {

// The one in-game message line, shared by the game start and the alert
// monitors: whoever puts up a text replaces what was there, and the game loop
// draws it on each of the next 8 ticks.
struct TimedMessage {
    static constexpr int kTextSize = 128;  // 127 characters and the zero
    static constexpr int kTicks = 8;

    char text[kTextSize] = {};
    int ticks = 0;

    // Copies `message`, cut to 127 characters, and sets the count to 8.
    void Set(const std::string& message);
};

}  // namespace tempora
