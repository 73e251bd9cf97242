// tests/unit/utf8_scan_test.cpp - the word-at-a-time scanners (u8_count,
// u8_advance, and u8_len and u8_skip on top of them; orv_strlen and
// u8_advance_z, which read aligned words of a text of unknown length, at
// every alignment) against the plain
// definition: decode with u8_dec one character after another. Every text sits
// in a block of exactly its own size, so AddressSanitizer reports a scanner
// that reads past the terminator.
#include "builtins.h"
#include "value.h"
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace {

// The definition: characters that begin in the first len bytes.
long long plain_count(const char *s, size_t len) {
    long long n = 0;
    size_t at = 0;
    uint32_t cp;
    while (at < len) {
        int k = u8_dec(s + at, &cp);
        if (k == 0) break;
        at += (size_t)k;
        n++;
    }
    return n;
}

// The definition: the offset after at most n characters, and how many.
size_t plain_advance(const char *s, long long n, long long *passed) {
    size_t at = 0;
    long long k = 0;
    uint32_t cp;
    while (k < n) {
        int step = u8_dec(s + at, &cp);
        if (step == 0) break;
        at += (size_t)step;
        k++;
    }
    *passed = k;
    return at;
}

struct ExactText {            // a heap copy of exactly strlen + 1 bytes
    char *p;
    explicit ExactText(const std::string &t) : p((char *)malloc(t.size() + 1)) { memcpy(p, t.c_str(), t.size() + 1); }
    ~ExactText() { free(p); }
    ExactText(const ExactText &) = delete;
    ExactText &operator=(const ExactText &) = delete;
};

// Checks every scanner on t against the definition, for every prefix length
// and every count up to one past the character count.
void check_all(const std::string &t) {
    ExactText x(t);
    const char *s = x.p;
    size_t len = t.size();
    long long chars = plain_count(s, len);
    ASSERT_EQ(u8_count(s, len), chars) << "text of " << len << " bytes";
    ASSERT_EQ(u8_len(s), (int)chars);
    for (size_t pre = 0; pre <= len; pre++)
        ASSERT_EQ(u8_count(s, pre), plain_count(s, pre)) << "prefix " << pre << " of " << len;
    for (long long n = -1; n <= chars + 1; n++) {
        long long want_passed, got_passed = -7;
        size_t want = plain_advance(s, n, &want_passed);
        ASSERT_EQ(u8_advance(s, len, n, &got_passed), want) << "n " << n << " of " << len << " bytes";
        ASSERT_EQ(got_passed, want_passed);
        ASSERT_EQ(u8_skip(s, (long)n), s + want);
    }
    // The terminated scanners from every start within the first word, so
    // that the aligned words begin at each place of the text.
    for (size_t from = 0; from <= len && from < 8; from++) {
        const char *q = s + from;
        ASSERT_EQ(orv_strlen(q), len - from) << "from " << from;
        long long qchars = plain_count(q, len - from);
        for (long long n = -1; n <= qchars + 1; n++) {
            long long want_passed, got_passed = -7;
            size_t want = plain_advance(q, n, &want_passed);
            ASSERT_EQ(u8_advance_z(q, n, &got_passed), want) << "from " << from << " n " << n;
            ASSERT_EQ(got_passed, want_passed);
        }
    }
}

}  // namespace

TEST(Utf8Scan, TrickyTextsAgreeWithTheDefinition) {
    const std::string pad7 = "abcdefg", pad8 = "abcdefgh";
    const std::string cases[] = {
        "", "a", pad7, pad8, pad8 + pad8, pad8 + "x",
        pad7 + "\xC3\xA9",                      // a 2-byte character across the first word boundary
        "abcde" "\xF0\x9F\x98\x80" "xyz",        // a 4-byte character split 3 + 1 by the boundary
        "abcdef" "\xF0\x9F\x98\x80" "xyz",       // split 2 + 2
        pad7 + "\xF0\x9F\x98\x80" + pad8,        // split 1 + 3
        pad8 + "\x80" + pad7,                   // a lone continuation byte just after a word
        pad7 + "\x80" + pad8,                   // ... and as the last byte of one
        pad7 + "\xC3",                          // a lead byte cut off by the terminator
        pad7 + "\xE2\x82",                      // a 3-byte form cut off by the terminator
        pad7 + "\xF0\x9F\x98",                  // a 4-byte form cut off
        pad8 + "\xC3\x28" + pad8,               // a lead byte without its continuation
        pad7 + "\xE0\x80\x80" + pad8,           // overlong across the boundary
        pad7 + "\xED\xA0\x80" + pad8,           // a surrogate across the boundary
        pad7 + "\xF4\x90\x80\x80" + pad8,       // above 10FFFF across the boundary
        "\x80\x80\x80\x80\x80\x80\x80\x80\x80", // nothing but continuation bytes
        "\xFF\xFE\xC0\xC1\xF5" + pad8,
        "h\xC3\xA9llo w\xC3\xB6rld, \xE2\x82\xAC 12 \xF0\x9F\x98\x80 and more ASCII after it",
        pad8 + pad8 + "\xC3\xA9" + pad7,             // a character just after a block of 16
        pad8 + pad7 + "\xC3\xA9" + pad8,             // ... across the end of one
        pad8 + pad8 + pad8 + "\x80",                 // the last byte of a tail read with the block before it
        pad8 + "\xE2\x82\xAC" + pad8 + pad8 + pad7,  // a character inside the first block, a long tail after it
    };
    for (const auto &t : cases) {
        SCOPED_TRACE(testing::Message() << "case of " << t.size() << " bytes");
        check_all(t);
    }
}

TEST(Utf8Scan, RandomMixturesAgreeWithTheDefinition) {
    // Pieces that stress the decoder: ASCII runs, well-formed characters of
    // every length, and malformed bytes of every kind.
    const char *pieces[] = {
        "a", "abcdefgh", "0123456789abcdefghij", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80",
        "\x80", "\xBF", "\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xC0\x80", "\xED\xA0\x80", "\xF5", "\xFF",
    };
    const size_t npieces = sizeof pieces / sizeof pieces[0];
    std::mt19937 rng(12345);
    for (int round = 0; round < 400; round++) {
        std::string t;
        int parts = (int)(rng() % 12);
        for (int i = 0; i < parts; i++) t += pieces[rng() % npieces];
        SCOPED_TRACE(testing::Message() << "round " << round);
        check_all(t);
    }
}
