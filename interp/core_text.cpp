// interp/core_text.cpp - the text core built-ins. Lengths and positions count
// code points (u8_dec); a malformed byte is one character and is copied as it is.
// Not for: number text itself (num_core, parse_number in value.cpp).
// Divisions: character helpers, case mapping, the built-ins.
#include "builtins.h"
#include "btab.h"
#include "errors.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

// ---- Character helpers ----

// Byte length of the first k characters of s (all of s when it has fewer);
// len is strlen(s).
static size_t prefix_bytes(const char *s, size_t len, long long k) {
    return k > 0 ? u8_advance(s, len, k) : 0;
}

static double rounded(double x) { return std::floor(x + 0.5); }

// Maps every well-formed character of the len bytes at s (whole
// characters); a byte that does not decode to a character that re-encodes
// to the same bytes is copied unchanged.
void text_case(Value *res, const char *s, size_t len, bool upper) {
    // ASCII, the common case, maps byte for byte into the result's own block.
    size_t ascii = 0;
    while (ascii < len && (unsigned char)(s[ascii] - 1) < 0x7F) ascii++;
    if (ascii == len) {
        if (!len) {   // an empty text is none
            vstr(res, nullptr);
            return;
        }
        char *t = (char *)orv_xmalloc(len + 1);
        for (size_t i = 0; i < len; i++) {
            char c = s[i];
            if (upper ? (c >= 'a' && c <= 'z') : (c >= 'A' && c <= 'Z')) c = (char)(c ^ 0x20);
            t[i] = c;
        }
        t[len] = 0;
        vstr_take(res, t);
        return;
    }
    std::string out;
    out.reserve(len);
    size_t at = 0;
    uint32_t cp;
    while (at < len && s[at]) {
        int step = u8_dec(s + at, &cp);
        if (step <= 0) break;
        char enc[4];
        int n = u8_enc(cp, enc);
        if (n == step && memcmp(enc, s + at, (size_t)step) == 0) {
            uint32_t m = upper ? u_upper(cp) : u_lower(cp);
            n = u8_enc(m, enc);
            out.append(enc, (size_t)n);
        } else {
            out.append(s + at, (size_t)step);
        }
        at += (size_t)step;
    }
    vstr(res, out.c_str());
}

static bool blank_text(const char *s) {
    for (; *s; s++)
        if (*s != ' ' && *s != '\t') return false;
    return true;
}

double text_val(const char *s) {
    double v = 0;
    if (blank_text(s)) return 0;
    if (!parse_number(s, &v)) orv_fail("VAL: \"%s\" is not a number", s);
    return v;
}

// ---- Pieces shared with the in-place calls (dispatch.cpp) ----

bool is_char_code(double c) {
    // In range first: then the cast is defined, and whole means equal to it.
    return c >= 1 && c <= 1114111 && c == (double)(int32_t)c && !(c >= 0xD800 && c <= 0xDFFF);
}

size_t text_left(const char *s, size_t len, int k) { return prefix_bytes(s, len, k); }

size_t text_right(const char *s, size_t len, int k) {
    if (k <= 0) return len;
    // An ASCII byte is always a character of its own (u8_dec takes no such
    // byte into another character): a tail of k of them is the last k.
    if ((size_t)k <= len) {
        size_t at = len;
        while (at > len - (size_t)k && (unsigned char)(s[at - 1] - 1) < 0x7F) at--;
        if (at == len - (size_t)k) return at;
    }
    long long chars = u8_count(s, len);
    return k >= chars ? 0 : prefix_bytes(s, len, chars - k);
}

void text_mid(const char *s, size_t len, double start, double count, size_t *from, size_t *bytes) {
    // Only the characters up to the end of the piece are walked: start past
    // the end is found by running out of text on the way to it.
    *from = 0;
    *bytes = 0;
    if (start < 1) start = 1;
    // Past the bytes is past the characters too (and keeps the casts below in range).
    if (!(start - 1 < (double)len) || !(count >= 1)) return;
    size_t at = prefix_bytes(s, len, (long long)start - 1);
    if (at == len) return;   // start > length
    long long k = count > (double)len ? (long long)len : (long long)count;
    *from = at;
    *bytes = prefix_bytes(s + at, len - at, k);
}

