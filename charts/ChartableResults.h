#pragma once
#include <memory>
#include <string>

#include "coaching/GameResults.h"

namespace tempora {

// Reads a results file to be charted. Null when it fails to read, and also
// when it reads but holds fewer than the two build orders a chart needs (a
// training file picked through "All Files", say): both are refused alike, and
// `whyNot` (when given) receives the reason in the user's words.
std::unique_ptr<GameResults> LoadChartableResults(const std::string& fullPath, std::string* whyNot = nullptr);

// Whether a record holds the player's and the coach's build order.
bool IsChartable(const GameResults& results);

// Why a record read with that code, the reader having stopped at `line`,
// cannot be charted ("error -6 at line 5: goal line without ...", "fewer than
// two build orders: not a results file"); empty when it can.
std::string UnchartableReason(const GameResults& results, int line);

}  // namespace tempora
