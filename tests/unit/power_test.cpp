// tests/unit/power_test.cpp - x ^ y made without pow where the result is
// exact (orv_power, orv_square) against the maths library's pow, bit for
// bit, for every such pair.
#include "orv_math.h"
#include <gtest/gtest.h>
#include <cmath>
#include <cstdint>
#include <cstring>

static uint64_t bits_of(double x) {
    uint64_t b;
    memcpy(&b, &x, sizeof b);
    return b;
}

// Every whole x, of either sign, whose k-th power is 2^53 or less, for k
// from 3 to 64, and the first x past that bound (which goes to pow).
TEST(Power, WholePowersAsPow) {
    long mismatches = 0;
    for (int k = 3; k <= 64; k++) {
        double top = std::floor(std::pow(9007199254740992.0, 1.0 / k)) + 2;
        for (double x = 0; x <= top; x++) {
            for (double v : {x, -x}) {
                if (bits_of(orv_power(v, k)) != bits_of(orv_m_pow(v, k))) {
                    if (mismatches++ < 10) ADD_FAILURE() << v << " ^ " << k;
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST(Power, PowersOfTwoAsPow) {
    for (int k = -1074; k <= 1100; k++)
        EXPECT_EQ(bits_of(orv_power(2, k)), bits_of(orv_m_pow(2, k))) << "2 ^ " << k;
}

// Not whole, out of range, or not finite: pow's own result.
TEST(Power, OtherPairsAsPow) {
    const double pairs[][2] = {
        {2, 0.5}, {2, -1022.5}, {3, 2.5}, {-3, 3}, {10, 15}, {10, 16}, {10, 23}, {0.5, 3},
        {1e300, 3}, {9007199254740992.0, 3}, {3, 65}, {3, 0}, {3, 1}, {-0.0, 3}, {-0.0, 4},
        {-1, 63}, {-1, 64}, {INFINITY, 3}, {-INFINITY, 3}, {NAN, 3}, {2, NAN}, {2, INFINITY},
    };
    for (const auto &p : pairs)
        EXPECT_EQ(bits_of(orv_power(p[0], p[1])), bits_of(orv_m_pow(p[0], p[1]))) << p[0] << " ^ " << p[1];
}
