#pragma once
#include <string>

namespace tempora {

// The whole content of a file, read with the standard library rather than the
// program's own ReadWholeFile, which tests check; empty when it cannot be read.
std::string FileContent(const std::string& path);

}  // namespace tempora
