/*
 * Pins the random number generator to a known sequence and to its range, since anything drawn from
 * it repeats only if both hold.
 */
#include <gtest/gtest.h>

#include "skin/CrtRand.h"

using tempora::CrtRand;

TEST(CrtRand, RepeatsTheUnseededRunTimeSequence) {
    // The first numbers of the Windows run-time's rand() before any srand().
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    CrtRand rand;
    for (int value : expected) EXPECT_EQ(rand.Next(), value);
}

TEST(CrtRand, StaysWithinItsRangeOverAFullPeriodSample) {
    CrtRand rand;
    // Start at the opposite ends, so the first draw replaces them.
    int lowest = CrtRand::kMax, highest = 0;
    for (int i = 0; i < 200000; ++i) {
        const int n = rand.Next();
        lowest = std::min(lowest, n);
        highest = std::max(highest, n);
    }
    // Equality, not a bound: both extremes must really turn up among the 200000 draws.
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, CrtRand::kMax);
}
