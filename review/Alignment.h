#pragma once
#include <cstddef>
#include <functional>
#include <vector>

namespace tempora::review {

// Whether planned entry i can be played entry j, and how far apart the two
// lie (seconds, or supply for a goal paced by supply alone).
using Fits = std::function<bool(std::size_t planned, std::size_t played)>;
using Distance = std::function<long long(std::size_t planned, std::size_t played)>;

// Aligns the plan with what was played, keeping both orders: the most
// planned entries matched to a played entry that fits them (a longest common
// subsequence), and among alignments with as many matches the one whose
// matched entries lie closest together. So a step skipped, swapped or added
// costs only itself, never the steps after it. Returns, per planned entry,
// the index of its played entry or -1.
std::vector<int> Align(std::size_t plannedCount, std::size_t playedCount, const Fits& fits, const Distance& distance);

}  // namespace tempora::review
