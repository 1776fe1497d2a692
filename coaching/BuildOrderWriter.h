#pragma once
#include <string>

#include "coaching/BuildOrder.h"

namespace tempora {

// Appends one build-order section to a file, in the grammar the reader reads
// back: header, matchup, author, description, date, then one "at" line per
// goal. False (and nothing written) when the file cannot be opened.
bool WriteBuildOrderSection(const BuildOrder& buildOrder, const std::string& path);

// The section's text, as WriteBuildOrderSection appends it.
std::string BuildOrderSectionText(const BuildOrder& buildOrder);

}  // namespace tempora
