#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "replaylibrary/OpeningSummaries.h"
#include "replaylibrary/ReplayFiles.h"
#include "replaylibrary/Sqlite.h"

namespace tempora::replaylibrary {

struct DamagedFile {
    std::string path;
    std::string reason;
};

// What one `add` of a folder did.
struct IndexReport {
    int added = 0;       // new files, each read and modelled
    int changed = 0;     // known files of another size or time, read again
    int unchanged = 0;   // skipped
    int duplicates = 0;  // files whose content is a game already there
    int games = 0;       // the games of the folder's files, a game kept in several files once
    int dropped = 0;     // files gone from the folder, dropped from the library
    std::vector<DamagedFile> damaged;  // in path order, with what is wrong

    // The files that hold a game another of the folder's files holds too (the
    // damaged files are among the added, changed or unchanged ones).
    int Copies() const { return added + changed + unchanged - static_cast<int>(damaged.size()) - games; }
};

// Indexes one folder (or one file) into the library, a few files at a time
// so that a window can keep answering between the slices. Everything it
// writes is one transaction, committed by Finish(): a failure midway (a full
// disk, a lock) leaves the library as it was. SqliteError on such a failure.
class FolderIndexer {
public:
    FolderIndexer(Database& database, const std::string& folderOrFile);
    ~FolderIndexer();

    // False when the folder or file is not there (nothing is dropped then).
    bool Exists() const { return root_.exists; }
    size_t Total() const { return root_.files.size(); }
    size_t Done() const { return next_; }

    // Indexes up to `count` more files; false once every file is done.
    bool Step(size_t count);
    // Drops the files that vanished and commits.
    IndexReport Finish();

private:
    void IndexFile(const FoundFile& file);
    int64_t StoreGame(const std::string& hash, const std::string& content, std::string& reason);

    Database& database_;
    ReplayRoot root_;
    Transaction transaction_;
    struct Statements;
    std::unique_ptr<Statements> statements_;
    std::set<std::string> vanished_;  // known files not (yet) seen on disk
    std::set<OpeningKey> touched_;    // the openings whose games came or went
    std::set<int64_t> games_;         // the games of the files seen
    size_t next_ = 0;
    IndexReport report_;
};

}  // namespace tempora::replaylibrary
