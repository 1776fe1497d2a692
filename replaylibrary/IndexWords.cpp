/*
 * Puts the outcome of indexing into words: one line of counts for the whole run, or a sentence for
 * a single refusal. Missing folders and refused files come in the same list and are told apart by
 * their reason.
 */
#include "replaylibrary/IndexWords.h"

#include "replay/ImportRequest.h"
#include "replay/ReplayRefusal.h"

namespace tempora::replaylibrary {
namespace {

// The word beside a refused file in the count.
std::string Word(const DamagedFile& refused) {
    if (refused.reason == kCannotRead) return "cannot be read";
    return replay::RefusalWord(refused.reason);
}

}  // namespace

// A count of 0 takes the plural: "0 games".
std::string Counted(int64_t count, const char* one, const char* many) {
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

std::string IndexedText(int games, int copies, const std::vector<DamagedFile>& refused) {
    std::string text = Counted(games, "game", "games");
    if (copies > 0) {
        text += "; " + Counted(copies, "file is a copy of another", "files are copies of others");
    }
    std::string files, folders;
    size_t fileCount = 0, folderCount = 0;
    for (const DamagedFile& one : refused) {
        if (one.reason == kFolderGone) {
            // A folder is named by its whole path, a file by its name and a word for the reason.
            folders += (folderCount++ ? ", " : "") + one.path;
        } else {
            files += std::string(fileCount++ ? ", " : "") + replay::FileNameOf(one.path) + " (" + Word(one) + ")";
        }
    }
    // One unreadable file reads "1 file is not a replay: a.rep (cannot be read)".
    if (fileCount > 0) text += "; " + Counted(fileCount, "file is not a replay: ", "files are not replays: ") + files;
    if (folderCount > 0) {
        text += "; " + Counted(folderCount, "folder is not there: ", "folders are not there: ") + folders;
    }
    return text;
}

std::string RefusalText(const DamagedFile& refused) {
    // These two reasons are worded here; any other is left to ReplayRefusal.
    if (refused.reason == kFolderGone) return refused.path + ": " + kFolderGone + ".";
    if (refused.reason == kCannotRead) return refused.path + " " + kCannotRead + ".";
    return replay::ReplayRefusal(refused.path, refused.reason);
}

}  // namespace tempora::replaylibrary
