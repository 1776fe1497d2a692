#pragma once
#include <string>

#include "base/FileSystem.h"

namespace tempora {

// A real replay of ../shared/replays beside the checkout, whole; empty when
// the folder is absent (the benchmark then says it is skipped).
inline std::string SharedReplaySample(const char* name) {
    std::string content;
    ReadWholeFile(std::string(TEMPORA_SOURCE_DIR) + "/../shared/replays/" + name, content);
    return content;
}

}  // namespace tempora
