#pragma once
#include <memory>
#include <string>

#include "coaching/TrainingFile.h"

namespace tempora::cli {

// A file read as the program would: a ".res" file as results, anything else
// as a training file, named by the path given.
struct RecordFile {
    std::unique_ptr<TrainingFile> record;
    int code = 0;
    int line = 0;
};
RecordFile ReadRecordFile(const std::string& path);

// The exit code a read ends with: 0 read to its end, 1 a syntax error, 2 not opened.
int ExitCodeOf(int code);

}  // namespace tempora::cli
