/*
 * Loads a results file and lets it through only if it read without error and holds two build
 * orders, otherwise turning the read code and line into a reason.
 */
#include "charts/ChartableResults.h"

namespace tempora {

bool IsChartable(const GameResults& results) {
    return results.loadResult == kReadOk && results.buildOrders.size() >= 2;
}

std::string UnchartableReason(const GameResults& results, int line) {
    const int code = results.loadResult;
    if (code == kCannotOpen) return ReadCodeExplanation(code);
    // Read errors are told before the count, since a failed read is unchartable whatever it holds.
    if (code != kReadOk)
        return "error " + std::to_string(code) + " at line " + std::to_string(line) + ": " + ReadCodeExplanation(code);
    if (!IsChartable(results)) return "fewer than two build orders: not a results file";
    return "";
}

std::unique_ptr<GameResults> LoadChartableResults(const std::string& fullPath, std::string* whyNot) {
    auto results = std::make_unique<GameResults>();
    int line = 0;
    // Stored before the check, because IsChartable and UnchartableReason both judge by this field.
    results->loadResult = results->ReadPath(fullPath, line);
    if (IsChartable(*results)) return results;
    if (whyNot) *whyNot = UnchartableReason(*results, line);
    return nullptr;
}

}  // namespace tempora
