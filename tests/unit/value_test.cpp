// tests/unit/value_test.cpp - value ownership and deep copies, integer
// conversion, UTF-8 and folding, the variable tables and the stack guard.
// Run under LeakSanitizer, the copy and release tests also catch leaks.
#include "builtins.h"
#include "errors.h"
#include "eval.h"
#include "node.h"
#include "value.h"
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// ---- values ---------------------------------------------------------------------

TEST(Values, EmptyTextIsNeverAllocated) {
    Value v{};
    vstr(&v, "");
    EXPECT_EQ(v.kind, V_STR);
    EXPECT_EQ(v.str, nullptr);
    vstr(&v, nullptr);
    EXPECT_EQ(v.str, nullptr);
    vstr_take(&v, orv_xstrdup(""));   // an allocated empty text is freed
    EXPECT_EQ(v.str, nullptr);
    EXPECT_STREQ(vtext(&v), "");
    Value s{};
    vstr(&s, "abc");
    Value t = vnum(5);
    vset(&t, &s);                     // number replaced by a copy of the text
    EXPECT_EQ(t.kind, V_STR);
    EXPECT_NE(t.str, s.str);
    EXPECT_STREQ(t.str, "abc");
    vfree(&t);
    EXPECT_EQ(t.kind, V_STR);         // a released text is the empty string
    EXPECT_EQ(t.str, nullptr);
    vfree(&s);
    vset(&s, &v);                     // copying the empty string gives none again
    EXPECT_EQ(s.str, nullptr);
}

// A TYPE with a number, a text, a nested record and an array field.
struct Fixture {
    TypeField inner_fields[1] = {{"X", nullptr, nullptr}};
    TypeDef inner = {"INNER", 1, 1, inner_fields, nullptr};
    TypeField outer_fields[4] = {{"N", nullptr, nullptr}, {"S$", nullptr, nullptr},
                                 {"IN", nullptr, "INNER"}, {"A$", nullptr, nullptr}};
    TypeDef outer = {"OUTER", 4, 2, outer_fields, nullptr};

    static Value *fields(Value *rec) { return ((RecordBlock *)rec->ref)->fields; }
    static Value make_rec(TypeDef *t) {
        RecordBlock *r = (RecordBlock *)orv_xmalloc(sizeof(RecordBlock));
        r->type = t;
        r->fields = (Value *)orv_xmalloc(sizeof(Value) * (size_t)t->nfields);
        for (int i = 0; i < t->nfields; i++) r->fields[i] = vnum(0);
        Value v{};
        v.kind = V_REC;
        v.ref = r;
        return v;
    }
    Value make_outer() {
        Value v = make_rec(&outer);
        Value *f = fields(&v);
        f[0] = vnum(7);
        vstr(&f[1], "seven");
        f[2] = make_rec(&inner);
        fields(&f[2])[0] = vnum(1.5);
        ArrayBlock *a = (ArrayBlock *)orv_xmalloc(sizeof(ArrayBlock));
        *a = ArrayBlock{};
        a->ndims = 1;
        a->lower[0] = 1;
        a->size[0] = 3;
        a->count = 3;
        a->capacity = 8;
        a->items = (Value *)orv_xmalloc(sizeof(Value) * 8);
        vstr(&a->items[0], "a");
        vstr(&a->items[1], nullptr);
        vstr(&a->items[2], "c");
        f[3].kind = V_ARR;
        f[3].ref = a;
        return v;
    }
};

