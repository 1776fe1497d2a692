#include "review/ClockedReplayLook.h"

#include <chrono>

#include "base/NativeFiles.h"
#include "replay/ReplayRefusal.h"
#include "review/ClockedReplay.h"

namespace tempora::review {

namespace fs = std::filesystem;

ClockedReplayLook::ClockedReplayLook(const std::string& folder, fs::file_time_type keyTime)
    : look_(folder, keyTime - std::chrono::milliseconds(kLookBackMs)) {}

ClockedReplayLook::Outcome ClockedReplayLook::Look(std::int64_t sinceKeyMs, std::int64_t clockMs,
                                                   fs::file_time_type now) {
    Outcome outcome;
    const NewReplayLook::Taken taken = look_.Look();
    outcome.folderMissing = taken.folderMissing;
    for (const NewReplayLook::File& file : taken.files) {
        // The file's age by the file system's clock, its time after the key by
        // the tick count: a change of the system's time cannot move it.
        const std::int64_t age = std::chrono::duration_cast<std::chrono::milliseconds>(now - file.written).count();
        const std::int64_t writtenAfterKey = sinceKeyMs - age;
        const std::int64_t clockAtWrite = clockMs - age;
        std::string why;
        replay::Replay replay;
        const ClockedReplayVerdict verdict = JudgeClockedReplay(file.bytes, writtenAfterKey, clockAtWrite, replay, why);
        if (verdict == ClockedReplayVerdict::ThisGame) {
            if (!outcome.found) {
                outcome.found = true;
                outcome.path = file.path;
                outcome.replay = std::move(replay);
                outcome.writtenAfterKeyMs = writtenAfterKey;
                outcome.log.push_back("Replay of the game found: " + file.path);
            }
            continue;
        }
        outcome.log.push_back(LeftAloneLine(file.path, verdict == ClockedReplayVerdict::Damaged
                                                           ? replay::RefusalWords(why)
                                                           : "not this game's, " + why));
        look_.LeaveAlone(file);
    }
    return outcome;
}

std::string LaterVersionReplayFolder(const std::string& documentsFolder) {
    fs::path documents;
    std::error_code error;
    if (documentsFolder.empty() || !ToNativePath(documentsFolder, documents)) return "";
    std::string newest, only;
    int folders = 0;
    fs::file_time_type newestTime = fs::file_time_type::min();
    for (fs::directory_iterator entry(documents, fs::directory_options::skip_permission_denied, error), end;
         !error && entry != end; entry.increment(error)) {
        std::error_code fileError;
        // A file of the Documents folder is no game's folder (it may be a home folder of many files).
        if (!entry->is_directory(fileError)) continue;
        const fs::path replays = entry->path() / "Maps" / "Replays";
        std::string text;
        if (!fs::is_directory(replays, fileError) || !FromNativePath(replays, text)) continue;
        ++folders;
        only = text;
        const fs::file_time_type written = fs::last_write_time(replays / "LastReplay.rep", fileError);
        if (fileError || written <= newestTime) continue;
        newestTime = written;
        newest = text;
    }
    // Before the first game there is no LastReplay.rep: the one folder there is.
    return !newest.empty() ? newest : folders == 1 ? only : "";
}

}  // namespace tempora::review
