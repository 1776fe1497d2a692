/*
 * Builds the paths of records and goal sounds by plain joining; nothing is put after DataFolder's
 * or SoundsFolder's result, so each must end with a separator.
 */
#include "coaching/RecordPaths.h"

#include "base/Folders.h"
#include "coaching/TrainingFile.h"

namespace tempora {

std::string RecordPath(const TrainingFile& file, bool create) {
    std::string path = DataFolder(file.kindFolder, create);
    if (!file.folder.empty() && file.folder != ".") path += file.folder + kPathSeparator;
    return path + file.fileName;
}

std::string GoalSoundPath(const Goal& goal) { return SoundsFolder() + goal.sound; }

}  // namespace tempora
