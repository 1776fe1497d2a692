#pragma once
// The program folder a fuzz target works in: made once per process in the
// temporary folder, with the catalogue's sounds (1.wav to 166.wav and
// message.wav), so that goal sounds are found as in an installation, and a
// training and a results folder. Removed when the process ends normally.
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "base/Folders.h"
#include "coaching/ActionCatalogue.h"

namespace tempora::fuzz {

class FuzzProgramFolder {
public:
    FuzzProgramFolder() {
        namespace fs = std::filesystem;
        root_ = fs::temp_directory_path() / ("tempora-fuzz-" + std::to_string(::getpid()));
        fs::create_directories(root_ / "sounds");
        fs::create_directories(root_ / "training");
        fs::create_directories(root_ / "results");
        for (int id = 1; id <= ActionCount(); ++id) Touch(root_ / "sounds" / (std::to_string(id) + ".wav"));
        Touch(root_ / "sounds" / "message.wav");
        SetExecutablePath((root_ / "tempora.exe").string());
        SetSoundsFolder("");
    }
    ~FuzzProgramFolder() {
        std::error_code error;
        std::filesystem::remove_all(root_, error);
    }

    std::filesystem::path Path(const std::string& relative) const { return root_ / relative; }

    // Writes a file below the folder, replacing it.
    void Write(const std::string& relative, const std::string& content) const {
        std::ofstream(root_ / relative, std::ios::binary | std::ios::trunc) << content;
    }

    // The one folder of the process.
    static FuzzProgramFolder& Get() {
        static FuzzProgramFolder folder;
        return folder;
    }

private:
    static void Touch(const std::filesystem::path& path) { std::ofstream(path, std::ios::binary); }

    std::filesystem::path root_;
};

}  // namespace tempora::fuzz
