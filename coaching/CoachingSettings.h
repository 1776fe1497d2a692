#pragma once
#include <string>

namespace tempora {

class Profile;

// The Coaching page's options, in section "MAIN" of the profile: whether the
// coach runs, whether goals with a duration wait for F9, how many seconds
// ahead a goal is announced, and the training folder in use (a subfolder of
// the training folder by name; empty for the training folder itself).
struct CoachingSettings {
    bool coachingEnabled = true;   // "ENCOACHING"
    bool waitForF9 = true;         // "WAITKEY"
    int announceAhead = 5;         // "ADVANCE"
    std::string folder;            // "FOLDER"

    // Missing keys take the defaults above.
    void Load(Profile& profile);
    void Save(Profile& profile) const;

    // The folder as the training library names it: "." for the training folder itself.
    std::string LibraryFolder() const { return folder.empty() ? "." : folder; }
};

}  // namespace tempora
