/*
 * Works out which file controls can be used from the coaching switch, the number of files and the
 * selected file.
 */
#include "coaching/FileControls.h"

#include "coaching/TrainingFile.h"

namespace tempora {

FileControls EnabledFileControls(bool coachingEnabled, std::size_t fileCount, const TrainingFile* selected) {
    FileControls controls;
    const bool file = selected != nullptr;
    controls.list = coachingEnabled;
    controls.move = coachingEnabled && file && fileCount >= 2;
    controls.onOff = coachingEnabled && file;
    controls.edit = file;
    controls.simulate = file;
    controls.buildOrders = file;
    // Testing `file` first keeps a null selection from being dereferenced.
    controls.strategy = file && !selected->strategy.empty();
    return controls;
}

}  // namespace tempora
