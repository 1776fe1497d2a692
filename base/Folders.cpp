/*
 * Works out the program's folders from the executable's path and the sounds setting.
 * SetExecutablePath comes first; ProgramFolder then computes its answer on the first call and
 * keeps it, and the other folders are built on that. The state lies in file-level variables
 * without a lock.
 */
#include "base/Folders.h"

#include "base/FileSystem.h"
#include "base/TextCompare.h"

namespace tempora {
namespace {

std::string executablePath;
std::string programFolder;
std::string soundsSetting;

std::string ComputeProgramFolder(const std::string& path) {
    size_t last = path.rfind(kPathSeparator);
    // An executable given without any folder lies in the current one.
    std::string folder = last == std::string::npos ? std::string(".") : path.substr(0, last);
    size_t parent = folder.rfind(kPathSeparator);
    if (parent != std::string::npos) {
        std::string lastComponent = folder.substr(parent + 1);
        if (EqualsIgnoringCase(lastComponent, "debug") || EqualsIgnoringCase(lastComponent, "release")) {
            // With '\\' as separator, "C:\\tempora\\Release\\t.exe" gives "C:\\tempora\\Release",
            // which is cut here to "C:\\tempora".
            folder.resize(parent);
        }
    }
    return folder + kPathSeparator;
}

}  // namespace

void SetExecutablePath(const std::string& path) {
    executablePath = path;
    // Empty means not yet computed, as a computed folder ends with a separator.
    programFolder.clear();
}

const std::string& ProgramFolder() {
    if (programFolder.empty()) programFolder = ComputeProgramFolder(executablePath);
    return programFolder;
}

std::string DataFolder(const std::string& name, bool create) {
    std::string path = ProgramFolder() + name;
    if (create && !PathExists(path)) CreateFolder(path);
    return path + kPathSeparator;
}

std::string SoundsFolder() {
    if (soundsSetting.empty()) return ProgramFolder() + "sounds" + kPathSeparator;
    // The separator is added to the setting itself, so later calls find it there.
    if (soundsSetting.back() != kPathSeparator) soundsSetting += kPathSeparator;
    return soundsSetting;
}

void SetSoundsFolder(const std::string& path) { soundsSetting = path; }

std::string DefaultSoundPath() { return SoundsFolder() + "message.wav"; }

}  // namespace tempora
