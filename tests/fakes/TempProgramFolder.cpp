/*
 * Gives a test a real folder in the system's temporary directory and makes the program take it for
 * its own. The constructor creates it and sets the executable path and sounds folder; the
 * destructor deletes it and resets both. Those settings belong to no object, so with two instances
 * the latest to set them wins.
 */
#include "fakes/TempProgramFolder.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <algorithm>

#include "base/Folders.h"
#include "coaching/ActionCatalogue.h"
#include "fakes/FileContent.h"

namespace tempora {
namespace fs = std::filesystem;

TempProgramFolder::TempProgramFolder() {
    static std::atomic<int> serial{0};
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    // The time stamp tells runs apart, and the serial number tells apart folders made in one run,
    // even within one clock tick.
    fs::path folder = fs::temp_directory_path() /
                      ("tempora-test-" + std::to_string(stamp) + "-" + std::to_string(serial++));
    fs::create_directories(folder / "training");
    fs::create_directories(folder / "sounds");
    path_ = folder.string() + kPathSeparator;
    SetExecutablePath(path_ + "tempora.exe");
    SetSoundsFolder("");
}

TempProgramFolder::~TempProgramFolder() {
    std::error_code error;
    // With the error code a failed deletion does not throw out of the destructor; what cannot be
    // deleted stays.
    fs::remove_all(fs::path(path_), error);
    SetExecutablePath("");
    SetSoundsFolder("");
}

std::string TempProgramFolder::Native(const std::string& relativePath) const {
    std::string path = path_ + relativePath;
    for (char& c : path) {
        if (c == '/') c = kPathSeparator;
    }
    return path;
}

std::string TempProgramFolder::Write(const std::string& relativePath, const std::string& content) const {
    std::string path = Native(relativePath);
    fs::create_directories(fs::path(path).parent_path());
    // Binary mode keeps line ends as given. The temporary stream closes at the end of this
    // statement, so its content is flushed before the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string TempProgramFolder::Read(const std::string& relativePath) const {
    return FileContent(Native(relativePath));
}

bool TempProgramFolder::Exists(const std::string& relativePath) const {
    return fs::exists(Native(relativePath));
}

void TempProgramFolder::Remove(const std::string& relativePath) const {
    fs::remove(Native(relativePath));
}

std::vector<std::string> TempProgramFolder::List(const std::string& relativeFolder) const {
    std::vector<std::string> names;
    std::error_code error;
    // A missing folder sets `error` and gives no names; increment(error) ends the loop where ++
    // would throw.
    for (fs::directory_iterator entry(Native(relativeFolder), error), end; !error && entry != end;
         entry.increment(error)) {
        names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

void TempProgramFolder::AddCatalogueSounds() const {
    for (int id = 1; id <= ActionCount(); ++id) Write("sounds/" + std::to_string(id) + ".wav", "");
    Write("sounds/message.wav", "");
}

namespace {

// The folder of the process, furnished as an installation is.
struct ProcessFolder {
    ProcessFolder() {
        folder.AddCatalogueSounds();
        fs::create_directories(folder.Native("results"));
    }
    TempProgramFolder folder;
};

}  // namespace

const TempProgramFolder& TempProgramFolder::ForProcess() {
    // The constructor runs once, even if several threads make the first call together.
    static const ProcessFolder process;
    return process.folder;
}

}  // namespace tempora
