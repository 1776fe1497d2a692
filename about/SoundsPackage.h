#pragma once
#include <string>
#include <vector>

namespace tempora {

// One row of the Sounds Package list: a sound the program can play, how long
// its action takes, and where its file is (or kMissingSound).
struct SoundPackageRow {
    std::string action;
    int duration = 0;  // seconds
    std::string file;  // the full path when the file exists in the sounds folder
};

constexpr char kMissingSound[] = "<missing>";

// Every sound of the package as the sounds folder (ending in a separator)
// holds it now: the catalogue's actions 1.wav to 166.wav by id, then the good
// luck wish, the six alerts' default sounds and the default coaching message.
std::vector<SoundPackageRow> SoundPackageRows(const std::string& soundsFolder);

}  // namespace tempora
