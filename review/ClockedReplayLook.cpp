#include "review/ClockedReplayLook.h"

#include <chrono>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "base/NativeFiles.h"
#include "review/ClockedReplay.h"
#include "review/ReplayFilesSince.h"

namespace tempora::review {

namespace fs = std::filesystem;

ClockedReplayLook::ClockedReplayLook(const std::string& folder, fs::file_time_type keyTime)
    : folder_(folder), keyTime_(keyTime) {}

ClockedReplayLook::Outcome ClockedReplayLook::Look(std::int64_t sinceKeyMs, std::int64_t clockMs,
                                                   fs::file_time_type now) {
    Outcome outcome;
    fs::path folder;
    std::error_code error;
    if (!ToNativePath(folder_, folder) || !fs::is_directory(folder, error)) {
        outcome.folderMissing = true;
        return outcome;
    }
    const fs::file_time_type since = keyTime_ - std::chrono::milliseconds(kLookBackMs);
    for (const ReplayOnDisk& file : ReplaysWrittenSince(folder, since)) {
        const std::pair<std::uintmax_t, fs::file_time_type> state{file.size, file.written};
        const auto alone = leftAlone_.find(file.path);
        if (alone != leftAlone_.end() && alone->second == state) continue;
        // Unchanged since the last look: the game has finished writing it.
        const auto known = seen_.find(file.path);
        const bool settled = known != seen_.end() && known->second == state;
        seen_[file.path] = state;
        std::string bytes;
        if (!settled || !ReadWholeFile(file.path, bytes)) continue;
        // The file's age by the file system's clock, its time after the key by
        // the tick count: a change of the system's time cannot move it.
        const std::int64_t age = std::chrono::duration_cast<std::chrono::milliseconds>(now - file.written).count();
        const std::int64_t writtenAfterKey = sinceKeyMs - age;
        const std::int64_t clockAtWrite = clockMs - age;
        std::string why;
        replay::Replay replay;
        const ClockedReplayVerdict verdict = JudgeClockedReplay(bytes, writtenAfterKey, clockAtWrite, replay, why);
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
        const char* kind = verdict == ClockedReplayVerdict::Damaged ? "damaged, " : "not this game's, ";
        outcome.log.push_back("Replay " + file.path + " left alone: " + kind + why);
        leftAlone_[file.path] = {file.size, file.written};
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