void text_mid_z(const char *s, double start, double count, size_t *from, size_t *bytes) {
    // text_mid's steps, with "past the end" found at the terminator: no text
    // holds 1e18 bytes, so a start or count beyond is past the end too.
    *from = 0;
    *bytes = 0;
    if (start < 1) start = 1;
    if (!(start - 1 < 1e18) || !(count >= 1)) return;
    long long skip = (long long)start - 1;
    long long want = count > 1e18 ? (long long)1e18 : (long long)count;
    // Far into a text, the ASCII characters it starts with are bytes: they
    // are measured once per text block (u8_ascii_known), so a walk through
    // a long text one MID$ at a time does not count from the start each time.
    // s is the start of a text's block (or a literal), as text_view gives it.
    size_t known = skip < 32 ? 0 : u8_ascii_known(s, (size_t)skip);
    size_t at = (size_t)skip <= known ? (size_t)skip : known + u8_advance_z(s + known, skip - (long long)known);
    if (!s[at]) return;   // start > length
    *from = at;
    size_t left = known > at ? known - at : 0;
    *bytes = (size_t)want <= left ? (size_t)want : left + u8_advance_z(s + at + left, want - (long long)left);
}

int text_chr(double c, char *out) {
    if (!is_char_code(c)) orv_fail("CHR$: character code must be an integer 1-1114111 (Unicode)");
    return u8_enc((uint32_t)c, out);
}

// ---- The built-ins ----

static const double COUNT_MAX = 10000000;

// A repeat count for STRING$ and SPACE$, rounded and checked.
static long long repeat_count(Value *args, const char *name) {
    double n = rounded(orv_argn(args, 0, name));
    if (n < 0) orv_fail("%s: count cannot be negative", name);
    if (!(n <= COUNT_MAX)) orv_fail("%s: string too long", name);
    return (long long)n;
}

static void repeat_text(Value *res, const char *unit, size_t unit_len, long long n) {
    if (n == 0 || unit_len == 0) {
        vstr(res, nullptr);
        return;
    }
    size_t total = unit_len * (size_t)n;
    char *out = (char *)orv_xmalloc(total + 1);
    for (long long i = 0; i < n; i++) memcpy(out + (size_t)i * unit_len, unit, unit_len);
    out[total] = 0;
    vstr_take(res, out);
}

// Start of the first hit of the m bytes at pat in s[from..n), or n when
// none: orv_memchr to each place where the first byte is, then a comparison
// (the texts of a program are short; a long pattern uses Finder below).
static size_t find_bytes(const char *s, size_t n, size_t from, const char *pat, size_t m);

// The characters of the len bytes at s from byte from up to byte to, where
// the first known bytes are ASCII characters.
static size_t count_between(const char *s, size_t known, size_t from, size_t to) {
    if (to <= known) return to - from;
    size_t mid = known > from ? known : from;
    return (mid - from) + u8_count(s + mid, to - mid);
}

double text_instr(double start, const char *s, size_t len, const char *find, size_t flen, bool block) {
    if (start < 1) start = 1;
    // 0 when start is past length + 1. A text has at most as many characters
    // as bytes, so a start past the bytes is out at once; any other needs the
    // characters walked only up to the start.
    if (!(start - 1 <= (double)len)) return 0;
    long long skip = (long long)start - 1, passed = 0;
    // A search from far into a text's block: the ASCII characters it starts
    // with are bytes, measured once per block (u8_ascii_known).
    size_t known = block && skip >= 32 ? u8_ascii_known(s, (size_t)skip) : 0;
    if (known > len) known = len;
    size_t from;
    if ((size_t)skip <= known) {
        from = (size_t)skip;
        passed = skip;
    } else {
        from = known + u8_advance(s + known, len - known, skip - (long long)known, &passed);
        passed += (long long)known;
    }
    if (passed < skip) return 0;
    if (!flen) return start;
    size_t hit = find_bytes(s, len, from, find, flen);
    if (hit >= len) return 0;
    if (block && known) known = u8_ascii_known(s, hit);
    if (known > len) known = len;
    return (double)(passed + (long long)count_between(s, known, from, hit) + 1);
}

