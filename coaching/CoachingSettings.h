#pragma once
#include <string>

namespace tempora {

class Profile;

// The Coaching page's options, in section "MAIN" of the profile: whether the
// coach runs, whether goals with a duration wait for F9, how many seconds
// ahead a goal is announced, whether goals that name a supply are paced by it
// and how much supply ahead they are announced, whether the next goals are
// shown under the to-do line, the training folder in use (a subfolder of
// the training folder by name; empty for the training folder itself) and the
// file in use there when the program closed (its file name).
struct CoachingSettings {
    static constexpr int kMaxSupplyAhead = 199;  // a goal names 1 to 200

    bool coachingEnabled = true;   // "ENCOACHING"
    bool waitForF9 = true;         // "WAITKEY"
    int announceAhead = 5;         // "ADVANCE"
    bool paceBySupply = true;      // "SUPPLYPACE"
    int supplyAhead = 1;           // "SUPPLYADVANCE", 0 to kMaxSupplyAhead
    bool showNextGoals = true;     // "SHOWNEXT"
    std::string folder;            // "FOLDER"
    std::string file;              // "FILE"
    // Where the game saves its replays; empty: "maps\replays" below the
    // game's executable, found when Tempora attaches to it.
    std::string replayFolder;      // "REPLAYFOLDER"

    // Missing keys take the defaults above; a supply ahead out of its range
    // takes the nearer end of it.
    void Load(Profile& profile);
    void Save(Profile& profile) const;

    // Takes the supply-ahead field's text into `supplyAhead` when it holds a
    // number from 0 to kMaxSupplyAhead; anything else (also while the user
    // retypes it) leaves the value in use. True when taken.
    static bool ReadSupplyAhead(const std::string& fieldText, int& supplyAhead);

    // The replay folder in use: the one chosen, else the game's own
    // (`gamesOwn`, empty while it is not known).
    std::string ReplayFolderInUse(const std::string& gamesOwn) const {
        return replayFolder.empty() ? gamesOwn : replayFolder;
    }

    // The folder as the training library names it: "." for the training folder itself.
    std::string LibraryFolder() const { return folder.empty() ? "." : folder; }
};

}  // namespace tempora
