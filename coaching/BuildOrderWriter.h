#pragma once
#include <string>

#include "coaching/BuildOrder.h"

namespace tempora {

// "key=value" and its line end, the value cut so that the reader takes the
// line in one piece: a longer line would be read as a second line of an
// unknown key, and the file refused. (The program's code page has one byte a
// character.)
std::string KeyLine(const std::string& key, const std::string& value);

// The text of one build-order section, in the grammar the reader reads back:
// header, matchup, author, description, date, then one "at" line per goal.
std::string BuildOrderSectionText(const BuildOrder& buildOrder);

}  // namespace tempora
