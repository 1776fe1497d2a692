#pragma once
#include <cstddef>

namespace tempora {

class TrainingFile;

// Which of the Coaching page's controls can be used. What acts on a training
// file needs one selected, so that none is a button that does nothing (an
// empty or missing folder); what changes the list also needs coaching on.
struct FileControls {
    bool list = false;         // the training list
    bool move = false;         // "<<", "<", ">", ">>": two files to move
    bool onOff = false;
    bool edit = false;         // "&Edit..."
    bool simulate = false;     // "&Simulate..."
    bool buildOrders = false;  // "&BOs..."
    bool strategy = false;     // "Strate&gy": a file with a strategy page
};

FileControls EnabledFileControls(bool coachingEnabled, std::size_t fileCount, const TrainingFile* selected);

}  // namespace tempora
