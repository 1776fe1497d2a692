#pragma once
#include <string>

namespace tempora::review {

// The catalogue action a goal's text names ("Build Spawning Pool @9" is
// Build Spawning Pool), ignoring letter case and the " @N" supply; 0 for a
// text that names no game action ("Scout", "Attack").
int ActionOfGoal(const std::string& text);

// What an action makes, without its verb: "Spawning Pool" of "Build Spawning
// Pool"; the whole text when it has a single word.
std::string ActionObject(const std::string& text);

}  // namespace tempora::review
