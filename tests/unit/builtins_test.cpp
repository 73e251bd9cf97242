// tests/unit/builtins_test.cpp - the pure pieces of the core built-ins: the
// FILES pattern matcher and order, HEX$/BIN$ digits, UCASE$ mapping, the
// random generator and digest text.
#include "builtins.h"
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <cstdlib>
#include <string>
#include <vector>

TEST(WildMatch, Patterns) {
    const struct { const char *pattern, *name; bool match; } cases[] = {
        {"*.bas", "prog.bas", true},
        {"*.bas", "PROG.BAS", true},          // ASCII letters fold
        {"*.bas", "prog.basx", false},
        {"*", "", true},
        {"?.txt", "a.txt", true},
        {"?.txt", "ab.txt", false},
        {"?.txt", "\xC3\xA9.txt", true},       // "?" is one character, not one byte
        {"#?.bas", "x.bas", true},            // "#?" is a run like "*"
        {"#?", "", true},
        {"#.bas", "#.bas", true},             // "#" alone is a plain character
        {"#.bas", "a.bas", false},
        {"(a|b)*", "apple", true},
        {"(a|b)*", "cat", false},
        {"*.(bas|txt)", "notes.TXT", true},
        {"*.(bas|txt)", "notes.md", false},
        {"((a|b)c|d)x", "bcx", true},         // nested alternatives
        {"((a|b)c|d)x", "dx", true},
        {"((a|b)c|d)x", "cx", false},
        {"a(|b)c", "ac", true},               // an empty alternative
        {"a(|b)c", "abc", true},
        {"a(b", "a(b", true},                 // "(" without ")" is a plain character
        {"a|b", "a|b", true},                 // "|" outside a group is a plain character
        {"a)b", "a)b", true},
        {"\xC3\xA9*", "\xC3\x89t\xC3\xA9", false},  // only ASCII letters fold
        {"", "", true},
        {"", "x", false},
    };
    for (const auto &c : cases) EXPECT_EQ(wild_match(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

// Patterns that take exponential time by backtracking or by expanding every
// alternative (2^300 here) finish at once - a backtracking matcher never ends
// within the test's time-out - and long or deeply nested ones stay in bounds.
TEST(WildMatch, BoundedOnHostilePatterns) {
    std::string many_stars;
    for (int i = 0; i < 40; i++) many_stars += "*a";
    many_stars += "b";
    EXPECT_FALSE(wild_match(many_stars.c_str(), std::string(5000, 'a').c_str()));

    std::string groups;
    for (int i = 0; i < 300; i++) groups += "(a|b|ab)";
    groups += "c";
    EXPECT_FALSE(wild_match(groups.c_str(), std::string(300, 'a').c_str()));
    EXPECT_TRUE(wild_match(groups.c_str(), (std::string(300, 'b') + "c").c_str()));

    std::string long_pattern(100000, '*');
    long_pattern += "x";
    EXPECT_TRUE(wild_match(long_pattern.c_str(), (std::string(2000, 'y') + "x").c_str()));

    std::string deep = std::string(20000, '(') + "a" + std::string(20000, ')');
    wild_match(deep.c_str(), "a");   // must not overflow the stack; deep groups read as characters
    std::string nested = std::string(30, '(') + "a|b" + std::string(30, ')');
    EXPECT_TRUE(wild_match(nested.c_str(), "b"));
}

TEST(NameCmp, FoldersFirstThenCaseInsensitive) {
    std::vector<const char *> names = {"b.txt", "c", "B/", "a.txt", "A/", "C.bas", "c.bas"};
    std::sort(names.begin(), names.end(), [](const char *a, const char *b) { return name_cmp(a, b) < 0; });
    const char *want[] = {"A/", "B/", "a.txt", "b.txt", "c", "C.bas", "c.bas"};
    for (size_t i = 0; i < names.size(); i++) EXPECT_STREQ(names[i], want[i]) << i;
}

TEST(RadixText, HexAndBinDigits) {
    const struct { uint64_t v; int base, digits; const char *text; } cases[] = {
        {255, 16, 0, "FF"}, {255, 16, 4, "00FF"}, {255, 16, 1, "FF"},   // a longer number is not cut
        {5, 2, 0, "101"},   {0, 16, 0, "0"},      {0, 2, 3, "000"},
        {9007199254740992ull, 16, 0, "20000000000000"},
        {9007199254740991ull, 2, 0, "11111111111111111111111111111111111111111111111111111"},
    };
    for (const auto &c : cases) {
        char buf[72];
        orv_radix_text(c.v, c.base, c.digits, buf);
        EXPECT_STREQ(buf, c.text) << c.v;
    }
    char buf[72];
    orv_radix_text(1, 2, 64, buf);
    EXPECT_EQ(std::string(buf), std::string(63, '0') + "1");
}

TEST(UUpper, Mapping) {
    const struct { uint32_t in, out; } cases[] = {
        {'a', 'A'}, {'z', 'Z'}, {'A', 'A'}, {'1', '1'},
        {224, 192}, {247, 247}, {254, 222}, {255, 376},
        {256, 256}, {257, 256}, {304, 304}, {305, 73}, {307, 306}, {312, 312},
        {313, 313}, {314, 313}, {328, 327}, {329, 329}, {331, 330}, {375, 374},
        {376, 376}, {378, 377}, {382, 381}, {383, 83},
        {945, 913}, {961, 929}, {962, 962}, {963, 931}, {969, 937},
        {1072, 1040}, {1103, 1071}, {1104, 1024}, {1119, 1039}, {1120, 1120},
    };
    for (const auto &c : cases) EXPECT_EQ(u_upper(c.in), c.out) << c.in;
}

// The classic generator: both builds print this sequence from the first seed.
TEST(Random, SequenceFromSeedOne) {
    orv_srand(1);
    const int want[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int w : want) EXPECT_EQ(orv_rand15(), w);
    orv_srand(1);
    EXPECT_EQ(orv_rand15(), 41);
}

TEST(DigestText, HexAndBase64) {
    const unsigned char raw[] = {0x00, 0xFF, 0x10};
    char *hex = orv_digest_text(raw, 3, false);
    EXPECT_STREQ(hex, "00ff10");
    free(hex);
    const struct { const char *in, *out; } b64[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto &c : b64) {
        char *t = orv_digest_text((const unsigned char *)c.in, strlen(c.in), true);
        EXPECT_STREQ(t, c.out) << c.in;
        free(t);
    }
}
