/*
 * Advances a wrapping 32-bit state and returns its bits 16 to 30, so the first number is 41.
 */
#include "skin/CrtRand.h"

namespace tempora {

int CrtRand::Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & kMax);
}

}  // namespace tempora
