#pragma once
#include <memory>
#include <string>
#include <vector>

#include "replaylibrary/LibraryFile.h"
#include "replaylibrary/LibraryQueries.h"

namespace tempora::cli {

// The options the `library` commands share, taken out of their arguments.
struct LibraryOptions {
    std::string db;  // --db FILE; the program folder's replays.db when empty
    bool rebuild = false;
    bool json = false;
    std::string output;  // -o
    bool force = false;  // --force: -o may write over a file
    replaylibrary::GameFilter filter;
    std::vector<std::string> operands;
};

// False, with a message, on an option without its value, a bad matchup or
// date, or an option the command does not take (`allowed` lists those it
// takes, "--db" always).
bool ParseLibraryOptions(const std::vector<std::string>& args, const std::vector<std::string>& allowed,
                         LibraryOptions& options);

// True when the command was given no operand; else false, with a message
// naming the first and, for a matchup, the option it belongs to.
bool TakesNoOperand(const LibraryOptions& options, const char* command);

// The library's file: --db, else the program folder's replays.db.
std::string LibraryPathOf(const LibraryOptions& options);

// The library the options name, or null with the message printed.
std::unique_ptr<replaylibrary::Database> OpenLibraryOf(const LibraryOptions& options, replaylibrary::LibraryOpen how);

}  // namespace tempora::cli
