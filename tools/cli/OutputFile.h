#pragma once
#include <string>

namespace tempora::cli {

// Writes `text` to the file `path` as it stands (no line-end translation), or
// to the standard output when `path` is empty. False, with a message, when
// the file cannot be written.
bool WriteOutput(const std::string& path, const std::string& text);

// True when `path` may be written: it is empty (the standard output), no file
// is there, or `force` (--force) allows writing over one; false with the
// message that says so.
bool MayWriteOutput(const std::string& path, bool force);

}  // namespace tempora::cli
