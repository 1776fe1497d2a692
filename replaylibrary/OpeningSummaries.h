#pragma once
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "replaylibrary/LibraryQueries.h"

namespace tempora::replaylibrary {

// The openings of every matchup, with their consensus steps, are kept ready
// in the tables `openings` and `opening_steps`: asking for them then reads a
// few rows instead of every step of every game. An add refreshes the
// (matchup, opening) pairs whose games it added or dropped.
using OpeningKey = std::pair<std::string, std::string>;  // matchup, opening

void CreateOpeningSummaryTables(Database& database);
void RefreshOpeningSummaries(Database& database, const std::set<OpeningKey>& keys);
void RefreshAllOpeningSummaries(Database& database);

// The kept summaries of one matchup (all when empty), as SummariseOpenings
// orders them.
std::vector<OpeningSummary> StoredOpeningSummaries(Database& database, const std::string& matchup);

}  // namespace tempora::replaylibrary
