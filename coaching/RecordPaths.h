#pragma once
#include <string>

#include "coaching/Goal.h"

namespace tempora {

class TrainingFile;

// Where a record lives: the data folder of its kind ("training" or "results",
// created with `create`), its subfolder unless that is empty or ".", its name.
std::string RecordPath(const TrainingFile& file, bool create);

// The full path of a goal's own sound in the sounds folder.
std::string GoalSoundPath(const Goal& goal);

}  // namespace tempora
