/*
 * Picks one player's commands out of a replay and gives the frame length of a game speed.
 */
#include "replay/Replay.h"

namespace tempora::replay {

std::vector<Command> CommandsOf(const Replay& replay, uint8_t playerId) {
    std::vector<Command> commands;
    for (const Command& command : replay.commands) {
        if (command.player == playerId) commands.push_back(command);
    }
    return commands;
}

int FrameMilliseconds(uint8_t speed) {
    // Slowest, Slower, Slow, Normal, Fast, Faster, Fastest.
    static const int kMilliseconds[] = {167, 111, 83, 67, 56, 48, 42};
    // A speed of 7 or more has no table entry and counts as Fastest.
    return speed < 7 ? kMilliseconds[speed] : 42;
}

}  // namespace tempora::replay
