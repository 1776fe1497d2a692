/*
 * Wraps SQLite's C calls so that destructors release the handles and failing codes become a
 * SqliteError. Statement and Transaction refer to their Database, so they must be gone before it
 * is: sqlite3_close refuses while a statement is unfinalized. A statement is bound, stepped or
 * run, and must be reset before it is bound again.
 */
#include "replaylibrary/Sqlite.h"

#include <sqlite3.h>

#ifdef _WIN32
// Part of SQLite's Windows layer; its header does not declare it.
extern "C" char* sqlite3_win32_mbcs_to_utf8_v2(const char* text, int useAnsi);
#endif

namespace tempora::replaylibrary {
namespace {

[[noreturn]] void Fail(sqlite3* db, int code) {
    // The low byte of an extended code is its primary code: 266, a failed read, becomes 10,
    // SQLITE_IOERR.
    throw SqliteError(code & 0xff, db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
}

void Check(sqlite3* db, int code) {
    if (code != SQLITE_OK) Fail(db, code);
}

// SQLite takes file names in UTF-8; on Windows the program's paths are in
// the ANSI code page, elsewhere they are passed on as they are.
std::string SqlitePath(const std::string& path) {
#ifdef _WIN32
    // A null result means the conversion failed, and the path is then passed on unconverted.
    if (char* utf8 = sqlite3_win32_mbcs_to_utf8_v2(path.c_str(), 1)) {
        std::string converted(utf8);
        sqlite3_free(utf8);
        return converted;
    }
#endif
    return path;
}

}  // namespace

bool SqliteError::IsDamage() const { return code_ == SQLITE_NOTADB || code_ == SQLITE_CORRUPT; }
bool SqliteError::IsBusy() const { return code_ == SQLITE_BUSY || code_ == SQLITE_LOCKED; }

Database::Database(const std::string& path, Mode mode) {
    const int flags = mode == Mode::ReadOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
    const int code = sqlite3_open_v2(SqlitePath(path).c_str(), &db_, flags, nullptr);
    if (code != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails, and the message belongs to it, so
        // the error is built before the close. The close is needed here because a constructor that
        // throws gets no destructor call.
        const SqliteError error(code & 0xff, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
        sqlite3_close(db_);
        db_ = nullptr;
        throw error;
    }
    sqlite3_extended_result_codes(db_, 0);
    // Another program reading the file (a database browser) may hold it a moment.
    sqlite3_busy_timeout(db_, 2000);
}

Database::~Database() { sqlite3_close(db_); }

void Database::Execute(const char* sql) { Check(db_, sqlite3_exec(db_, sql, nullptr, nullptr, nullptr)); }

int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(db_); }

int Database::Changes() const { return sqlite3_changes(db_); }

Statement::Statement(Database& database, const char* sql) : database_(database) {
    // The -1 reads the SQL up to its terminating zero; only the first statement in it is compiled.
    Check(database_.Handle(), sqlite3_prepare_v2(database_.Handle(), sql, -1, &statement_, nullptr));
}

Statement::~Statement() { sqlite3_finalize(statement_); }

Statement& Statement::Bind(int index, int64_t value) {
    Check(database_.Handle(), sqlite3_bind_int64(statement_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, double value) {
    Check(database_.Handle(), sqlite3_bind_double(statement_, index, value));
    return *this;
}

Statement& Statement::Bind(int index, const std::string& text) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so a temporary string may be bound.
    Check(database_.Handle(), sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                                                SQLITE_TRANSIENT));
    return *this;
}

Statement& Statement::BindNull(int index) {
    Check(database_.Handle(), sqlite3_bind_null(statement_, index));
    return *this;
}

bool Statement::Step() {
    const int code = sqlite3_step(statement_);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    Fail(database_.Handle(), code);
}

void Statement::Run() {
    while (Step()) {
    }
    Reset();
}

// The result is not checked: sqlite3_reset repeats the failure of the last step, which Step has
// already thrown.
void Statement::Reset() { sqlite3_reset(statement_); }

int64_t Statement::Int(int column) const { return sqlite3_column_int64(statement_, column); }

double Statement::Real(int column) const { return sqlite3_column_double(statement_, column); }

std::string Statement::Text(int column) const {
    // The text is asked for before its length, since that call may convert the value and change
    // its size. NULL reads as an empty string; IsNull tells the two apart.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement_, column))) : std::string();
}

bool Statement::IsNull(int column) const { return sqlite3_column_type(statement_, column) == SQLITE_NULL; }

// IMMEDIATE takes the write lock now, so a busy library fails here and not at the first write.
Transaction::Transaction(Database& database) : database_(database) { database_.Execute("BEGIN IMMEDIATE"); }

Transaction::~Transaction() {
    // Execute could throw, and an exception leaving a destructor ends the program.
    if (open_) sqlite3_exec(database_.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaction::Commit() {
    database_.Execute("COMMIT");
    // Reached only when COMMIT succeeded; otherwise the destructor still rolls back.
    open_ = false;
}

const char* SqliteVersion() { return sqlite3_libversion(); }

}  // namespace tempora::replaylibrary
