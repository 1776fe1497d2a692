#pragma once
#include <string>

namespace tempora {

class Profile;

// The About page's one option: the folder of the sound files, kept in
// "OPTIONS"/"SOUNDS". A stored folder that exists is handed to the program's
// folders when the page is made, so alerts, coaching and the simulation play
// from it; a choice of the user is saved and handed over at once.
class AboutSettings {
public:
    explicit AboutSettings(Profile& profile);

    // What the page shows: the stored folder as it was written, or the
    // default sounds folder when nothing usable is stored.
    const std::string& SoundsFolderText() const { return soundsFolderText_; }

    void ChooseSoundsFolder(const std::string& folder);

private:
    Profile& profile_;
    std::string soundsFolderText_;
};

}  // namespace tempora
