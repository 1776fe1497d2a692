#include "charts/ChartableResults.h"

namespace tempora {

bool IsChartable(const GameResults& results) {
    return results.loadResult == kReadOk && results.buildOrders.size() >= 2;
}

std::unique_ptr<GameResults> LoadChartableResults(const std::string& fullPath) {
    auto results = std::make_unique<GameResults>();
    results->Load(fullPath);
    if (!IsChartable(*results)) return nullptr;
    return results;
}

}  // namespace tempora
