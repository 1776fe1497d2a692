#pragma once
#include <string>
#include <vector>

#include "review/Review.h"

namespace tempora {

// One step of a build order over the reviewed games that played it: its
// delays in the order of the games given (oldest first).
struct StepDelays {
    std::string goal;
    std::vector<int> delays;  // seconds; late above 0
    int missed = 0;           // games in which it was missed

    double Mean() const;
    double Spread() const;  // the standard deviation; 0 under two games
};

// A game's matched and missed steps, as the report keeps them.
struct ReviewedDelay {
    std::string goal;
    bool matched = false;
    int delay = 0;
};
std::vector<ReviewedDelay> DelaysOf(const review::Review& review);

// The steps of many games of one build order, in the order they first come,
// each with its delays in the games' order.
std::vector<StepDelays> CollectStepDelays(const std::vector<const std::vector<ReviewedDelay>*>& games);

}  // namespace tempora
