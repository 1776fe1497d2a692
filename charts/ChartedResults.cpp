#include "charts/ChartedResults.h"

namespace tempora {

void ChartedResults::AddFirst(std::unique_ptr<GameResults> results) {
    if (results) results_.insert(results_.begin(), std::move(results));
}

}  // namespace tempora
