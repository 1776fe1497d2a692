#pragma once
#include <memory>
#include <string>

#include "replaylibrary/Sqlite.h"

namespace tempora::replaylibrary {

// The library's file in the program folder.
std::string DefaultLibraryPath();

enum class LibraryOpen {
    Existing,  // only a library that is there (to ask it)
    Create,    // made when missing (to add to it)
    Rebuild,   // any file there is removed first and a new library made
};

// Opens the library at `path` and brings its schema up to date. Null with a
// plain message naming the file when it is missing (Existing), cannot be
// opened or written, is locked, was written by a newer program, or is not a
// library or is damaged: such a file is never replaced unless asked for
// with Rebuild.
std::unique_ptr<Database> OpenLibrary(const std::string& path, LibraryOpen how, std::string& error);

// A plain message about a failure of the library at `path`.
std::string LibraryErrorText(const std::string& path, const SqliteError& error);

}  // namespace tempora::replaylibrary