TEST(Values, RecordsCopyDeeply) {
    Fixture fx;
    Value a = fx.make_outer();
    Value b = vnum(3);
    vset(&b, &a);
    ASSERT_EQ(b.kind, V_REC);
    ASSERT_NE(b.ref, a.ref);
    Value *fa = Fixture::fields(&a), *fb = Fixture::fields(&b);
    EXPECT_EQ(fb[0].num, 7);
    EXPECT_STREQ(fb[1].str, "seven");
    EXPECT_NE(fb[1].str, fa[1].str);
    ASSERT_NE(fb[2].ref, fa[2].ref);
    EXPECT_EQ(Fixture::fields(&fb[2])[0].num, 1.5);
    ArrayBlock *aa = (ArrayBlock *)fa[3].ref, *ab = (ArrayBlock *)fb[3].ref;
    ASSERT_NE(aa, ab);
    EXPECT_EQ(ab->count, 3);
    EXPECT_EQ(ab->capacity, 0);   // exactly count slots
    EXPECT_EQ(ab->lower[0], 1);
    EXPECT_STREQ(ab->items[2].str, "c");
    EXPECT_NE(ab->items[2].str, aa->items[2].str);
    EXPECT_EQ(ab->items[1].str, nullptr);
    // Changing the copy leaves the original alone.
    Fixture::fields(&fb[2])[0] = vnum(99);
    vfree(&ab->items[0]);
    EXPECT_EQ(Fixture::fields(&fa[2])[0].num, 1.5);
    EXPECT_STREQ(aa->items[0].str, "a");
    vfree(&a);
    EXPECT_EQ(a.kind, V_NUM);
    EXPECT_EQ(a.num, 0);
    EXPECT_EQ(a.ref, nullptr);
    vfree(&b);
}

TEST(Values, RecordTakesItsOwnFieldWithoutUseAfterFree) {
    Fixture fx;
    Value a = fx.make_outer();
    // a = a.in: the source lives inside the destination.
    vset(&a, &Fixture::fields(&a)[2]);
    ASSERT_EQ(a.kind, V_REC);
    EXPECT_EQ(((RecordBlock *)a.ref)->type, &fx.inner);
    EXPECT_EQ(Fixture::fields(&a)[0].num, 1.5);
    vfree(&a);
    Value s{};
    vstr(&s, "self");
    vset(&s, &s);
    EXPECT_STREQ(s.str, "self");
    vfree(&s);
}

// ---- integers ------------------------------------------------------------------------

TEST(Integers, RoundHalfUpAndSaturate) {
    const struct { double x; int want; } cases[] = {
        {2.5, 3}, {-2.5, -2}, {2.49, 2}, {-0.5, 0}, {-0.51, -1},
        {2147483646.6, INT_MAX}, {1e10, INT_MAX}, {INFINITY, INT_MAX},
        {-2147483648.0, INT_MIN}, {-1e10, INT_MIN}, {-INFINITY, INT_MIN}, {NAN, 0},
    };
    for (const auto &c : cases) EXPECT_EQ(orv_to_int(c.x), c.want) << c.x;
    EXPECT_EQ(to_color(4294967295.0), 4294967295LL);
    EXPECT_EQ(to_color(-0xFF000000LL * 1.0), -0xFF000000LL);
    EXPECT_EQ(to_color(1e19), LLONG_MAX);
    EXPECT_EQ(to_color(9223372036854775807.0), LLONG_MAX);   // 2^63 itself is out of range
    EXPECT_EQ(to_color(-1e19), LLONG_MIN);
    EXPECT_EQ(to_color(NAN), 0);
}

// An array index: what round_ll gives wherever an array may reach (32-bit
// bounds and sizes), and something out of every array's range elsewhere.
TEST(Integers, IndexRoundsAsRoundLl) {
    const double xs[] = {0.0, -0.0, 1, -1, 2.5, -2.5, 3.49, -3.5, 0.5, -0.5, 1e-300, 2147483647.0, -2147483648.0,
                         2147483647.5, 4e15 - 1, 4e15, 4503599627370497.0, 9.2e18, -9.3e18, 1e19, -1e300, 1e300};
    for (double x : xs) {
        long long want = round_ll(x), got = index_ll(x);
        if (want > -(1LL << 40) && want < (1LL << 40)) {
            EXPECT_EQ(got, want) << x;
        } else {
            EXPECT_TRUE(got <= -(1LL << 40) || got >= (1LL << 40)) << x;
        }
    }
}

TEST(Integers, StringNames) {
    EXPECT_TRUE(orv_is_str_name("A$"));
    EXPECT_FALSE(orv_is_str_name("A"));
    EXPECT_FALSE(orv_is_str_name(""));
}

// ---- UTF-8 ----------------------------------------------------------------------------------

