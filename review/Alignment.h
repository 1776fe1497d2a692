#pragma once
#include <vector>

namespace tempora::review {

// One entry of a sequence to align: a catalogue action at a time (seconds).
struct TimedAction {
    int action = 0;
    int time = 0;
};

// Aligns the plan with what was played, keeping both orders: the most goals
// matched to a step of the same action (a longest common subsequence), and
// among alignments with as many matches the one whose matched times lie
// closest together. So a step skipped, swapped or added costs only itself,
// never the steps after it. Returns, per planned entry, the index of its
// played entry or -1.
std::vector<int> AlignByAction(const std::vector<TimedAction>& planned, const std::vector<TimedAction>& played);

}  // namespace tempora::review
