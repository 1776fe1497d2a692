#pragma once
#include <string>

#include "review/Review.h"

namespace tempora::review {

// The review in one line: "9 of 12 steps played, 1 not recognised, 6 s late
// on average; Spawning Pool 12 s late @10 instead of @9; missed Evolution
// Chamber; the game ended at 05:10, before 2 steps; supply blocked twice
// (21 s)". Every goal of the plan but a reminder that repeats is a step. The
// step named is the one furthest off its time (off its supply, for a plan
// paced by supply alone).
std::string SummaryLine(const Review& review);

// "late" or "early" with the seconds: "12 s late", "3 s early", "on time".
std::string DelayWords(int deltaSeconds);

}  // namespace tempora::review
