#pragma once
#include <string>

#include "replaylibrary/Sqlite.h"

namespace tempora::replaylibrary {

// The schema's version as this program writes it, kept in the file's
// user_version. Each version is a step from the one before; a file of an
// older version is brought up to date in place, in one transaction.
constexpr int kSchemaVersion = 3;

// The version a file holds (0: a new, empty file).
int SchemaVersionOf(Database& database);

// Brings the file's schema up to `version` (kSchemaVersion unless a test asks
// for an older one). Throws SqliteError; throws std::runtime_error when the
// file was written by a newer program (it is then left as it is).
void UpgradeSchema(Database& database, int version = kSchemaVersion);

}  // namespace tempora::replaylibrary
