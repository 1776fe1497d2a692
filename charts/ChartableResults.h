#pragma once
#include <memory>
#include <string>

#include "coaching/GameResults.h"

namespace tempora {

// Reads a results file to be charted. Null when it fails to read, and also
// when it reads but holds fewer than the two build orders a chart needs (a
// training file picked through "All Files", say): both are refused alike.
std::unique_ptr<GameResults> LoadChartableResults(const std::string& fullPath);

// Whether a record holds the player's and the coach's build order.
bool IsChartable(const GameResults& results);

}  // namespace tempora