// The search of INSTR: every length around the 16- and 32-byte steps, the
// byte at every place or nowhere, a byte with the top bit set, and nothing
// read past the n bytes (the buffer ends there: AddressSanitizer sees it).
TEST(Texts, MemchrFindsTheFirstByteOnly) {
    for (size_t n = 0; n <= 70; n++) {
        std::vector<char> buf(n ? n : 1, 'a');
        for (size_t at = 0; at <= n; at++) {
            std::fill(buf.begin(), buf.end(), 'a');
            for (char c : {'z', (char)0xC3}) {
                if (at < n) buf[at] = c;
                if (at + 1 < n) buf[at + 1] = c;   // a second one after the first
                const char *got = orv_memchr(buf.data(), c, n);
                if (at < n) {
                    ASSERT_EQ(got, buf.data() + at) << n << " " << at;
                } else {
                    ASSERT_EQ(got, nullptr) << n;
                }
                std::fill(buf.begin(), buf.end(), 'a');
            }
        }
    }
}

// Text length: every start within a 16-byte block and every length around
// the block steps, with non-zero bytes before the start (they must not count).
TEST(Texts, StrlenFromEveryStart) {
    alignas(16) char buf[112];
    for (size_t from = 0; from < 32; from++) {
        for (size_t len = 0; len + from + 1 < sizeof buf && len <= 70; len++) {
            memset(buf, 'q', sizeof buf);
            buf[from + len] = 0;
            ASSERT_EQ(orv_strlen(buf + from), len) << "from " << from << " length " << len;
        }
    }
}

// Text comparison: the sign strcmp gives, for texts that differ at every
// place around the 8-byte steps, one a prefix of the other, and bytes above
// 0x7F (compared as unsigned).
TEST(Texts, StrcmpGivesTheSignOfStrcmp) {
    auto sign = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
    for (size_t n = 0; n <= 40; n++) {
        std::string a(n, 'm');
        ASSERT_EQ(orv_strcmp(a.c_str(), a.c_str()), 0);
        std::string longer = a + "x";
        ASSERT_EQ(sign(orv_strcmp(a.c_str(), longer.c_str())), -1) << n;
        ASSERT_EQ(sign(orv_strcmp(longer.c_str(), a.c_str())), 1) << n;
        for (size_t at = 0; at < n; at++) {
            for (char c : {'a', 'z', (char)0xC3}) {
                std::string b = a;
                b[at] = c;
                ASSERT_EQ(sign(orv_strcmp(a.c_str(), b.c_str())), sign(strcmp(a.c_str(), b.c_str()))) << n << " " << at;
                ASSERT_EQ(sign(orv_strcmp(b.c_str(), a.c_str())), sign(strcmp(b.c_str(), a.c_str()))) << n << " " << at;
            }
        }
    }
}

// Texts that run up to and across a page boundary, where the comparison
// steps byte by byte, against strcmp.
TEST(Texts, StrcmpAcrossAPageBoundary) {
    auto sign = [](int c) { return c < 0 ? -1 : (c > 0 ? 1 : 0); };
    std::vector<char> buf(8192 + 4096);
    char *page = (char *)(((uintptr_t)buf.data() + 4095) & ~(uintptr_t)4095);
    for (size_t at = 4060; at < 4100; at++) {
        for (size_t len = 0; len < 40; len++) {
            char *a = page + at, *b = page + 8192 - 48;   // b near the end, a crossing the boundary
            memset(a, 'w', len);
            a[len] = 0;
            memcpy(b, a, len + 1);
            ASSERT_EQ(orv_strcmp(a, b), 0) << at << " " << len;
            if (len) {
                b[len - 1] = 'x';
                ASSERT_EQ(sign(orv_strcmp(a, b)), -1) << at << " " << len;
                ASSERT_EQ(sign(orv_strcmp(b, a)), 1) << at << " " << len;
            }
        }
    }
}