static void bi_instr(Value *res, Value *args, int n, const char *name) {
    double start = 1;
    int si = 0;
    if (n == 3) {
        start = rounded(orv_argn(args, 0, name));
        si = 1;
    }
    const char *s = orv_args_(args, si, name);
    const char *find = orv_args_(args, si + 1, name);
    res->num = text_instr(start, s, orv_strlen(s), find, orv_strlen(find));
}

// Search for every hit of a pattern in one pass (Knuth-Morris-Pratt, with
// orv_memchr to reach the first byte): strstr once per hit is linear per call,
// and under AddressSanitizer every call measures the rest of the text first,
// which made a text with many hits quadratic.
struct Finder {
    const char *pat;
    size_t m;
    uint32_t *fail;   // fail[i]: the longest proper border of pat[0..i]
    Finder(const char *p, size_t len) : pat(p), m(len), fail((uint32_t *)orv_xmalloc(len * sizeof(uint32_t))) {
        fail[0] = 0;
        for (size_t i = 1, k = 0; i < m; i++) {
            while (k && pat[i] != pat[k]) k = fail[k - 1];
            if (pat[i] == pat[k]) k++;
            fail[i] = (uint32_t)k;
        }
    }
    ~Finder() { free(fail); }
    Finder(const Finder &) = delete;
    Finder &operator=(const Finder &) = delete;
    // Start of the first hit at or after from in s[0..n), or n when none.
    size_t next(const char *s, size_t n, size_t from) const {
        for (size_t i = from, k = 0; i < n; i++) {
            if (k == 0) {
                const char *q = orv_memchr(s + i, pat[0], n - i);
                if (!q) return n;
                i = (size_t)(q - s);
            }
            while (k && s[i] != pat[k]) k = fail[k - 1];
            if (s[i] == pat[k]) k++;
            if (k == m) return i + 1 - m;
        }
        return n;
    }
};

enum { FIND_SHORT = 32 };   // patterns up to this length are compared in place

static size_t find_bytes(const char *s, size_t n, size_t from, const char *pat, size_t m) {
    if (m > n || from > n - m) return n;
    if (m > FIND_SHORT) return Finder(pat, m).next(s, n, from);
    size_t last = n - m;   // the last place a hit can start
    for (size_t i = from; i <= last;) {
        const char *q = orv_memchr(s + i, pat[0], last - i + 1);
        if (!q) return n;
        i = (size_t)(q - s);
        if (memcmp(s + i + 1, pat + 1, m - 1) == 0) return i;
        i++;
    }
    return n;
}

static void bi_replace(Value *res, Value *args, const char *name) {
    const char *s = orv_args_(args, 0, name);
    const char *find = orv_args_(args, 1, name);
    const char *with = orv_args_(args, 2, name);
    if (!find[0]) orv_fail("REPLACE$: the text to replace cannot be empty");
    size_t flen = strlen(find), wlen = strlen(with), total = strlen(s);
    if (flen > total) {   // no hit possible
        vstr(res, s);
        return;
    }
    // 1. The size of the result first: a result above the largest block is
    // out of memory before anything grows.
    Finder f(find, flen);
    size_t hits = 0;
    for (size_t at = f.next(s, total, 0); at < total; at = f.next(s, total, at + flen)) hits++;
    if (wlen > flen && hits > (ORV_BLOCK_MAX - total) / (wlen - flen)) orv_out_of_memory();
    // 2. Written straight into the result's own block: one copy of a big
    // result at a time, and its allocation goes through orv_xmalloc.
    size_t size = total + hits * wlen - hits * flen;
    char *out = (char *)orv_xmalloc(size + 1), *w = out;
    size_t p = 0;
    for (size_t at = f.next(s, total, 0); at < total; p = at + flen, at = f.next(s, total, p)) {
        memcpy(w, s + p, at - p);
        w += at - p;
        memcpy(w, with, wlen);
        w += wlen;
    }
    memcpy(w, s + p, total - p + 1);   // the rest and its terminator
    vstr_take(res, out);
}

