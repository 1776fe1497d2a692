#pragma once
#include <string>

namespace tempora::replay {

// A results file as a training file: the player's recorded build order, each
// goal at the time they really confirmed it, becomes the build order to
// train. False with `error` set when the file cannot be read or records no
// goal of the player.
bool ImportResults(const std::string& path, std::string& trainingText, std::string& error);

}  // namespace tempora::replay
