#pragma once
#include <cstdint>
#include <string>

namespace tempora {

// The kind of a goal, told by the verb its text begins with. The values are
// fixed: charts use them as an index into their four box colours.
enum class GoalKind : std::uint8_t { Other = 0, Unit = 1, Research = 2, Structure = 3 };

// "add ", "build", "warp", "evolv" are structures; "train", "hatch", "morph"
// units; "resea", "upgra" research; anything else is Other. Only the
// beginning of the text is compared, ignoring case and without trimming.
GoalKind GoalKindOf(const std::string& text);

}  // namespace tempora
