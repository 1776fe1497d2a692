// tempora-cli library add [--rebuild] [--db FILE] FOLDER_OR_FILE...
#include <chrono>
#include <cstdio>

#include "CommandTable.h"
#include "LibraryCommands.h"
#include "LibraryOptions.h"
#include "replaylibrary/FolderIndexer.h"
#include "replaylibrary/IndexWords.h"

#ifdef _WIN32
#include <io.h>
#define TEMPORA_ISATTY _isatty
#else
#include <unistd.h>
#define TEMPORA_ISATTY isatty
#endif

namespace tempora::cli {
namespace {

using Clock = std::chrono::steady_clock;

// "120/1000 files, 480 a second, 2 s left" on one line that keeps being
// rewritten; only on a terminal.
class ProgressLine {
public:
    // Descriptor 2 is the error stream, the one Show writes to, so redirecting the standard output
    // does not hide the progress.
    ProgressLine() : shown_(TEMPORA_ISATTY(2) != 0), start_(Clock::now()) {}
    void Show(size_t done, size_t total) {
        if (!shown_) return;
        // Both divisions are guarded against zero. With 120 of 1000 files done after 0.25 s, the
        // rate is 480 a second and the remaining 880 files take 1.83 s, shown as 2.
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
        const double left = rate > 0 ? static_cast<double>(total - done) / rate : 0;
        // The carriage return goes back to the start of the line, and the trailing blanks cover
        // what a longer text left there.
        std::fprintf(stderr, "\r%zu/%zu files, %.0f a second, %.0f s left   ", done, total, rate, left);
        std::fflush(stderr);
    }
    void End() {
        // Clears the line so that the next message starts on an empty one; skipped when not shown,
        // which keeps control codes out of a redirected log.
        if (shown_) std::fputs("\r\x1b[K", stderr);
    }

private:
    bool shown_;
    Clock::time_point start_;
};

}  // namespace

int RunLibraryAdd(const std::vector<std::string>& args) {
    LibraryOptions options;
    if (!ParseLibraryOptions(args, {"--rebuild"}, options)) return kExitUsage;
    if (options.operands.empty()) {
        std::fputs("usage: tempora-cli library add [--rebuild] [--db FILE] FOLDER_OR_FILE...\n", stderr);
        return kExitUsage;
    }
    // Opened once for all operands, so --rebuild applies before the first of them and not again
    // for each.
    auto database = OpenLibraryOf(options, options.rebuild ? replaylibrary::LibraryOpen::Rebuild
                                                           : replaylibrary::LibraryOpen::Create);
    if (!database) return kExitCannotOpen;
    const std::string path = LibraryPathOf(options);
    int status = kExitOk;
    for (const std::string& root : options.operands) {
        try {
            replaylibrary::FolderIndexer indexer(*database, root);
            // A missing root is left before Step and Finish run, and the next one is still tried;
            // the exit code remembers it.
            if (!indexer.Exists()) {
                std::fprintf(stderr, "%s: no such folder or file (nothing of it was dropped)\n", root.c_str());
                status = kExitSyntaxError;
                continue;
            }
            // Made anew for each root, so the rate counts from that root's own start.
            ProgressLine progress;
            while (indexer.Step(25)) progress.Show(indexer.Done(), indexer.Total());
            const replaylibrary::IndexReport report = indexer.Finish();
            // Must come before the messages below, which would otherwise run into the progress
            // text.
            progress.End();
            for (const auto& damaged : report.damaged)
                std::fprintf(stderr, "%s\n", replaylibrary::RefusalText(damaged).c_str());
            // The games as a player counts them, then what became of the files.
            std::printf("%s: %s\n%s: files: %d added, %d changed, %d unchanged, %d dropped\n", root.c_str(),
                        replaylibrary::IndexedText(report.games, report.Copies(), report.damaged).c_str(),
                        root.c_str(), report.added, report.changed, report.unchanged, report.dropped);
            // Damaged files change only the exit code: the report is printed and the remaining
            // roots are still indexed.
            if (!report.damaged.empty()) status = kExitSyntaxError;
        } catch (const replaylibrary::SqliteError& error) {
            // A database error, unlike a missing root or a damaged file, ends the command at once;
            // the roots after this one are not tried.
            std::fprintf(stderr, "%s (nothing of %s was written)\n",
                         replaylibrary::LibraryErrorText(path, error).c_str(), root.c_str());
            return kExitCannotOpen;
        }
    }
    return status;
}

}  // namespace tempora::cli
