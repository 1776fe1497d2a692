#pragma once
#include <string>
#include <vector>

#include "platform/UserMessages.h"

namespace tempora {

// A throw-away program folder for one test: the program folders point into
// it while it lives, with empty "training" and "sounds" folders made.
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

private:
    std::string path_;
};

// Messages kept for the test to look at.
class RecordingMessages : public UserMessages {
public:
    void Show(const std::string& text, const std::string& caption) override {
        texts.push_back(text);
        captions.push_back(caption);
    }
    std::vector<std::string> texts;
    std::vector<std::string> captions;
};

}  // namespace tempora