bool core_text(Value *res, int idx, Value *args, int n, const char *name) {
    switch (idx) {
    case BI_LEN: res->num = u8_len(orv_args_(args, 0, name)); return true;
    case BI_ASC: {
        const char *s = orv_args_(args, 0, name);
        if (!s[0]) orv_fail("ASC needs a non-empty string");
        uint32_t cp = 0;
        u8_dec(s, &cp);
        res->num = cp;
        return true;
    }
    case BI_CHR_S: {
        char enc[4];
        int k = text_chr(orv_argn(args, 0, name), enc);
        vstr_bytes(res, enc, (size_t)k);
        return true;
    }
    case BI_LEFT_S: {
        const char *s = orv_args_(args, 0, name);
        int k = orv_to_int(orv_argn(args, 1, name));
        vstr_bytes(res, s, text_left(s, orv_strlen(s), k));
        return true;
    }
    case BI_RIGHT_S: {
        const char *s = orv_args_(args, 0, name);
        int k = orv_to_int(orv_argn(args, 1, name));
        size_t len = orv_strlen(s), from = text_right(s, len, k);
        vstr_bytes(res, s + from, len - from);
        return true;
    }
    case BI_MID_S: {
        const char *s = orv_args_(args, 0, name);
        double start = rounded(orv_argn(args, 1, name));
        size_t len = orv_strlen(s), from, bytes;
        double count = n > 2 ? rounded(orv_argn(args, 2, name)) : (double)len;   // bytes >= characters: the rest
        text_mid(s, len, start, count, &from, &bytes);
        vstr_bytes(res, s + from, bytes);
        return true;
    }
    case BI_INSTR: bi_instr(res, args, n, name); return true;
    case BI_LTRIM_S: case BI_RTRIM_S: case BI_TRIM_S: {
        const char *s = orv_args_(args, 0, name);
        size_t b = 0, e = strlen(s);
        if (idx != BI_RTRIM_S)
            while (s[b] == ' ') b++;
        if (idx != BI_LTRIM_S)
            while (e > b && s[e - 1] == ' ') e--;
        vstr_bytes(res, s + b, e - b);
        return true;
    }
    case BI_LCASE_S: case BI_UCASE_S: {
        const char *s = orv_args_(args, 0, name);
        text_case(res, s, orv_strlen(s), idx == BI_UCASE_S);
        return true;
    }
    case BI_STRING_S: {
        long long count = repeat_count(args, name);
        char enc[5];
        const char *unit;
        size_t unit_len;
        if (args[1].kind == V_STR) {
            const char *c = vtext(&args[1]);
            if (!c[0]) orv_fail("STRING$ needs a character, not an empty string");
            uint32_t cp;
            unit = c;
            unit_len = (size_t)u8_dec(c, &cp);
        } else {
            double c = orv_argn(args, 1, name);
            if (!is_char_code(c)) orv_fail("STRING$: character code must be 1-1114111 (Unicode)");
            unit_len = (size_t)u8_enc((uint32_t)c, enc);
            unit = enc;
        }
        repeat_text(res, unit, unit_len, count);
        return true;
    }
    case BI_SPACE_S: repeat_text(res, " ", 1, repeat_count(args, name)); return true;
    case BI_STR_S: {
        char buf[NUM_BUF];
        num_core(orv_argn(args, 0, name), buf);
        vstr(res, buf);
        return true;
    }
    case BI_VAL: res->num = text_val(orv_args_(args, 0, name)); return true;
    case BI_ISNUM: {
        const char *s = orv_args_(args, 0, name);
        double v;
        res->num = (s[0] && parse_number(s, &v)) ? 1 : 0;
        return true;
    }
    case BI_REPLACE_S: bi_replace(res, args, name); return true;
    default: return false;
    }
}
