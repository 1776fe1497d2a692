#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace tempora::replaylibrary {

// A thin owner of SQLite's handles. Every value enters a statement through a
// bound parameter, never as text built into the SQL. A failing call throws a
// SqliteError carrying SQLite's primary result code and its message.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message) : std::runtime_error(message), code_(code) {}
    int Code() const { return code_; }
    // The file is not a database, or is damaged.
    bool IsDamage() const;
    // Another program holds the lock.
    bool IsBusy() const;

private:
    int code_;
};

class Database {
public:
    enum class Mode { ReadWrite, ReadOnly };
    // Opens (and with ReadWrite creates) the database file at `path`, a path
    // as the program's file functions take it.
    Database(const std::string& path, Mode mode);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs SQL without parameters (schema, pragmas, BEGIN).
    void Execute(const char* sql);
    int64_t LastInsertId() const;
    int Changes() const;
    sqlite3* Handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

class Statement {
public:
    Statement(Database& database, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameters count from 1, as in SQLite.
    Statement& Bind(int index, int64_t value);
    Statement& Bind(int index, int value) { return Bind(index, static_cast<int64_t>(value)); }
    Statement& Bind(int index, double value);
    Statement& Bind(int index, const std::string& text);
    Statement& BindNull(int index);

    // True while there is a row to read.
    bool Step();
    // Steps to the end (an INSERT, UPDATE or DELETE).
    void Run();
    // Ready to run again, with the parameters kept until bound again.
    void Reset();

    int64_t Int(int column) const;
    double Real(int column) const;
    std::string Text(int column) const;
    bool IsNull(int column) const;

private:
    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
};

// A transaction that is rolled back unless committed.
class Transaction {
public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

private:
    Database& database_;
    bool open_ = true;
};

// The SQLite version linked in ("3.40.1").
const char* SqliteVersion();

}  // namespace tempora::replaylibrary
