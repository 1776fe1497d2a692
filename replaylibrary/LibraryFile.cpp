/*
 * Opens the library's file, guarding what is already there. OpenLibrary settles missing and
 * unwanted files first, then opens the database, checks that it is ours and only then upgrades its
 * schema. Failures thrown on the way become a message and a null result.
 */
#include "replaylibrary/LibraryFile.h"

#include <cstdio>

#include "base/FileSystem.h"
#include "base/Folders.h"
#include "replaylibrary/LibrarySchema.h"

namespace tempora::replaylibrary {
namespace {

// A file with tables but no version of ours belongs to another program.
bool HoldsOtherTables(Database& database) {
    Statement tables(database, "SELECT count(*) FROM sqlite_master");
    return tables.Step() && tables.Int(0) > 0;
}

}  // namespace

std::string DefaultLibraryPath() { return ProgramFolder() + "replays.db"; }

// Damage and locking are told apart from other failures because each asks something different of
// the user: a rebuild, or closing the other program.
std::string LibraryErrorText(const std::string& path, const SqliteError& error) {
    if (error.IsDamage()) {
        return path + ": is not a replay library or is damaged (" + error.what() +
               "); it was left as it is, and \"library add --rebuild\" makes a new one";
    }
    if (error.IsBusy()) return path + ": is in use by another program; close it and try again";
    return path + ": cannot be opened or written (" + error.what() + ")";
}

std::unique_ptr<Database> OpenLibrary(const std::string& path, LibraryOpen how, std::string& error) {
    if (how == LibraryOpen::Existing && !FileExists(path)) {
        error = path + ": there is no replay library yet; \"library add FOLDER\" makes one";
        return nullptr;
    }
    if (how == LibraryOpen::Rebuild) {
        // The side files go too: SQLite could otherwise apply a journal left by the old database
        // to the new one.
        for (const char* suffix : {"", "-journal", "-wal", "-shm"}) std::remove((path + suffix).c_str());
        // The results of the removals are not looked at, since a missing file fails as well; what
        // counts is whether the library's file is still there.
        if (FileExists(path)) {
            error = path + ": cannot be removed to make a new library";
            return nullptr;
        }
    }
    try {
        auto database = std::make_unique<Database>(path, Database::Mode::ReadWrite);
        // Must come before UpgradeSchema, which would add our tables to the other program's file.
        // Version 0 without tables is a new, empty database and passes.
        if (SchemaVersionOf(*database) == 0 && HoldsOtherTables(*database)) {
            error = path + ": is a database of another program; it was left as it is, and \"library add --rebuild\""
                           " replaces it with a new library";
            return nullptr;
        }
        UpgradeSchema(*database);
        return database;
    } catch (const SqliteError& failure) {
        error = LibraryErrorText(path, failure);
    } catch (const std::exception& failure) {
        // A schema newer than this program arrives here, as the std::runtime_error of
        // UpgradeSchema.
        error = path + ": " + failure.what();
    }
    return nullptr;
}

}  // namespace tempora::replaylibrary
