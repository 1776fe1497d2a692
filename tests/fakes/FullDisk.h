#pragma once
#include <algorithm>
#include <cstdio>

#include "base/FileSystem.h"

namespace tempora {

// While it lives, every file write of the program stops after `bytes` bytes in
// all, as on a disk that fills up.
class FullDiskAfter {
public:
    explicit FullDiskAfter(std::size_t bytes) : previous_(SetFileWriteFunction(&Write)) { left_ = bytes; }
    ~FullDiskAfter() { SetFileWriteFunction(previous_); }
    FullDiskAfter(const FullDiskAfter&) = delete;
    FullDiskAfter& operator=(const FullDiskAfter&) = delete;

private:
    static std::size_t Write(const char* data, std::size_t size, std::FILE* file) {
        const std::size_t taken = std::fwrite(data, 1, std::min(size, left_), file);
        left_ -= taken;
        return taken;
    }

    static inline std::size_t left_ = 0;
    FileWriteFunction previous_;
};

}  // namespace tempora
