#include "review/ReplayWatch.h"

#include <algorithm>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "base/NativeFiles.h"
#include "base/TextCompare.h"
#include "replay/ImportRequest.h"
#include "review/ReplayFilesSince.h"

namespace tempora::review {

namespace fs = std::filesystem;

ReplayWatch::ReplayWatch(const CoachedGame& game, const std::string& folder, fs::file_time_type gameStart,
                         std::uint32_t startTick)
    : game_(game), folder_(folder), gameStart_(gameStart), startTick_(startTick) {}

ReplayWatch::Outcome ReplayWatch::Look(std::uint32_t nowTick) {
    Outcome outcome;
    // The files of the last listing are read first; then the folder is
    // listed again, a slice a look.
    if (toJudge_.empty() && !listing_.underWay && !StartListing(outcome)) return outcome;
    if (toJudge_.empty()) ListSlice();
    size_t reads = 0;
    for (size_t taken = 0; !toJudge_.empty() && reads < kReadsPerLook && taken < kEntriesPerLook; ++taken) {
        const OnDisk file = std::move(toJudge_.back());
        toJudge_.pop_back();
        Judge(file, outcome, reads);
    }
    if (outcome.finished) return outcome;
    if (nowTick - startTick_ >= kLongestMs) {
        outcome.finished = true;
        outcome.log.push_back("No replay of the game in " + folder_ + " after 3 minutes: the game is not reviewed");
    }
    return outcome;
}

bool ReplayWatch::StartListing(Outcome& outcome) {
    fs::path folder;
    std::error_code error;
    if (!ToNativePath(folder_, folder) || !fs::is_directory(folder, error)) {
        outcome.finished = outcome.folderMissing = true;
        outcome.log.push_back("Replay folder " + folder_ + " does not exist: the game is not reviewed");
        return false;
    }
    listing_.entry = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, error);
    listing_.underWay = !error;
    listing_.found.clear();
    return true;
}

// Up to kEntriesPerLook more entries of the listing; at its end, its files
// are the next to judge.
void ReplayWatch::ListSlice() {
    std::error_code error;
    fs::recursive_directory_iterator& entry = listing_.entry;
    const fs::recursive_directory_iterator end;
    for (size_t listed = 0; listing_.underWay && listed < kEntriesPerLook; ++listed) {
        if (entry == end) {
            listing_.underWay = false;
            break;
        }
        std::error_code fileError;
        if (entry.depth() >= kDeepestReplaySubfolder) entry.disable_recursion_pending();
        if (entry->is_regular_file(fileError) && IsReplayName(entry->path())) {
            const fs::file_time_type written = entry->last_write_time(fileError);
            const std::uintmax_t size = entry->file_size(fileError);
            std::string path;
            if (!fileError && written >= gameStart_ && FromNativePath(entry->path(), path))
                listing_.found.push_back(OnDisk{path, size, written});
        }
        entry.increment(error);
        if (error) listing_.underWay = false;
    }
    if (listing_.underWay) return;
    // The newest last: the back is read first.
    std::sort(listing_.found.begin(), listing_.found.end(),
              [](const OnDisk& a, const OnDisk& b) { return a.written < b.written; });
    toJudge_ = std::move(listing_.found);
    listing_.found.clear();
}

void ReplayWatch::Judge(const OnDisk& file, Outcome& outcome, size_t& reads) {
    // A file left alone is judged again once it changes: the game may have
    // paused while writing it.
    const auto alone = leftAlone_.find(file.path);
    if (alone != leftAlone_.end() && alone->second == FileStamp{file.size, file.written}) return;
    // A size that changed since the last listing: the game may still be writing.
    const auto known = sizes_.find(file.path);
    const bool settled = known != sizes_.end() && known->second == file.size;
    sizes_[file.path] = file.size;
    if (!settled) return;
    ++reads;
    std::string bytes;
    if (!ReadWholeFile(file.path, bytes)) return;
    std::string why;
    replay::Player player;
    switch (JudgeReplay(game_, bytes, player, why)) {
    case ReplayVerdict::ThisGame:
        // The newest of this game's, should there be more; the others read
        // in this look are still judged, so that each gets its line.
        if (outcome.found.empty()) {
            outcome.finished = true;
            outcome.found = file.path;
            outcome.player = player;
            outcome.log.push_back("Replay of the game found: " + file.path);
        }
        return;
    case ReplayVerdict::OtherGame:
        outcome.log.push_back("Replay " + file.path + " left alone: another game's, " + why);
        break;
    case ReplayVerdict::Damaged:
        outcome.log.push_back("Replay " + file.path + " left alone: damaged, " + why);
        break;
    }
    leftAlone_[file.path] = FileStamp{file.size, file.written};
}

FoundReplay TakeFoundReplay(const std::string& replayPath, const ReplayWatchRequest& request) {
    FoundReplay found;
    // The held results are written once: the first finding takes them.
    if (request.held && request.held->recording) {
        if (request.held->Write() != kReadOk) {
            found.log.push_back("The results of the game cannot be written to " + request.resultsPath +
                                ": the game is not reviewed");
            return found;
        }
        found.log.push_back("Results written to " + request.resultsPath);
        found.newResults = std::move(request.held->recording);
    }
    std::string error;
    found.kept = KeepReplayBeside(replayPath, request.resultsPath, error);
    found.log.push_back(found.kept.empty() ? "The replay is not kept: " + error : "Replay kept as " + found.kept);
    return found;
}

std::string DefaultReplayFolder(const std::string& gameExecutable) {
    const size_t slash = gameExecutable.find_last_of("\\/");
    if (slash == std::string::npos) return "";
    return gameExecutable.substr(0, slash + 1) + "maps" + kPathSeparator + "replays";
}

std::string ReplayBeside(const std::string& resultsPath) {
    const size_t dot = resultsPath.rfind('.');
    const size_t slash = resultsPath.find_last_of("\\/");
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? resultsPath.substr(0, dot) : resultsPath) + ".rep";
}

std::string KeepReplayBeside(const std::string& replayPath, const std::string& resultsPath, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(replayPath, bytes)) {
        error = "the replay " + replayPath + " cannot be read";
        return "";
    }
    const std::string wanted = ReplayBeside(resultsPath);
    const size_t slash = wanted.find_last_of("\\/");
    const std::string folder = slash == std::string::npos ? "" : wanted.substr(0, slash + 1);
    const std::string path = folder + replay::UnusedFileName(folder, wanted.substr(folder.size()));
    if (!WriteWholeFile(path, bytes)) {
        error = "the replay cannot be written to " + path;
        return "";
    }
    return path;
}

}  // namespace tempora::review
