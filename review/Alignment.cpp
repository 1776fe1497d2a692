#include "review/Alignment.h"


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

std::vector<int> Align(size_t plannedCount, size_t playedCount, const Fits& fits, const Distance& distance) {
    const size_t rows = plannedCount + 1, columns = playedCount + 1;
    std::vector<Score> best(rows * columns);
    auto at = [&](size_t i, size_t j) -> Score& { return best[i * columns + j]; };
    // The score of matching planned i - 1 with played j - 1 after the best of the prefixes before them.
    auto matching = [&](size_t i, size_t j) {
        Score matched = at(i - 1, j - 1);
        ++matched.matches;
        matched.distance += distance(i - 1, j - 1);
        return matched;
    };
    auto same = [](const Score& a, const Score& b) { return !a.BetterThan(b) && !b.BetterThan(a); };
    for (size_t i = 1; i < rows; ++i) {
        for (size_t j = 1; j < columns; ++j) {
            Score score = at(i - 1, j).BetterThan(at(i, j - 1)) ? at(i - 1, j) : at(i, j - 1);
            if (fits(i - 1, j - 1) && matching(i, j).BetterThan(score)) {
                score = matching(i, j);
            }
            at(i, j) = score;
        }
    }
    // Back from the end, taking a match wherever it is what made the score.
    std::vector<int> match(plannedCount, -1);
    size_t i = plannedCount, j = playedCount;
    while (i > 0 && j > 0) {
        const Score& here = at(i, j);
        if (fits(i - 1, j - 1) && same(here, matching(i, j))) {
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
