#pragma once
#include <string_view>

namespace tempora {

// The supplies a goal can name: the game counts at most 200.
constexpr int kMinGoalSupply = 1;
constexpr int kMaxGoalSupply = 200;

// The supply at which a goal should be given, when its text ends in " @N"
// (a space, "@", N from 1 to 200 written in digits, nothing after it), as in
// "Build Spawning Pool @9"; 0 when it names none. The text itself keeps the
// "@N", so that every reader and writer, old or new, keeps it as written.
int GoalSupplyOf(std::string_view text);

// The text without the " @N" it ends in, when it names a supply: the action
// itself ("Build Spawning Pool"), for lists that show the supply apart.
std::string_view WithoutGoalSupply(std::string_view text);

}  // namespace tempora
