// tests/unit/text_builtins_test.cpp - LEN, LEFT$, RIGHT$, MID$ and INSTR
// against their plain definition (decode the whole text into characters,
// then count, cut and search by character) on texts full of malformed bytes
// and characters that straddle 8-byte words, with starts and counts below,
// inside and past the text. The built-ins walk only as far as they need to;
// this checks that they still give what the whole-text definition gives.
#include "btab.h"
#include "builtins.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The characters of a text: byte offset and byte length of each, as u8_dec decodes.
struct Chars {
    std::string text;
    std::vector<size_t> at, len;
    explicit Chars(const std::string &t) : text(t) {
        uint32_t cp;
        for (size_t p = 0; p < t.size();) {
            int k = u8_dec(t.c_str() + p, &cp);
            at.push_back(p);
            len.push_back((size_t)k);
            p += (size_t)k;
        }
    }
    long long n() const { return (long long)at.size(); }
    // Characters i .. j-1 (0-based, clamped) as bytes.
    std::string piece(long long i, long long j) const {
        if (j > n()) j = n();
        if (i < 0) i = 0;
        if (i >= j) return "";
        return text.substr(at[(size_t)i], at[(size_t)j - 1] + len[(size_t)j - 1] - at[(size_t)i]);
    }
};

double round_half_up(double x) { return std::floor(x + 0.5); }

// A count rounded and clamped to 0 .. the number of characters.
long long clamped(const Chars &c, double k) {
    double n = round_half_up(k);
    return n <= 0 ? 0 : (n >= (double)c.n() ? c.n() : (long long)n);
}
std::string want_left(const Chars &c, double k) { return c.piece(0, clamped(c, k)); }
std::string want_right(const Chars &c, double k) { return c.piece(c.n() - clamped(c, k), c.n()); }
std::string want_mid(const Chars &c, double start, double count, bool has_count) {
    double s = round_half_up(start);
    if (s < 1) s = 1;
    double k = has_count ? round_half_up(count) : (double)c.n();
    if (s > (double)c.n() || k < 1) return "";
    return c.piece((long long)s - 1, (long long)s - 1 + (long long)std::fmin(k, (double)c.n()));
}
double want_instr(const Chars &c, double start, const std::string &find) {
    double s = round_half_up(start);
    if (s < 1) s = 1;
    if (s > (double)c.n() + 1) return 0;
    if (find.empty()) return s;
    size_t from = (long long)s - 1 < c.n() ? c.at[(size_t)s - 1] : c.text.size();
    size_t hit = c.text.find(find, from);
    if (hit == std::string::npos) return 0;
    long long before = 0;   // characters that begin before the hit
    while (before < c.n() && c.at[(size_t)before] < hit) before++;
    return (double)before + 1;
}

// Calls a core text built-in on the given arguments; returns the result.
struct Call {
    Value res{};
    ~Call() { vfree(&res); }
    Call(int idx, std::vector<Value> args) {
        res = vnum(0);
        core_text(&res, idx, args.data(), (int)args.size(), btab[idx].name);
    }
    std::string text() const { return res.str ? res.str : ""; }
};

// A string argument pointing at a text that the caller keeps alive.
Value sarg(const char *t) {
    Value v{};
    v.kind = V_STR;
    v.str = *t ? const_cast<char *>(t) : nullptr;
    return v;
}

// Heap copy of exactly the text's size, so that AddressSanitizer sees any read past it.
struct ExactText {
    char *p;
    explicit ExactText(const std::string &t) : p((char *)malloc(t.size() + 1)) { memcpy(p, t.c_str(), t.size() + 1); }
    ~ExactText() { free(p); }
    ExactText(const ExactText &) = delete;
    ExactText &operator=(const ExactText &) = delete;
};

