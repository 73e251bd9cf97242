// tests/unit/numtext_test.cpp - number text (num_core) and text to number
// (parse_number). Both must give the same bytes on every build, so the
// expected texts are written out rather than taken from the C runtime.
#include "value.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

static std::string num_text(double x) {
    char buf[NUM_BUF];
    num_core(x, buf);
    return buf;
}

TEST(NumCore, CanonicalForms) {
    const struct { double x; const char *text; } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},                        // minus zero has no sign
        {3, "3"},
        {-1, "-1"},
        {100, "100"},
        {-2.5, "-2.5"},
        {0.5, "0.5"},
        {0.1, "0.1"},
        {0.1 + 0.2, "0.3"},                 // 0.30000000000000004 needs 17 digits; 15 are shown
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {1.0 / 7, "0.142857142857143"},
        {1.0000000000000002, "1"},
        {3.14159265358979, "3.14159265358979"},
        {123.456, "123.456"},
        {1234567.891, "1234567.891"},
        {0.0001, "0.0001"},                 // exponent -4 still written in full
        {0.000123, "0.000123"},
        {1e-5, "1E-5"},                     // below that the exponent form, no zero padding
        {2.5e-5, "2.5E-5"},
        {0.00001234, "1.234E-5"},
        {1.5e-7, "1.5E-7"},
        {-1.5e-7, "-1.5E-7"},
        {1e-300, "1E-300"},
        {5e-324, "4.94065645841247E-324"},  // the smallest subnormal
        {123456789012345.0, "123456789012345"},
        {999999999999999.0, "999999999999999"},  // 10^15 - 1: every digit, no exponent
        {-999999999999999.0, "-999999999999999"},
        {123456789012345.6, "123456789012346"},  // not whole: 15 digits, exponent 14
        {99999999999999.99, "100000000000000"},  // rounds up into the next decade
        {1e15, "1E+15"},
        {-1e15, "-1E+15"},
        {9.99999999999999999e14, "1E+15"},  // that literal is 1e15 itself
        {999999999999999.9, "1E+15"},       // rounded to 15 digits it is 1e15
        {1e16, "1E+16"},
        {9007199254740992.0, "9.00719925474099E+15"},   // 2^53
        {1152921504606846976.0, "1.15292150460685E+18"}, // 2^60
        {1234567890123456789.0, "1.23456789012346E+18"},
        {1e20, "1E+20"},
        {1e100, "1E+100"},
        {1e300, "1E+300"},
        {1.7976931348623157e308, "1.79769313486232E+308"},
        {-1.7976931348623157e308, "-1.79769313486232E+308"},
    };
    for (const auto &c : cases) EXPECT_EQ(num_text(c.x), c.text) << "x = " << c.x;
}

TEST(NumCore, NonFiniteValues) {
    EXPECT_EQ(num_text(INFINITY), "INF");
    EXPECT_EQ(num_text(-INFINITY), "-INF");
    EXPECT_EQ(num_text(NAN), "NAN");
}

// The rule written in C runtime terms ("%.0f" below 1e15 for whole numbers,
// else "%.15G" with the exponent's leading zeros removed), applied to many
// doubles of every magnitude. A runtime whose printf rounds wrongly would show
// here as well; both builds must agree with our own text.
static std::string runtime_rule(double x) {
    char buf[64];
    if (x == 0) return "0";
    if (x == floor(x) && fabs(x) < 1e15) {
        snprintf(buf, sizeof buf, "%.0f", x);
        return buf;
    }
    snprintf(buf, sizeof buf, "%.15G", x);
    std::string s = buf;
    size_t e = s.find('E');
    if (e != std::string::npos && e + 2 < s.size()) {
        size_t d = e + 2;   // first exponent digit, after the sign
        while (d + 1 < s.size() && s[d] == '0') s.erase(d, 1);
    }
    return s;
}

