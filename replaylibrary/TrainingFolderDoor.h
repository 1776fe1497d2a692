#pragma once
#include <string>

namespace tempora::replaylibrary {

// What the Replays page asks of the training folder, which the Coaching page
// shows and owns: the application answers for it. Either call, when it
// writes a file, leaves the Coaching page listing it selected.
class TrainingFolderDoor {
public:
    virtual ~TrainingFolderDoor() = default;
    // The import of a replay as the Coaching page's Import does it (players
    // chosen in a dialog, starting on the one `playerFilter` names); false
    // when cancelled or impossible (then said).
    virtual bool ImportReplay(const std::string& path, const std::string& playerFilter) = 0;
    // A new training file `name` (never over another) holding `text`; false
    // with `error` when it cannot be written.
    virtual bool AddTrainingFile(const std::string& name, const std::string& text, std::string& error) = 0;
};

}  // namespace tempora::replaylibrary
