/*
 * Picks the reader for a file by its extension and turns the outcome of reading into an exit code.
 */
#include "RecordFile.h"

#include "CommandTable.h"
#include "coaching/GameResults.h"
#include "base/TextCompare.h"

namespace tempora::cli {

RecordFile ReadRecordFile(const std::string& path) {
    RecordFile file;
    // The length test keeps the subtraction below from wrapping on names shorter than four
    // characters; ".RES" matches too.
    bool results = path.size() >= 4 && EqualsIgnoringCase(path.substr(path.size() - 4), ".res");
    if (results) {
        file.record = std::make_unique<GameResults>();
    } else {
        file.record = std::make_unique<TrainingFile>(false, FileKind::Training);
    }
    file.code = file.record->ReadPath(path, file.line);
    return file;
}

int ExitCodeOf(int code) {
    if (code == kReadOk) return kExitOk;
    return code == kCannotOpen ? kExitCannotOpen : kExitSyntaxError;
}

}  // namespace tempora::cli
