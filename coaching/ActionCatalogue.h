#pragma once

namespace tempora {

// The built-in list of the game actions a build order is made of, ids 1 to
// 166: Terran 1-58, Protoss 59-114, Zerg 115-164, two Protoss extras 165-166.
// The id also names the action's spoken announcement, "<id>.wav", in the
// sounds folder.
int ActionCount();
// The goal text of an action ("Build Pylon"); null for an id outside 1..166.
const char* ActionText(int id);
// The action's duration in seconds; 0 for an id outside 1..166.
int ActionDuration(int id);

}  // namespace tempora
