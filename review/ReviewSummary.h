#pragma once
#include <string>

#include "review/Review.h"

namespace tempora::review {

// The review in one line: "9 of 11 steps, 6 s late on average; Spawning
// Pool 12 s late @10 instead of @9; missed Evolution Chamber; supply blocked
// twice (21 s)". The step named is the one furthest off its time; unknown
// goals count in neither number.
std::string SummaryLine(const Review& review);

// "late" or "early" with the seconds: "12 s late", "3 s early", "on time".
std::string DelayWords(int deltaSeconds);

}  // namespace tempora::review
