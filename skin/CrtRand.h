#pragma once
#include <cstdint>

namespace tempora {

// The pseudo-random sequence of the Windows C run-time's rand(), never seeded:
// the same numbers on every platform, so that generated button faces are
// identical in native tests and in the program, run after run.
class CrtRand {
public:
    static constexpr int kMax = 0x7fff;

    // The next number, 0 to kMax.
    int Next();

private:
    std::uint32_t state_ = 1;  // the run-time's state before any srand()
};

}  // namespace tempora
