#pragma once
#include <string>

#include "coaching/BuildOrder.h"

namespace tempora {

// The text of one build-order section, in the grammar the reader reads back:
// header, matchup, author, description, date, then one "at" line per goal.
std::string BuildOrderSectionText(const BuildOrder& buildOrder);

}  // namespace tempora
