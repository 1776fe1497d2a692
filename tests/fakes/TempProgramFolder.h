#pragma once
#include <string>
#include <vector>

namespace tempora {

// A throw-away program folder: the program folders point into it while it
// lives, with empty "training" and "sounds" folders made. A test makes one of
// its own, a benchmark one before its timed loop, and a fuzz target shares
// the one of its process over all its inputs (ForProcess).
class TempProgramFolder {
public:
    TempProgramFolder();
    ~TempProgramFolder();
    TempProgramFolder(const TempProgramFolder&) = delete;
    TempProgramFolder& operator=(const TempProgramFolder&) = delete;

    // The folder's path with a separator at its end.
    const std::string& Path() const { return path_; }
    // Writes a file below the folder ("training/pvz.trn"; "/" separates folders).
    std::string Write(const std::string& relativePath, const std::string& content) const;
    std::string Read(const std::string& relativePath) const;
    bool Exists(const std::string& relativePath) const;
    void Remove(const std::string& relativePath) const;
    // The names of everything in a folder below it, sorted; none when it is missing.
    std::vector<std::string> List(const std::string& relativeFolder) const;
    std::string Native(const std::string& relativePath) const;
    // An empty sound file for every action of the catalogue (1.wav, 2.wav ...)
    // and the default message.wav in "sounds", so that goal sounds are found as
    // in an installation.
    void AddCatalogueSounds() const;

    // The one folder of the process, made on first use with the catalogue's
    // sounds and a "results" folder, and removed when the process ends
    // normally: a fuzz target runs many inputs and makes no folder for each.
    static const TempProgramFolder& ForProcess();

private:
    std::string path_;
};

}  // namespace tempora