TEST(NumCore, AgreesWithTheRuleOverManyMagnitudes) {
    unsigned long long state = 88172645463325252ull;   // xorshift: the same sample everywhere
    int mismatches = 0;
    for (int i = 0; i < 200000 && mismatches < 10; i++) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        double x;
        uint64_t bits = state;
        memcpy(&x, &bits, sizeof x);
        if (!std::isfinite(x)) continue;
        if (i % 4 == 1)   // up to 1e17 with small fractions: the 1e15 border
            x = (double)(state % 100000000000000000ull) / (double)(1ull << (state % 8));
        if (i % 4 == 2)   // whole numbers up to 2e15
            x = (double)(long long)(state % 2000000000000000ull);
        if (i % 4 == 3)   // 53-bit fractions scaled to 1e-15 .. 1e15
            x = ldexp((double)(state >> 11), -53) * pow(10.0, (double)(int)(state % 31) - 15);
        std::string ours = num_text(x), want = runtime_rule(x);
        if (ours != want) {
            mismatches++;
            ADD_FAILURE() << "bits " << std::hex << bits << ": ours " << ours << ", rule " << want;
        }
    }
}

TEST(ParseNumber, AcceptedAndRejectedForms) {
    const struct { const char *text; int ok; double value; } cases[] = {
        {"7", 1, 7},
        {" 7 ", 1, 7},                    // blanks around
        {"\t7\t", 1, 7},
        {"1e5", 1, 1e5},
        {"1E+5", 1, 1e5},
        {" -3.5 ", 1, -3.5},
        {"+5", 1, 5},
        {".5", 1, 0.5},
        {"5.", 1, 5},
        {"-.5e-3", 1, -0.0005},
        {"0.1", 1, 0.1},
        {"123456789012345678901234567890", 1, 1.2345678901234568e29},
        {"1e-400", 1, 0},                  // underflow reads as zero
        {"0.0001e-400", 1, 0},
        {"&HFF", 1, 255},
        {"&hff", 1, 255},
        {"&b101", 1, 5},
        {"&O17", 1, 15},
        {"  &H10  ", 1, 16},
        {"&HFFFFFFFFFFFFFFFF", 1, 18446744073709551615.0},
        {"", 0, 0},
        {"   ", 0, 0},
        {"1 2", 0, 0},                    // passes the character test, fails after the conversion
        {"12abc", 0, 0},
        {"1e999", 0, 0},                   // infinite
        {"-1e400", 0, 0},
        {"&H", 0, 0},
        {"&H  ", 0, 0},
        {"&HG", 0, 0},
        {"&B2", 0, 0},
        {"&O8", 0, 0},
        {"&HFF x", 0, 0},
        {"&H1 2", 0, 0},
        {"-&H1", 0, 0},
        {"&", 0, 0},
        {"1e", 0, 0},                      // an incomplete exponent is left over
        {"1e+", 0, 0},
        {"1E-", 0, 0},
        {"+", 0, 0},
        {"-", 0, 0},
        {".", 0, 0},
        {"e5", 0, 0},
        {"1.2.3", 0, 0},
        {"--5", 0, 0},
        {"- 5", 0, 0},
        {"1e5.5", 0, 0},
        {"1,5", 0, 0},
        {"0x1p3", 0, 0},                   // no hexadecimal floats
        {"inf", 0, 0},
        {"nan", 0, 0},
        {"1d5", 0, 0},
    };
    for (const auto &c : cases) {
        double v = -12345;
        int ok = parse_number(c.text, &v);
        EXPECT_EQ(ok, c.ok) << "\"" << c.text << "\"";
        if (ok && c.ok) {
            EXPECT_EQ(v, c.value) << "\"" << c.text << "\"";
        }
    }
}

TEST(ParseNumber, SignOfZeroAndSubnormals) {
    double v = 1;
    ASSERT_EQ(parse_number("-0", &v), 1);
    EXPECT_TRUE(v == 0 && std::signbit(v));
    ASSERT_EQ(parse_number("5e-324", &v), 1);
    EXPECT_EQ(v, 4.9406564584124654e-324);
    ASSERT_EQ(parse_number("1.7976931348623157e308", &v), 1);
    EXPECT_EQ(v, 1.7976931348623157e308);
    EXPECT_EQ(parse_number("1.7976931348623159e308", &v), 0);   // rounds to infinity
}

TEST(ParseNumber, ReadsBackEveryPrintedNumber) {
    // Text written by num_core reads back as a number 15 digits close.
    const double xs[] = {0, 1, -1, 0.1, 1.0 / 3, 1e15, 1e-5, 1.15292150460685e18, 5e-324, 1.5e-7, 123456789012345.0};
    for (double x : xs) {
        char buf[NUM_BUF];
        num_core(x, buf);
        double back = 0;
        ASSERT_EQ(parse_number(buf, &back), 1) << buf;
        EXPECT_NEAR(back, x, fabs(x) * 1e-14) << buf;
    }
}
