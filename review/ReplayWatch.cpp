/*
 * Follows a coached game's replay from the first look to the copy beside the results.
 * ReplayWatch::Look is called repeatedly until its outcome says finished: it takes the files
 * NewReplayLook has read, has JudgeReplay compare each with the game, and reports the match, a
 * missing folder or the time running out. TakeFoundReplay then writes any results held back and
 * copies the replay. Messages are returned in `log` for the caller to record.
 */
#include "review/ReplayWatch.h"

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "replay/ImportRequest.h"
#include "replay/ReplayRefusal.h"

namespace tempora::review {

namespace fs = std::filesystem;

ReplayWatch::ReplayWatch(const CoachedGame& game, const std::string& folder, fs::file_time_type gameStart,
                         std::uint32_t startTick)
    : game_(game), folder_(folder), startTick_(startTick), look_(folder, gameStart) {}

ReplayWatch::Outcome ReplayWatch::Look(std::uint32_t nowTick) {
    Outcome outcome;
    const NewReplayLook::Taken taken = look_.Look();
    // A missing folder ends the watch at once, without waiting out the three minutes.
    if (taken.folderMissing) {
        outcome.finished = outcome.folderMissing = true;
        outcome.log.push_back("Replay folder " + folder_ + " does not exist: the game is not reviewed");
        return outcome;
    }
    for (const NewReplayLook::File& file : taken.files) {
        std::string why;
        replay::Player player;
        const ReplayVerdict verdict = JudgeReplay(game_, file.bytes, player, why);
        if (verdict == ReplayVerdict::ThisGame) {
            // The newest of this game's, should there be more; the others read
            // in this look are still judged, so that each gets its line.
            if (outcome.found.empty()) {
                outcome.finished = true;
                outcome.found = file.path;
                outcome.player = player;
                outcome.log.push_back("Replay of the game found: " + file.path);
            }
            continue;
        }
        outcome.log.push_back(LeftAloneLine(file.path, verdict == ReplayVerdict::OtherGame ? "another game's, " + why
                                                                                           : replay::RefusalWords(why)));
        // Without this the same file would be read and logged again at later looks.
        look_.LeaveAlone(file);
    }
    // Comes before the time limit, so a replay found in the very last look still counts.
    if (outcome.finished) return outcome;
    // Unsigned subtraction stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100 is
    // 0x200, or 512 ms.
    if (nowTick - startTick_ >= kLongestMs) {
        outcome.finished = true;
        outcome.log.push_back("No replay of the game in " + folder_ + " after 3 minutes: the game is not reviewed");
    }
    return outcome;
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
        // Moving the recording out empties it in the shared `held`, which is what stops a second
        // call from writing again. It comes after the write, so a failed write returns without
        // taking it.
        found.newResults = std::move(request.held->recording);
    }
    std::string error;
    found.kept = KeepReplayBeside(replayPath, request.resultsPath, error);
    found.log.push_back(found.kept.empty() ? "The replay is not kept: " + error : "Replay kept as " + found.kept);
    return found;
}

std::string DefaultReplayFolder(const std::string& gameExecutable) {
    const size_t slash = gameExecutable.find_last_of("\\/");
    // A bare file name tells no folder, so the result is empty.
    if (slash == std::string::npos) return "";
    return gameExecutable.substr(0, slash + 1) + "maps" + kPathSeparator + "replays";
}

std::string ReplayBeside(const std::string& resultsPath) {
    const size_t dot = resultsPath.rfind('.');
    const size_t slash = resultsPath.find_last_of("\\/");
    // A dot counts as an extension only after the last separator: "runs.old/demo" becomes
    // "runs.old/demo.rep", not "runs.rep".
    const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (hasExtension ? resultsPath.substr(0, dot) : resultsPath) + ".rep";
}

// The replay is read whole before a name is chosen, so an unreadable one leaves no file behind.
std::string KeepReplayBeside(const std::string& replayPath, const std::string& resultsPath, std::string& error) {
    std::string bytes;
    if (!ReadWholeFile(replayPath, bytes)) {
        error = "the replay " + replayPath + " cannot be read";
        return "";
    }
    const std::string wanted = ReplayBeside(resultsPath);
    const size_t slash = wanted.find_last_of("\\/");
    // The folder keeps its trailing separator, so its length is where the file name begins:
    // "out/a.rep" splits into "out/" and "a.rep". Without a separator it is empty and the whole
    // text is the name.
    const std::string folder = slash == std::string::npos ? "" : wanted.substr(0, slash + 1);
    const std::string path = folder + replay::UnusedFileName(folder, wanted.substr(folder.size()));
    if (!WriteWholeFile(path, bytes)) {
        error = "the replay cannot be written to " + path;
        return "";
    }
    return path;
}

}  // namespace tempora::review
