#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "coaching/GameResults.h"

namespace tempora {

// The results the Charts page draws, newest first: the results of a game
// just played go to the front, where the page draws first.
class ChartedResults {
public:
    void AddFirst(std::unique_ptr<GameResults> results);

    std::size_t Count() const { return results_.size(); }
    const GameResults& At(std::size_t index) const { return *results_.at(index); }

private:
    std::vector<std::unique_ptr<GameResults>> results_;
};

}  // namespace tempora