TEST(Utf8, DecodeNeverFails) {
    const struct { const char *bytes; int len; uint32_t cp; } cases[] = {
        {"", 0, 0},
        {"A", 1, 'A'},
        {"\xC3\xA9", 2, 0xE9},
        {"\xE2\x82\xAC", 3, 0x20AC},
        {"\xF0\x9F\x98\x80", 4, 0x1F600},
        {"\xF4\x8F\xBF\xBF", 4, 0x10FFFF},
        {"\xC3\x28", 1, 0xC3},           // missing continuation: the lead byte alone
        {"\xC3", 1, 0xC3},               // cut off at the terminator
        {"\x80", 1, 0x80},               // stray continuation byte
        {"\xC0\x80", 1, 0xC0},           // C0, C1 never lead
        {"\xC1\xBF", 1, 0xC1},
        {"\xE0\x80\x80", 1, 0xE0},       // overlong 3-byte form
        {"\xED\xA0\x80", 1, 0xED},       // surrogate D800
        {"\xF0\x80\x80\x80", 1, 0xF0},   // overlong 4-byte form
        {"\xF4\x90\x80\x80", 1, 0xF4},   // above 10FFFF
        {"\xF5\x80\x80\x80", 1, 0xF5},
        {"\xFF", 1, 0xFF},
    };
    for (const auto &c : cases) {
        uint32_t cp = 12345;
        EXPECT_EQ(u8_dec(c.bytes, &cp), c.len) << c.bytes;
        EXPECT_EQ(cp, c.cp) << c.bytes;
    }
}

TEST(Utf8, LengthSkipEncodeCut) {
    EXPECT_EQ(u8_len("\xC3\x28"), 2);   // the lone lead byte is one character
    EXPECT_EQ(u8_len("h\xC3\xA9llo\xF0\x9F\x98\x80"), 6);
    EXPECT_EQ(u8_len(""), 0);
    const char *s = "a\xC3\xA9" "b";
    EXPECT_EQ(u8_skip(s, 2), s + 3);
    EXPECT_EQ(u8_skip(s, 0), s);
    EXPECT_EQ(u8_skip(s, -3), s);
    EXPECT_EQ(u8_skip(s, 99), s + strlen(s));
    const uint32_t cps[] = {0x41, 0x7F, 0x80, 0x7FF, 0x800, 0xFFFF, 0x10000, 0x10FFFF};
    const int lens[] = {1, 1, 2, 2, 3, 3, 4, 4};
    for (int i = 0; i < 8; i++) {
        char buf[5] = {0};
        ASSERT_EQ(u8_enc(cps[i], buf), lens[i]);
        uint32_t back;
        EXPECT_EQ(u8_dec(buf, &back), lens[i]);
        EXPECT_EQ(back, cps[i]);
    }
    const char *t = "ab\xE2\x82\xAC" "c";   // a, b, euro sign, c
    EXPECT_EQ(u8_cut(t, 0), 0u);
    EXPECT_EQ(u8_cut(t, 2), 2u);
    EXPECT_EQ(u8_cut(t, 3), 2u);             // never inside the euro sign
    EXPECT_EQ(u8_cut(t, 4), 2u);
    EXPECT_EQ(u8_cut(t, 5), 5u);
    EXPECT_EQ(u8_cut(t, 100), 6u);
}

TEST(Folding, LowerAndBase) {
    const struct { uint32_t in, lower; } low[] = {
        {'A', 'a'}, {'z', 'z'}, {192, 224}, {215, 215}, {222, 254}, {223, 223},
        {256, 257}, {257, 257}, {304, 105}, {305, 305}, {306, 307}, {311, 311}, {312, 312},
        {313, 314}, {314, 314}, {330, 331}, {338, 339}, {376, 255}, {377, 378}, {381, 382},
        {383, 383}, {913, 945}, {930, 930}, {931, 963}, {937, 969}, {1024, 1104}, {1025, 1105},
        {1039, 1119}, {1040, 1072}, {1071, 1103}, {1072, 1072},
    };
    for (const auto &c : low) EXPECT_EQ(u_lower(c.in), c.lower) << c.in;
    const struct { uint32_t in, base; } base[] = {
        {197, 'a'}, {228, 'a'}, {230, 'a'}, {223, 's'}, {338, 'o'}, {199, 'c'}, {209, 'n'},
        {216, 'o'}, {255, 'y'}, {376, 'y'}, {222, 't'}, {208, 'd'}, {247, 247}, {215, 215},
        {256, 'a'}, {321, 'l'}, {352, 's'}, {381, 'z'}, {383, 's'}, {304, 'i'}, {384, 384},
        {'Q', 'q'}, {913, 945},
    };
    for (const auto &c : base) EXPECT_EQ(u_base(c.in), c.base) << c.in;
}

// ---- tables -------------------------------------------------------------------------------

