#pragma once
#include <string>

namespace tempora {

class TrainingLibrary;

// The line drawn under the to-do line during a game: the next two waiting
// goals of the build order in use, soonest first, each with its supply when
// it is paced by one ("Build Gateway @10"), else with the time it falls due
// ("Build Gateway 01:00"):
//     Next: Build Gateway @10 · Build Gateway 01:00
// The dot is the ANSI code page's middle dot, as the game's texts are drawn.
// Empty when nothing is waiting, the file is off or has no build order in
// use; cut to the to-do line's 255 characters.
std::string NextGoalsLine(const TrainingLibrary& library, bool paceBySupply);

}  // namespace tempora
