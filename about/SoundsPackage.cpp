#include "about/SoundsPackage.h"

#include "base/FileSystem.h"
#include "coaching/ActionCatalogue.h"

namespace tempora {

namespace {

struct FixedSound {
    const char* action;
    const char* file;
};

// The sounds that belong to no action; the alert rows name the alerts'
// default files, not the ones currently chosen for them.
const FixedSound kFixedSounds[] = {
    {"Good Luck!", "goodluck.wav"},   {"APM low", "apmlow.wav"},    {"Mineral low", "minlow.wav"},
    {"Gas low", "gaslow.wav"},        {"Mineral high", "minhigh.wav"}, {"Gas high", "gashigh.wav"},
    {"Supply low", "supplylow.wav"},  {"Default message", "message.wav"},
};

std::string FileCell(const std::string& soundsFolder, const std::string& name) {
    std::string path = soundsFolder + name;
    return FileExists(path) ? path : std::string(kMissingSound);
}

}  // namespace

std::vector<SoundPackageRow> SoundPackageRows(const std::string& soundsFolder) {
    std::vector<SoundPackageRow> rows;
    for (int id = 1; id <= ActionCount(); ++id)
        rows.push_back({ActionText(id), ActionDuration(id), FileCell(soundsFolder, std::to_string(id) + ".wav")});
    for (const FixedSound& sound : kFixedSounds) rows.push_back({sound.action, 0, FileCell(soundsFolder, sound.file)});
    return rows;
}

}  // namespace tempora
