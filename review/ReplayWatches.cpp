#include "review/ReplayWatches.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "base/NativeFiles.h"
#include "review/WaitNote.h"

namespace tempora::review {
namespace {

// "Waiting for the replay of the game of 21:04: " and why.
std::string WaitingLine(const ReplayWatchRequest& request, const std::string& why) {
    char time[8];
    std::snprintf(time, sizeof time, "%02d:%02d", request.held->finished.tm_hour % 100,
                  request.held->finished.tm_min % 100);
    return "Waiting for the replay of the game of " + std::string(time) + ": " + why;
}

// Two lines: the folder, then what to do, short enough to be seen whole in
// the event log's box.
std::vector<std::string> FolderMissingLines(const ReplayWatchRequest& request) {
    return {"Replay folder " + request.folder + " not found",
            WaitingLine(request, "set the Coaching page's Replay folder")};
}

// The note's name: its folder is the results folder.
std::string FileNameOf(const std::string& path) {
    const size_t slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::vector<std::string> ReplayWatches::Watch(const ReplayWatchRequest& request) {
    std::vector<std::string> log;
    std::string error;
    if (request.held && !WriteWaitNote(request, error))
        log.push_back("The game waiting for its replay cannot be kept for a later start: " + error);
    queue_.erase(std::remove_if(queue_.begin(), queue_.end(),
                                [&](const Watched& watched) { return watched.request.resultsPath == request.resultsPath; }),
                 queue_.end());
    // The game looked for until now has its turn again afterwards, from the start.
    if (!queue_.empty()) queue_.front().watch.reset();
    queue_.push_front(Watched{request, nullptr});
    return log;
}

std::vector<std::string> ReplayWatches::Resume(const std::string& resultsFolder, const std::string& replayFolder) {
    std::vector<std::string> log;
    folderMissed_ = false;  // each game looks again, and says so again when its folder is still missing
    for (const std::string& note : WaitNotesIn(resultsFolder)) {
        ReplayWatchRequest request;
        std::string why;
        if (!ReadWaitNote(note, request, why)) {
            log.push_back("The note " + FileNameOf(note) + " of a game waiting for its replay is damaged and left alone: " +
                          why);
            continue;
        }
        if (Holds(request.resultsPath)) continue;
        if (!replayFolder.empty()) request.folder = replayFolder;
        queue_.push_back(Watched{std::move(request), nullptr});
    }
    return log;
}

bool ReplayWatches::Holds(const std::string& resultsPath) const {
    return std::any_of(queue_.begin(), queue_.end(),
                       [&](const Watched& watched) { return watched.request.resultsPath == resultsPath; });
}

ReplayWatches::Outcome ReplayWatches::Look(std::uint32_t nowTick) {
    Outcome outcome;
    if (queue_.empty()) return outcome;
    Watched& turn = queue_.front();
    const ReplayWatchRequest& request = turn.request;
    if (!turn.watch) turn.watch = std::make_unique<ReplayWatch>(request, nowTick);
    const ReplayWatch::Outcome look = turn.watch->Look(nowTick);
    outcome.resultsPath = request.resultsPath;
    const bool waits = request.held != nullptr;
    // A game whose results wait is kept for the folder to be set right.
    if (look.folderMissing && waits) {
        folderMissed_ = true;
        outcome.log = FolderMissingLines(request);
    } else {
        outcome.log = look.log;
    }
    if (!look.found.empty()) {
        FoundReplay found = TakeFoundReplay(look.found, request);
        outcome.log.insert(outcome.log.end(), found.log.begin(), found.log.end());
        outcome.kept = found.kept;
        outcome.newResults = std::move(found.newResults);
    }
    if (!look.finished) return outcome;
    // Found, or not there in time: the game is done with either way.
    if (waits && !look.folderMissing) RemoveWaitNote(request.resultsPath);
    queue_.pop_front();
    return outcome;
}

bool ReplayWatches::FolderNowThere(const std::string& replayFolder) const {
    std::filesystem::path folder;
    std::error_code error;
    return folderMissed_ && ToNativePath(replayFolder, folder) && std::filesystem::is_directory(folder, error);
}

std::vector<std::string> ReplayWatches::End(WatchEnd why) {
    std::vector<std::string> log;
    for (const Watched& watched : queue_) {
        if (!watched.request.held) continue;
        log.push_back(WaitingLine(watched.request, why == WatchEnd::Closing
                                                       ? "Tempora closed; it is looked for again when Tempora starts"
                                                       : "a new game started; it is looked for again once that "
                                                         "game ends"));
    }
    queue_.clear();
    return log;
}

}  // namespace tempora::review
