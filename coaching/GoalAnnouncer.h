#pragma once
#include <string>

namespace tempora {

// Where the coaching engine puts the text of a goal that falls due. The game
// link hands it the in-game texts; the engine needs nothing else of the game.
class GoalAnnouncer {
public:
    virtual ~GoalAnnouncer() = default;
    virtual void Announce(const std::string& text) = 0;
};

}  // namespace tempora
