#pragma once
// For the tests and benchmarks, which know the checkout as TEMPORA_SOURCE_DIR.
#include <string>

#include "base/FileSystem.h"

namespace tempora {

// Real replays of all three forms lie beside the checkout, in ../shared/replays
// (its README lists what each holds); they are never copied into the project.
inline std::string SharedReplays() { return std::string(TEMPORA_SOURCE_DIR) + "/../shared/replays/"; }

// One of them, whole; empty when the folder is absent (a benchmark then says
// it is skipped).
inline std::string SharedReplaySample(const char* name) {
    std::string content;
    ReadWholeFile(SharedReplays() + name, content);
    return content;
}

}  // namespace tempora
