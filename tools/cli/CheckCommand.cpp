// tempora-cli check [--sounds DIR] PATH...
// One line per file: "PATH: ok", or compiler-style "PATH:LINE: error CODE:
// EXPLANATION" ("PATH: error -30: ..." when it cannot be opened). A folder
// stands for its *.trn files, by name ("PATH: no training files (*.trn) in
// this folder" when it has none, which is no error). Exit 0 when all are fine, 1 when any
// has a syntax error, 2 when any cannot be opened.
#include <algorithm>
#include <cstdio>

#include "CommandTable.h"
#include "RecordFile.h"
#include "base/FileSystem.h"
#include "base/Folders.h"

namespace tempora::cli {
namespace {

int CheckFile(const std::string& path) {
    RecordFile file = ReadRecordFile(path);
    if (file.code == kReadOk) {
        std::printf("%s: ok\n", path.c_str());
    } else if (file.code == kCannotOpen) {
        std::printf("%s: error %d: %s\n", path.c_str(), file.code, ReadCodeExplanation(file.code));
    } else {
        std::printf("%s:%d: error %d: %s\n", path.c_str(), file.line, file.code,
                    ReadCodeExplanation(file.code));
    }
    return ExitCodeOf(file.code);
}

std::string InFolder(const std::string& folder, const std::string& name) {
    bool separated = !folder.empty() && (folder.back() == kPathSeparator || folder.back() == '/');
    return separated ? folder + name : folder + kPathSeparator + name;
}

int RunCheck(const std::vector<std::string>& args) {
    std::vector<std::string> paths;
    if (!TakeSoundsOption(args, paths)) return kExitUsage;
    if (paths.empty()) {
        std::fprintf(stderr, "usage: tempora-cli check [--sounds DIR] PATH...\n");
        return kExitUsage;
    }
    int exitCode = kExitOk;
    for (const std::string& path : paths) {
        if (!PathExists(path) || FileExists(path)) {
            exitCode = std::max(exitCode, CheckFile(path));
            continue;
        }
        const std::vector<std::string> names = FilesWithExtension(path, ".trn");
        if (names.empty()) std::printf("%s: no training files (*.trn) in this folder\n", path.c_str());
        for (const std::string& name : names) exitCode = std::max(exitCode, CheckFile(InFolder(path, name)));
    }
    return exitCode;
}

const CommandRegistration registerCheck{{"check", "check [--sounds DIR] PATH...", RunCheck}};

}  // namespace
}  // namespace tempora::cli