void check_text(const std::string &t, const std::vector<double> &nums, const std::vector<std::string> &finds) {
    Chars c(t);
    ExactText x(t);
    EXPECT_EQ(Call(BI_LEN, {sarg(x.p)}).res.num, (double)c.n());
    for (double k : nums) {
        EXPECT_EQ(Call(BI_LEFT_S, {sarg(x.p), vnum(k)}).text(), want_left(c, k)) << "LEFT$ " << k;
        EXPECT_EQ(Call(BI_RIGHT_S, {sarg(x.p), vnum(k)}).text(), want_right(c, k)) << "RIGHT$ " << k;
        EXPECT_EQ(Call(BI_MID_S, {sarg(x.p), vnum(k)}).text(), want_mid(c, k, 0, false)) << "MID$ " << k;
        for (double m : nums) {
            EXPECT_EQ(Call(BI_MID_S, {sarg(x.p), vnum(k), vnum(m)}).text(), want_mid(c, k, m, true))
                << "MID$ " << k << ", " << m;
            // The walk to the terminator (a variable's text read in place) cuts the same piece.
            size_t from = 7, bytes = 7, zfrom = 9, zbytes = 9;
            text_mid(x.p, t.size(), round_half_up(k), round_half_up(m), &from, &bytes);
            text_mid_z(x.p, round_half_up(k), round_half_up(m), &zfrom, &zbytes);
            EXPECT_EQ(t.substr(zfrom, zbytes), t.substr(from, bytes)) << "text_mid_z " << k << ", " << m;
        }
        for (const auto &f : finds) {
            ExactText xf(f);
            EXPECT_EQ(Call(BI_INSTR, {vnum(k), sarg(x.p), sarg(xf.p)}).res.num, want_instr(c, k, f))
                << "INSTR " << k << " find of " << f.size() << " bytes";
        }
    }
    for (const auto &f : finds) {
        ExactText xf(f);
        EXPECT_EQ(Call(BI_INSTR, {sarg(x.p), sarg(xf.p)}).res.num, want_instr(c, 1, f));
    }
}

}  // namespace

TEST(TextBuiltins, CutsAndSearchesAgreeWithTheDefinition) {
    const std::string p7 = "abcdefg", p8 = "abcdefgh";
    const std::string texts[] = {
        "", "a", p8, p8 + p8 + "xyz",
        p7 + "\xC3\xA9" + p8,                      // a 2-byte character across a word boundary
        "abcde\xF0\x9F\x98\x80xyz" + p8,           // a 4-byte character split 3 + 1
        p8 + "\x80" + p7 + "\x80",                // lone continuation bytes at both ends of a word
        "\xC3\x28\xE2\x82\xF0\x9F\x98" + p8,       // lead bytes without their continuations
        "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9",   // nothing but 2-byte characters
        p7 + "\xED\xA0\x80" + p7 + "\xFF",         // a surrogate form and a byte that never leads
    };
    const std::vector<double> nums = {-3, -0.5, 0, 0.49, 1, 1.5, 2, 7, 8, 9, 12, 17, 18, 19, 30, 1e12, 1e300, INFINITY};
    const std::vector<std::string> finds = {"", "a", "h", "ha", "xyz", "\x80", "\xA9", "\xC3\xA9", "\x98\x80", "zz"};
    for (const auto &t : texts) {
        SCOPED_TRACE(testing::Message() << "text of " << t.size() << " bytes");
        check_text(t, nums, finds);
    }
}

TEST(TextBuiltins, MidToTheTerminatorTakesNothingForNaN) {
    // A start or count that is not a number: no piece, as text_mid gives.
    const double odd[] = {NAN, -INFINITY, 2};
    for (double a : odd)
        for (double b : odd) {
            size_t from = 7, bytes = 7, zfrom = 9, zbytes = 9;
            text_mid("abcdef", 6, a, b, &from, &bytes);
            text_mid_z("abcdef", a, b, &zfrom, &zbytes);
            EXPECT_EQ(zfrom, from) << a << ", " << b;
            EXPECT_EQ(zbytes, bytes) << a << ", " << b;
        }
}

TEST(TextBuiltins, RandomTextsAgreeWithTheDefinition) {
    const char *pieces[] = {"a", "bc", "abcdefgh", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
                            "\x80", "\xC3", "\xF0\x9F", "\xED\xA0\x80", "\xFF"};
    const size_t npieces = sizeof pieces / sizeof pieces[0];
    std::mt19937 rng(777);
    for (int round = 0; round < 60; round++) {
        std::string t;
        for (int i = (int)(rng() % 10); i > 0; i--) t += pieces[rng() % npieces];
        std::vector<double> nums;
        for (int i = 0; i < 6; i++) nums.push_back((double)(rng() % 24) - 2);
        std::vector<std::string> finds = {pieces[rng() % npieces], std::string(pieces[rng() % npieces]) + "a"};
        SCOPED_TRACE(testing::Message() << "round " << round);
        check_text(t, nums, finds);
    }
}
