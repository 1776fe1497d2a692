#pragma once
#include <memory>
#include <string>

#include "coaching/TrainingFile.h"
#include "coaching/TrainingLibrary.h"

namespace tempora {

// Reads `text` into a training file named "f<N>.trn" (N: its place) and puts
// it at the end of the library, as a loaded folder gives its files; returns
// the read's code for the test to check.
inline int AddTrainingFile(TrainingLibrary& library, const std::string& text, bool off = false) {
    auto file = std::make_unique<TrainingFile>(off, FileKind::Training);
    int line = 0;
    const int code = file->ReadText(text, line);
    file->fileName = "f" + std::to_string(library.files.size()) + ".trn";
    library.files.push_back(std::move(file));
    return code;
}

}  // namespace tempora
