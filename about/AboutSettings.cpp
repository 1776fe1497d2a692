#include "about/AboutSettings.h"

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "platform/Profile.h"

namespace tempora {

namespace {
constexpr char kSection[] = "OPTIONS";
constexpr char kSoundsKey[] = "SOUNDS";
}  // namespace

AboutSettings::AboutSettings(Profile& profile) : profile_(profile) {
    std::string stored = profile_.GetString(kSection, kSoundsKey, "");
    // A folder that has gone stays stored until the user chooses another one.
    if (!stored.empty() && PathExists(stored)) {
        SetSoundsFolder(stored);
        soundsFolderText_ = stored;
    } else {
        soundsFolderText_ = SoundsFolder();
    }
}

void AboutSettings::ChooseSoundsFolder(const std::string& folder) {
    soundsFolderText_ = folder;
    profile_.WriteString(kSection, kSoundsKey, folder);
    SetSoundsFolder(folder);
}

}  // namespace tempora
