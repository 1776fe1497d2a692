#include "review/Alignment.h"

#include <cstdlib>

namespace tempora::review {
namespace {

// The best alignment of two prefixes: more matches first, then the smaller
// sum of the matched pairs' time differences.
struct Score {
    int matches = 0;
    long long distance = 0;

    bool BetterThan(const Score& other) const {
        return matches != other.matches ? matches > other.matches : distance < other.distance;
    }
};

}  // namespace

std::vector<int> AlignByAction(const std::vector<TimedAction>& planned, const std::vector<TimedAction>& played) {
    const size_t rows = planned.size() + 1, columns = played.size() + 1;
    std::vector<Score> best(rows * columns);
    auto at = [&](size_t i, size_t j) -> Score& { return best[i * columns + j]; };
    // The score of matching planned i - 1 with played j - 1 after the best of the prefixes before them.
    auto matching = [&](size_t i, size_t j) {
        Score matched = at(i - 1, j - 1);
        ++matched.matches;
        matched.distance += std::llabs(static_cast<long long>(played[j - 1].time) - planned[i - 1].time);
        return matched;
    };
    auto same = [](const Score& a, const Score& b) { return !a.BetterThan(b) && !b.BetterThan(a); };
    for (size_t i = 1; i < rows; ++i) {
        for (size_t j = 1; j < columns; ++j) {
            Score score = at(i - 1, j).BetterThan(at(i, j - 1)) ? at(i - 1, j) : at(i, j - 1);
            if (planned[i - 1].action == played[j - 1].action && matching(i, j).BetterThan(score)) {
                score = matching(i, j);
            }
            at(i, j) = score;
        }
    }
    // Back from the end, taking a match wherever it is what made the score.
    std::vector<int> match(planned.size(), -1);
    size_t i = planned.size(), j = played.size();
    while (i > 0 && j > 0) {
        const Score& here = at(i, j);
        if (planned[i - 1].action == played[j - 1].action && same(here, matching(i, j))) {
            match[--i] = static_cast<int>(--j);
            continue;
        }
        if (same(here, at(i - 1, j))) {
            --i;
        } else {
            --j;
        }
    }
    return match;
}

}  // namespace tempora::review