TEST(Tables, HashAddFindHide) {
    // djb2 modulo 64, 32-bit arithmetic.
    uint32_t h = 5381;
    for (const char *p = "COUNTER"; *p; p++) h = h * 33 + (unsigned char)*p;
    EXPECT_EQ(vt_hash("COUNTER"), h % 64);
    EXPECT_EQ(vt_hash(""), 5381u % 64);

    VarTable *t = vt_new();
    EXPECT_EQ(tfind(t, "X"), nullptr);
    VarEntry *x1 = tadd(t, "X");
    EXPECT_EQ(x1->value.kind, V_NUM);
    EXPECT_EQ(x1->value.num, 0);
    EXPECT_EQ(x1->is_array | x1->owns_array, 0u);
    EXPECT_EQ(x1->alias, nullptr);
    VarEntry *s = tadd(t, "S$");
    EXPECT_EQ(s->value.kind, V_STR);
    EXPECT_EQ(s->value.str, nullptr);
    EXPECT_EQ(tfind(t, "X"), x1);
    EXPECT_EQ(tfind(t, "x"), nullptr);     // byte comparison; the tree holds upper case
    VarEntry *x2 = tadd(t, "X");
    EXPECT_EQ(tfind(t, "X"), x2);          // the newer entry hides the older
    vstr(&s->value, "kept until the table goes");
    // An owned array and a borrowed one: only the owned one is freed.
    ArrayBlock *owned = (ArrayBlock *)orv_xmalloc(sizeof(ArrayBlock));
    *owned = ArrayBlock{};
    owned->ndims = 1;
    owned->size[0] = owned->count = 2;
    owned->items = (Value *)orv_xmalloc(sizeof(Value) * 2);
    vstr(&owned->items[0], "x");
    owned->items[1] = vnum(1);
    VarEntry *a = tadd(t, "A");
    a->is_array = a->owns_array = 1;
    a->array = owned;
    VarEntry *b = tadd(t, "B");
    b->is_array = 1;
    b->array = owned;                       // borrowed
    vt_free(t);                             // LeakSanitizer: nothing left; no double free
}

// ---- stack guard ------------------------------------------------------------------------------

static int recurse(int n) {
    char pad[512];
    memset(pad, n, sizeof pad);
    stack_check();
    return n > 0 ? recurse(n - 1) + pad[n % 512] : 0;
}

TEST(StackGuard, FiresReArmsAndFiresAgain) {
    uintptr_t saved_base = stack_base;
    size_t saved_usable = stack_usable;
    stack_base = orv_stack_here();
    stack_usable = 64 * 1024;
    for (int round = 0; round < 2; round++) {
        bool fired = false;
        try {
            recurse(100000);
        } catch (OrvError &) {
            fired = true;
            EXPECT_STREQ(err_msg, "Out of stack space (128 KB) - too deep recursion");
            EXPECT_EQ(stack_base, 0u);      // off while the error is handled
        }
        EXPECT_TRUE(fired) << "round " << round;
        EXPECT_EQ(recurse(10), recurse(10));   // with the guard off nothing fires
        stack_rearm();
        EXPECT_NE(stack_base, 0u);
    }
    stack_base = 0;
    stack_check();                          // unset: does nothing
    stack_base = saved_base;
    stack_usable = saved_usable;
}

// ---- files ---------------------------------------------------------------------------------------

TEST(Files, ReadWholeFile) {
    const char *path = "value_test_file.tmp";
    FILE *f = fopen(path, "wb");
    ASSERT_NE(f, nullptr);
    std::string big(10000, 'x');
    big[5000] = 0;                          // bytes as they are, NUL included
    fwrite(big.data(), 1, big.size(), f);
    fclose(f);
    size_t len = 0;
    char *text = orv_read_file(path, &len);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(len, big.size());
    EXPECT_EQ(memcmp(text, big.data(), len), 0);
    EXPECT_EQ(text[len], 0);
    free(text);
    f = fopen(path, "wb");
    fclose(f);
    text = orv_read_file(path);
    ASSERT_NE(text, nullptr);               // an empty file is an allocated empty text
    EXPECT_EQ(text[0], 0);
    free(text);
    remove(path);
    EXPECT_EQ(orv_read_file("no/such/file.bas"), nullptr);
}
