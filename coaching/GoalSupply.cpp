#include "coaching/GoalSupply.h"

namespace tempora {

int GoalSupplyOf(std::string_view text) {
    const std::size_t at = text.rfind(" @");
    if (at == std::string_view::npos) return 0;
    const std::string_view digits = text.substr(at + 2);
    // Three digits at most, and no leading zero: "@009" is no way to write 9.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0') return 0;
    int supply = 0;
    for (char c : digits) {
        if (c < '0' || c > '9') return 0;
        supply = supply * 10 + (c - '0');
    }
    return supply >= kMinGoalSupply && supply <= kMaxGoalSupply ? supply : 0;
}

std::string_view WithoutGoalSupply(std::string_view text) {
    return GoalSupplyOf(text) != 0 ? text.substr(0, text.rfind(" @")) : text;
}

}  // namespace tempora
