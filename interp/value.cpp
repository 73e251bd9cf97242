// interp/value.cpp - values, their memory, text helpers, number text and the
// variable tables.
// Owns the ownership rules every other unit relies on: a value owns its text,
// record block or array block exclusively, copies are deep, an empty text is
// stored as nullptr. Also the process-wide runtime globals and the stack guard.
// Not for: evaluation (eval), array building and indexing (arrays), statements.
// Divisions: globals, memory, values and deep copies, integers, UTF-8 and
// folding, number text, text to number, files, tables, stack guard.
#include "value.h"
#include "builtins.h"
#include "errors.h"
#include "node.h"
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include <new>

// ---- globals -------------------------------------------------------------------

VarTable globals;
// Constant-initialised, so it is ready before any other unit's start-up code.
static constexpr Scope first_scope() {
    Scope s{};
    s.locals = &globals;
    return s;
}
Scope main_scope = first_scope();
Scope *sc = &main_scope;
int depth = 0;
uintptr_t stack_base = 0;
size_t stack_usable = 0;

// ---- memory ----------------------------------------------------------------------

#ifdef ORV_FUZZ
// Fuzz builds only (build-fuzz, -DORV_FUZZ): the budget hooks a harness sets.
// The shipped builds have none of this, so they pay nothing for it.
void (*orv_fuzz_tick)() = nullptr;
void (*orv_fuzz_oom)() = nullptr;
size_t orv_fuzz_alloc_max = 0;
#endif

void orv_out_of_memory() {
#ifdef ORV_FUZZ
    if (orv_fuzz_oom) orv_fuzz_oom();   // throws: the harness ends this input instead of the process
#endif
    // Straight to the stream and out: no destructors, no atexit handlers, no
    // TRY - any of them could need memory that is not there.
    static const char msg[] = "Out of memory\n";
    fwrite(msg, 1, sizeof msg - 1, stderr);
    fflush(stderr);
    std::_Exit(20);
}

// operator new (std::vector, std::string) follows the same rule as orv_xmalloc.
static const bool new_handler_set = (std::set_new_handler(orv_out_of_memory), true);

void *orv_xmalloc(size_t size) {
    if (size > ORV_BLOCK_MAX) orv_out_of_memory();
#ifdef ORV_FUZZ
    if (orv_fuzz_alloc_max && size > orv_fuzz_alloc_max) orv_out_of_memory();
#endif
    void *p = malloc(size ? size : 1);
    if (!p) orv_out_of_memory();
    return p;
}

void *orv_xrealloc(void *block, size_t size) {
    if (size > ORV_BLOCK_MAX) orv_out_of_memory();
    if (block) text_block_gone(block);   // it may move
#ifdef ORV_FUZZ
    if (orv_fuzz_alloc_max && size > orv_fuzz_alloc_max) orv_out_of_memory();
#endif
    void *p = realloc(block, size ? size : 1);
    if (!p) orv_out_of_memory();
    return p;
}

char *orv_xstrdup(const char *text) {
    size_t n = orv_strlen(text) + 1;
    char *p = (char *)orv_xmalloc(n);
    memcpy(p, text, n);
    return p;
}

// ---- values and deep copies ------------------------------------------------------

// A copy of a text for a value: nullptr for an empty text.
static char *text_copy(const char *text) {
    return (text && *text) ? orv_xstrdup(text) : nullptr;
}

void vstr(Value *out, const char *text) {
    out->kind = V_STR;
    out->num = 0;
    out->str = text_copy(text);
    out->ref = nullptr;
}

void vstr_bytes(Value *out, const char *s, size_t len) {
    char *t = nullptr;
    if (len) {   // an empty text is none
        t = (char *)orv_xmalloc(len + 1);
        memcpy(t, s, len);
        t[len] = 0;
    }
    vstr_take(out, t);
}

void vstr_take(Value *out, char *heap_text) {
    if (heap_text && !*heap_text) {
        free(heap_text);
        heap_text = nullptr;
    }
    out->kind = V_STR;
    out->num = 0;
    out->str = heap_text;
    out->ref = nullptr;
}

// Copies src into dst, which holds nothing that needs releasing.
static void copy_into(Value *dst, const Value *src) {
    switch (src->kind) {
    case V_STR:
        vstr(dst, src->str);
        break;
    case V_REC:
    case V_ARR:
        orv_rec_dup(dst, src);
        break;
    default:
        *dst = vnum(src->num);
        break;
    }
}

void vset(Value *dst, const Value *src) {
    // Copy first: src may live inside dst (a record assigned one of its own fields).
    Value copy;
    copy_into(&copy, src);
    vfree(dst);
    *dst = copy;
}

void vfree_content(Value *v) {
    switch (v->kind) {
    case V_STR:
        if (v->str) text_block_gone(v->str);   // its size and contents are no longer known
        free(v->str);
        v->str = nullptr;
        break;
    case V_REC:
    case V_ARR:
        orv_rec_release(v);
        break;
    default:
        break;
    }
}

void arr_free(ArrayBlock *a) {
    if (!a) return;
    for (int32_t i = 0; i < a->count; i++) vfree(&a->items[i]);
    free(a->items);
    free(a);
}

ArrayBlock *arr_dup(const ArrayBlock *src) {
    ArrayBlock *a = (ArrayBlock *)orv_xmalloc(sizeof(ArrayBlock));
    *a = *src;
    a->capacity = 0;   // the copy holds exactly count slots
    a->pins = 0;       // a pin belongs to the operation on the original
    a->items = nullptr;
    if (src->count > 0) {
        a->items = (Value *)orv_xmalloc(sizeof(Value) * (size_t)src->count);
        for (int32_t i = 0; i < src->count; i++) copy_into(&a->items[i], &src->items[i]);
    }
    return a;
}

void orv_rec_release(Value *v) {
    if (v->kind == V_ARR) {
        arr_free((ArrayBlock *)v->ref);
    } else if (v->kind == V_REC) {
        RecordBlock *r = (RecordBlock *)v->ref;
        if (r) {
            int n = r->type ? r->type->nfields : 0;
            for (int i = 0; i < n && r->fields; i++) vfree(&r->fields[i]);
            free(r->fields);
            free(r);
        }
    } else if (v->kind == V_STR) {
        if (v->str) text_block_gone(v->str);
        free(v->str);
    }
    *v = vnum(0);
}

void orv_rec_dup(Value *dst, const Value *src) {
    if (src->kind == V_ARR) {
        dst->kind = V_ARR;
        dst->num = 0;
        dst->str = nullptr;
        dst->ref = src->ref ? arr_dup((const ArrayBlock *)src->ref) : nullptr;
        return;
    }
    if (src->kind != V_REC) {
        copy_into(dst, src);
        return;
    }
    const RecordBlock *s = (const RecordBlock *)src->ref;
    dst->kind = V_REC;
    dst->num = 0;
    dst->str = nullptr;
    dst->ref = nullptr;
    if (!s) return;
    RecordBlock *r = (RecordBlock *)orv_xmalloc(sizeof(RecordBlock));
    r->type = s->type;
    int n = s->type ? s->type->nfields : 0;
    r->fields = (Value *)orv_xmalloc(sizeof(Value) * (size_t)(n > 0 ? n : 1));
    for (int i = 0; i < n; i++) copy_into(&r->fields[i], &s->fields[i]);
    dst->ref = r;
}

// ---- integers ----------------------------------------------------------------------

int orv_to_int(double x) {
    // A whole number in range, the common count, is itself, without the library's floor.
    if (x > -2147483648.0 && x < 2147483647.0) {
        int i = (int)x;
        if ((double)i == x) return i;
    }
    double r = floor(x + 0.5);
    if (r != r) return 0;                        // NaN
    if (r >= 2147483647.0) return INT_MAX;
    if (r <= -2147483648.0) return INT_MIN;
    return (int)r;
}

long long to_color(double x) {
    double r = floor(x + 0.5);
    if (r != r) return 0;
    if (r >= 9223372036854775807.0) return LLONG_MAX;   // the literal is 2^63 as a double
    if (r <= -9223372036854775808.0) return LLONG_MIN;
    return (long long)r;
}

int orv_is_str_name(const char *name) {
    size_t n = strlen(name);
    return n > 0 && name[n - 1] == '$';
}

// ---- UTF-8 and folding -----------------------------------------------------------

int u8_dec(const char *s, uint32_t *cp) {
    const unsigned char *p = (const unsigned char *)s;
    unsigned c = p[0];
    if (c < 0x80) {
        *cp = c;
        return c ? 1 : 0;
    }
    int len;
    uint32_t v;
    if (c >= 0xC2 && c <= 0xDF) len = 2, v = c & 0x1F;
    else if (c >= 0xE0 && c <= 0xEF) len = 3, v = c & 0x0F;
    else if (c >= 0xF0 && c <= 0xF4) len = 4, v = c & 0x07;
    else {
        *cp = c;   // stray continuation byte, C0, C1, F5-FF
        return 1;
    }
    for (int i = 1; i < len; i++) {
        if ((p[i] & 0xC0) != 0x80) {   // also stops at the terminator
            *cp = c;
            return 1;
        }
        v = (v << 6) | (p[i] & 0x3F);
    }
    bool bad = (len == 3 && v < 0x800) || (len == 4 && (v < 0x10000 || v > 0x10FFFF)) ||
               (v >= 0xD800 && v <= 0xDFFF);
    if (bad) {
        *cp = c;
        return 1;
    }
    *cp = v;
    return len;
}

// Scanning fast paths. An ASCII byte is always one character of one byte, so
// a run of 8 or 16 bytes below 0x80 is as many characters and needs no decoding; anything
// else goes through u8_dec one character at a time, which keeps every rule of
// malformed bytes in one place. Words are read only inside the known length,
// never past the terminator.

// True when the 8 bytes at p are all below 0x80.
static inline bool ascii8(const unsigned char *p) {
    uint64_t w;
    memcpy(&w, p, 8);
    return (w & 0x8080808080808080ull) == 0;
}

// How many bytes at p, within room, are ASCII before the first that is not
// (a zero byte, which no text holds, stops the count only where the bytes
// are looked at one at a time). Blocks of 16 or 8 bytes are looked at
// together; the bytes after the last whole block are read with the block
// that ends at room, and a short text is looked at byte by byte.
static inline size_t ascii_run(const unsigned char *p, size_t room) {
    size_t run = 0;
#ifdef __SSE2__
    if (room >= 16) {
        for (; room - run >= 16; run += 16) {
            unsigned high = (unsigned)_mm_movemask_epi8(_mm_loadu_si128((const __m128i *)(p + run)));
            if (high) return run + (size_t)__builtin_ctz(high);
        }
        if (run == room) return run;
        // Bit i: the byte at room - 16 + i; those before run are ASCII.
        unsigned high = (unsigned)_mm_movemask_epi8(_mm_loadu_si128((const __m128i *)(p + room - 16)));
        return high ? room - 16 + (size_t)__builtin_ctz(high) : room;
    }
#endif
    if (room >= 8) {
        for (; room - run >= 8; run += 8)
            if (!ascii8(p + run)) goto bytes;
        if (run == room || ascii8(p + room - 8)) return room;
    }
bytes:
    while (run < room && (unsigned char)(p[run] - 1) < 0x7F) run++;
    return run;
}

long long u8_count(const char *s, size_t len) {
    const unsigned char *p = (const unsigned char *)s;
    long long n = 0;
    size_t at = 0;
    uint32_t cp;
    while (at < len) {
        size_t run = ascii_run(p + at, len - at);   // as many characters as bytes
        at += run;
        n += (long long)run;
        if (at >= len) break;
        if (p[at] < 0x80) {
            if (!p[at]) break;
            at++;
        } else {
            at += (size_t)u8_dec(s + at, &cp);   // never 0: the byte is not the terminator
        }
        n++;
    }
    return n;
}

size_t u8_advance(const char *s, size_t len, long long n, long long *passed) {
    const unsigned char *p = (const unsigned char *)s;
    long long k = 0;
    size_t at = 0;
    uint32_t cp;
    while (k < n && at < len) {
        size_t room = len - at;
        if ((unsigned long long)(n - k) < room) room = (size_t)(n - k);
        size_t run = ascii_run(p + at, room);
        at += run;
        k += (long long)run;
        if (run == room) break;   // the bytes or the count ran out
        if (p[at] < 0x80) {
            if (!p[at]) break;
            at++;
        } else {
            at += (size_t)u8_dec(s + at, &cp);
        }
        k++;
    }
    if (passed) *passed = k;
    return at;
}

// AddressSanitizer builds (ORV_ASAN, value.h) scan texts a byte at a time:
// they report the bytes that the word scans below read past a terminator.

// The Windows C runtime's strlen goes byte by byte, and texts are measured
// at every copy and every built-in call, so this one reads a word at a time.
// The words are aligned: a word never crosses into the next page, which is
// what makes reading up to 7 bytes past the terminator safe (C libraries
// measure the same way).
size_t orv_strlen(const char *s) {
#ifdef ORV_ASAN
    return strlen(s);
#elif defined(__SSE2__)
    // 16 aligned bytes at a time: an aligned load never crosses into another
    // page, so the bytes before s in its first block and those after the
    // terminator may be read; the ones before s are shifted out of the mask.
    const __m128i zero = _mm_setzero_si128();
    const char *p = (const char *)((uintptr_t)s & ~(uintptr_t)15);
    unsigned mask = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128((const __m128i *)p), zero));
    mask >>= (uintptr_t)s & 15;
    if (mask) return (size_t)__builtin_ctz(mask);
    for (;;) {
        p += 16;
        mask = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_load_si128((const __m128i *)p), zero));
        if (mask) return (size_t)(p - s) + (size_t)__builtin_ctz(mask);
    }
#else
    const char *p = s;
    for (; (uintptr_t)p & 7; p++)
        if (!*p) return (size_t)(p - s);
    for (;; p += 8) {
        uint64_t w;
        memcpy(&w, p, 8);
        if ((w - 0x0101010101010101ull) & ~w & 0x8080808080808080ull) break;   // a zero byte in w
    }
    while (*p) p++;
    return (size_t)(p - s);
#endif
}

// memchr, 32 bytes at a time with SSE2 (every x86-64 has it), reading only
// inside the n bytes: the C runtime of the Windows build goes byte by byte.
const char *orv_memchr(const char *s, char c, size_t n) {
    const char *p = s, *end = s + n;
#ifdef __SSE2__
    const __m128i want = _mm_set1_epi8(c);
    for (; end - p >= 32; p += 32) {
        __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i *)p), want);
        __m128i b = _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i *)(p + 16)), want);
        if (_mm_movemask_epi8(_mm_or_si128(a, b))) {
            int ma = _mm_movemask_epi8(a);
            return ma ? p + __builtin_ctz((unsigned)ma) : p + 16 + __builtin_ctz((unsigned)_mm_movemask_epi8(b));
        }
    }
    if (end - p >= 16) {
        int m = _mm_movemask_epi8(_mm_cmpeq_epi8(_mm_loadu_si128((const __m128i *)p), want));
        if (m) return p + __builtin_ctz((unsigned)m);
        p += 16;
    }
#endif
    for (; p < end; p++)
        if (*p == c) return p;
    return nullptr;
}

// strcmp, 16 bytes at a time with SSE2 (8 without) while both texts have
// them in the page they are in (a load never crosses into a page past a
// terminator): the Windows C runtime's goes byte by byte, and glibc's costs
// a call for a short text.
int orv_strcmp(const char *a, const char *b) {
    const unsigned char *p = (const unsigned char *)a, *q = (const unsigned char *)b;
    if (*p != *q || !*p) return (int)*p - (int)*q;   // most texts differ at once
#if !defined(ORV_ASAN) && defined(__SSE2__)
    // 16 bytes of each at a time while neither load reaches into the next
    // page: the first place where they differ or a ends decides.
    const __m128i zero = _mm_setzero_si128();
    for (;;) {
        if (((uintptr_t)p & 4095) > 4080 || ((uintptr_t)q & 4095) > 4080) break;
        __m128i x = _mm_loadu_si128((const __m128i *)p), y = _mm_loadu_si128((const __m128i *)q);
        unsigned same = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(x, y));
        unsigned ends = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi8(x, zero));
        unsigned stop = (~same | ends) & 0xFFFF;
        if (stop) {
            int i = __builtin_ctz(stop);
            return (int)p[i] - (int)q[i];
        }
        p += 16;
        q += 16;
    }
#elif !defined(ORV_ASAN)
    for (;;) {
        if (((uintptr_t)p & 4095) > 4088 || ((uintptr_t)q & 4095) > 4088) break;
        uint64_t x, y;
        memcpy(&x, p, 8);
        memcpy(&y, q, 8);
        if (x != y || ((x - 0x0101010101010101ull) & ~x & 0x8080808080808080ull)) break;   // a difference or a zero byte
        p += 8;
        q += 8;
    }
#endif
    while (*p && *p == *q) {
        p++;
        q++;
    }
    return (int)*p - (int)*q;
}

TextAscii text_ascii[TEXT_ASCII_BLOCKS] = {};
static int ascii_oldest = 0;   // the entry that u8_ascii_known replaces next
TextMeasured text_measured = {nullptr, 0};

// Shorter texts are measured at once; remembering them would only churn.
enum { MEASURED_MIN = 64 };

size_t text_block_len(const char *blk) {
    if (blk == text_measured.blk) {
#ifdef ORV_ASAN
        if (strlen(blk) != text_measured.len) text_changed_in_place();
#endif
        return text_measured.len;
    }
    size_t n = orv_strlen(blk);
    if (n >= MEASURED_MIN) {
        text_measured.blk = blk;
        text_measured.len = n;
    }
    return n;
}

#ifdef ORV_ASAN
void text_changed_in_place() {
    fputs("orvelin: internal error: a text block changed in place while its measure was kept\n", stderr);
    abort();
}
#endif

size_t u8_ascii_known(const char *p, size_t want) {
    size_t k = 0;
    TextAscii *e = nullptr;
    for (TextAscii &a : text_ascii)
        if (p == a.blk) e = &a;
    if (e) {
        k = e->len;
#ifdef ORV_ASAN
        // Checked builds: what the block holds must still be what was measured.
        for (size_t i = 0; i < k && i < 4096; i++)
            if (!p[i] || (unsigned char)p[i] >= 0x80) text_changed_in_place();
#endif
        if (k > want) return k;
    }
    // Measured a little beyond want, a word at a time where it can be (as
    // u8_advance_z reads them), so that the next positions need no measuring.
    size_t stop = want + 64;
#ifndef ORV_ASAN
    while (k < stop && ((uintptr_t)(p + k) & 7) && p[k] && (unsigned char)p[k] < 0x80) k++;
    if (!((uintptr_t)(p + k) & 7)) {
        for (; k < stop; k += 8) {
            uint64_t w;
            memcpy(&w, p + k, 8);
            if ((w | (w - 0x0101010101010101ull)) & 0x8080808080808080ull) break;   // a 0 or a byte of 0x80 up
        }
    }
#endif
    while (k < stop && p[k] && (unsigned char)p[k] < 0x80) k++;
    if (!e) {
        e = &text_ascii[ascii_oldest];
        ascii_oldest = (ascii_oldest + 1) % TEXT_ASCII_BLOCKS;
    }
    e->blk = p;
    e->len = k;
    return k;
}

size_t text_chars(const char *p, size_t len) {
    size_t known = len < 64 ? 0 : u8_ascii_known(p, len);
    if (known >= len) return len;
    return known + u8_count(p + known, len - known);
}

size_t u8_advance_z(const char *s, long long n, long long *passed) {
    const unsigned char *p = (const unsigned char *)s;
    long long k = 0;
    uint32_t cp;
    while (k < n) {
#ifndef ORV_ASAN
        // Aligned words, as orv_strlen reads them: 8 characters when every
        // byte is 1-0x7F (no high bit in the word or in the word less one per byte).
        if (!((uintptr_t)p & 7)) {
            for (; n - k >= 8; p += 8, k += 8) {
                uint64_t w;
                memcpy(&w, p, 8);
                if ((w | (w - 0x0101010101010101ull)) & 0x8080808080808080ull) break;
            }
            if (k >= n) break;
        }
#endif
        if (*p < 0x80) {
            if (!*p) break;
            p++;
        } else {
            p += u8_dec((const char *)p, &cp);
        }
        k++;
    }
    if (passed) *passed = k;
    return (size_t)(p - (const unsigned char *)s);
}

int u8_len(const char *s) {
    if (!s) return 0;
    return (int)u8_count(s, orv_strlen(s));
}

const char *u8_skip(const char *s, long n) {
    // The length is unknown here, so there is no word at a time: the ASCII
    // test per byte still saves the call for most characters.
    const unsigned char *p = (const unsigned char *)s;
    uint32_t cp;
    for (; n > 0; n--) {
        if (*p < 0x80) {
            if (!*p) break;
            p++;
        } else {
            p += u8_dec((const char *)p, &cp);
        }
    }
    return (const char *)p;
}

int u8_enc(uint32_t cp, char *out) {
    unsigned char *o = (unsigned char *)out;
    if (cp < 0x80) {
        o[0] = (unsigned char)cp;
        return 1;
    }
    if (cp < 0x800) {
        o[0] = (unsigned char)(0xC0 | (cp >> 6));
        o[1] = (unsigned char)(0x80 | (cp & 0x3F));
        return 2;
    }
    if (cp < 0x10000) {
        o[0] = (unsigned char)(0xE0 | (cp >> 12));
        o[1] = (unsigned char)(0x80 | ((cp >> 6) & 0x3F));
        o[2] = (unsigned char)(0x80 | (cp & 0x3F));
        return 3;
    }
    o[0] = (unsigned char)(0xF0 | ((cp >> 18) & 0x07));
    o[1] = (unsigned char)(0x80 | ((cp >> 12) & 0x3F));
    o[2] = (unsigned char)(0x80 | ((cp >> 6) & 0x3F));
    o[3] = (unsigned char)(0x80 | (cp & 0x3F));
    return 4;
}

size_t u8_cut(const char *s, size_t max_bytes) {
    size_t pos = 0;
    uint32_t cp;
    while (pos < max_bytes && (unsigned char)(s[pos] - 1) < 0x7F) pos++;   // ASCII: a byte is a character
    for (;;) {
        int k = u8_dec(s + pos, &cp);
        if (k == 0 || pos + (size_t)k > max_bytes) return pos;
        pos += (size_t)k;
    }
}

uint32_t u_lower(uint32_t c) {
    if (c >= 65 && c <= 90) return c + 32;
    if (c >= 192 && c <= 222 && c != 215) return c + 32;
    if ((c >= 256 && c <= 303) || (c >= 306 && c <= 311) || (c >= 330 && c <= 375))
        return (c % 2 == 0) ? c + 1 : c;
    if (c == 304) return 105;
    if ((c >= 313 && c <= 328) || (c >= 377 && c <= 382)) return (c % 2 == 1) ? c + 1 : c;
    if (c == 376) return 255;
    if ((c >= 913 && c <= 929) || (c >= 931 && c <= 937)) return c + 32;
    if (c >= 1024 && c <= 1039) return c + 80;
    if (c >= 1040 && c <= 1071) return c + 32;
    return c;
}

// Base letters of 224-255 (entry 23, for 247, is never used) and of 256-383.
static const char L1_BASE[] = "aaaaaaaceeeeiiiidnooooo/ouuuuyty";
static const char EA_BASE[] =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllllllllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
static_assert(sizeof L1_BASE == 33 && sizeof EA_BASE == 129, "folding tables have 32 and 128 entries");

uint32_t u_base(uint32_t c) {
    c = u_lower(c);
    if (c == 223) return 's';
    if (c >= 224 && c <= 255 && c != 247) return (unsigned char)L1_BASE[c - 224];
    if (c >= 256 && c <= 383) return (unsigned char)EA_BASE[c - 256];
    return c;
}

// ---- number text -------------------------------------------------------------------
// The canonical text is built here from the digits alone, so that every C
// runtime gives the same bytes (exponent width, rounding of "%.0f" and "%G"
// differ between them). std::to_chars is correctly rounded and part of the
// C++ library we link on every build.

static char *put_uint(char *p, unsigned long long v) {
    char tmp[24];
    int n = 0;
    do {
        tmp[n++] = (char)('0' + v % 10);
        v /= 10;
    } while (v);
    while (n) *p++ = tmp[--n];
    return p;
}

void num_core(double x, char *buf) {
    char *p = buf;
    // 1. Zero of either sign.
    if (x == 0) {
        strcpy(buf, "0");
        return;
    }
    if (x != x) {
        strcpy(buf, "NAN");
        return;
    }
    if (std::isinf(x)) {
        strcpy(buf, x < 0 ? "-INF" : "INF");
        return;
    }
    if (x < 0) *p++ = '-';
    double ax = fabs(x);
    // 2. Whole numbers below 1e15 in full, no decimal point.
    if (ax < 1e15 && ax == floor(ax)) {
        p = put_uint(p, (unsigned long long)ax);
        *p = 0;
        return;
    }
    // 3. Fifteen significant digits: d.dddddddddddddde+XX, rounded once.
    char sci[40];
    auto res = std::to_chars(sci, sci + sizeof sci - 1, ax, std::chars_format::scientific, 14);
    *res.ptr = 0;
    char digits[15];
    int nd = 0;
    const char *s = sci;
    for (; *s && *s != 'e'; s++)
        if (*s >= '0' && *s <= '9' && nd < 15) digits[nd++] = *s;
    int exp10 = *s == 'e' ? atoi(s + 1) : 0;
    while (nd > 1 && digits[nd - 1] == '0') nd--;   // trailing zeros are dropped
    if (exp10 < -4 || exp10 >= 15) {
        // Exponent form: no leading zeros in the exponent.
        *p++ = digits[0];
        if (nd > 1) {
            *p++ = '.';
            for (int i = 1; i < nd; i++) *p++ = digits[i];
        }
        *p++ = 'E';
        *p++ = exp10 < 0 ? '-' : '+';
        p = put_uint(p, (unsigned long long)(exp10 < 0 ? -exp10 : exp10));
    } else if (exp10 >= 0) {
        for (int i = 0; i <= exp10; i++) *p++ = i < nd ? digits[i] : '0';
        if (nd > exp10 + 1) {
            *p++ = '.';
            for (int i = exp10 + 1; i < nd; i++) *p++ = digits[i];
        }
    } else {
        *p++ = '0';
        *p++ = '.';
        for (int i = 0; i < -exp10 - 1; i++) *p++ = '0';
        for (int i = 0; i < nd; i++) *p++ = digits[i];
    }
    *p = 0;
}

void orv_num_str(double x, char *buf) { num_core(x, buf); }

// ---- text to number ------------------------------------------------------------------

static bool is_blank(char c) { return c == ' ' || c == '\t'; }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static int digit_in_base(char c, int base) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return -1;
    return d < base ? d : -1;
}

// The decimal form reads what a C strtod reads in this character set: an
// optional sign, digits with at most one point (at least one digit), and an
// exponent only when e/E is followed by an optionally signed digit ("1e" reads
// as 1 with "e" left over, which then makes the text invalid). The conversion
// itself is std::from_chars, identical on every build.
static int parse_decimal(const char *p, double *out) {
    bool neg = false;
    if (*p == '+' || *p == '-') neg = (*p++ == '-');
    const char *mant = p;
    int int_digits = 0, frac_digits = 0;
    while (is_digit(*p)) p++, int_digits++;
    if (*p == '.') {
        p++;
        while (is_digit(*p)) p++, frac_digits++;
    }
    if (int_digits + frac_digits == 0) return 0;   // nothing converted
    long exp_val = 0;
    const char *q = p;
    if (*q == 'e' || *q == 'E') {
        q++;
        bool eneg = false;
        if (*q == '+' || *q == '-') eneg = (*q++ == '-');
        if (is_digit(*q)) {
            while (is_digit(*q)) {
                if (exp_val < 100000000) exp_val = exp_val * 10 + (*q - '0');
                q++;
            }
            if (eneg) exp_val = -exp_val;
            p = q;
        }
    }
    const char *end = p;
    while (is_blank(*p)) p++;
    if (*p) return 0;
    double v = 0;
    auto res = std::from_chars(mant, end, v, std::chars_format::general);
    if (res.ptr != end) return 0;
    if (res.ec == std::errc::result_out_of_range) {
        // Overflow is invalid; underflow reads as zero, as strtod does. The
        // decimal magnitude of the first significant digit tells them apart.
        long mag = exp_val;
        const char *k = mant;
        while (k < mant + int_digits && *k == '0') k++;
        if (k < mant + int_digits) {
            mag += (long)(mant + int_digits - k);   // integer digits after leading zeros
        } else {
            const char *f = mant + int_digits + 1;  // zeros right after the point
            while (f < end && *f == '0') f++, mag--;
        }
        if (mag > 0) return 0;
        v = 0;
    } else if (res.ec != std::errc()) {
        return 0;
    }
    if (!std::isfinite(v)) return 0;
    *out = neg ? -v : v;
    return 1;
}

int parse_number(const char *text, double *out) {
    if (!text) return 0;
    const char *p = text;
    // 1. Leading blanks.
    while (is_blank(*p)) p++;
    // 2. &H, &B, &O.
    if (p[0] == '&' && p[1]) {
        char k = p[1];
        int base = (k == 'h' || k == 'H') ? 16 : (k == 'b' || k == 'B') ? 2 : (k == 'o' || k == 'O') ? 8 : 0;
        if (base) {
            p += 2;
            double v = 0;
            int n = 0;
            for (int d; *p && (d = digit_in_base(*p, base)) >= 0; p++, n++) v = v * base + d;
            while (is_blank(*p)) p++;
            if (n == 0 || *p || !std::isfinite(v)) return 0;
            *out = v;
            return 1;
        }
    }
    // 3. Decimal. A whole number of up to 15 digits is exact as it is
    // summed up, as from_chars would read it.
    {
        const char *q = p;
        bool neg = false;
        if (*q == '+' || *q == '-') neg = (*q++ == '-');
        const char *digits = q;
        double v = 0;
        while (is_digit(*q) && q - digits < 15) v = v * 10 + (*q++ - '0');
        if (q > digits && !is_digit(*q) && *q != '.' && *q != 'e' && *q != 'E') {
            while (is_blank(*q)) q++;
            if (!*q) {
                *out = neg ? -v : v;
                return 1;
            }
        }
    }
    // Only digits, "+-.eE" and blanks, at least one digit.
    bool any_digit = false;
    for (const char *c = p; *c; c++) {
        if (is_digit(*c)) any_digit = true;
        else if (!strchr("+-.eE \t", *c)) return 0;
    }
    if (!any_digit) return 0;
    // 4. The result must be finite (checked inside).
    return parse_decimal(p, out);
}

// ---- files -------------------------------------------------------------------------------

char *orv_read_file(const char *path, size_t *len_out) {
    FILE *f = fopen(path, "rb");
    if (!f) return nullptr;
    size_t cap = 4096, len = 0;
    char *buf = (char *)orv_xmalloc(cap);
    for (;;) {
        if (cap - len < 2) {
            cap *= 2;
            buf = (char *)orv_xrealloc(buf, cap);
        }
        size_t n = fread(buf + len, 1, cap - len - 1, f);
        len += n;
        if (n == 0) break;
    }
    bool failed = ferror(f) != 0;   // a folder opens on some systems but does not read
    fclose(f);
    if (failed) {
        free(buf);
        return nullptr;
    }
    buf[len] = 0;
    if (len_out) *len_out = len;
    return buf;
}

// ---- tables ---------------------------------------------------------------------------------

unsigned vt_hash(const char *name) {
    uint32_t h = 5381;
    for (const unsigned char *p = (const unsigned char *)name; *p; p++) h = h * 33 + *p;
    return h % VT_CHAINS;
}

VarEntry *tfind_at(VarTable *t, unsigned h, const char *name) {
    for (VarEntry *e = t->chains[h]; e; e = e->next)
        if (strcmp(e->name, name) == 0) return e;
    return nullptr;
}

VarEntry *tfind(VarTable *t, const char *name) { return tfind_at(t, vt_hash(name), name); }

VarEntry *tadd(VarTable *t, const char *name) {
    VarEntry *e = (VarEntry *)orv_xmalloc(sizeof(VarEntry));
    *e = VarEntry{};
    e->name = name;
    if (orv_is_str_name(name)) vstr(&e->value, nullptr);
    else e->value = vnum(0);
    unsigned h = vt_hash(name);
    e->next = t->chains[h];
    t->chains[h] = e;
    return e;
}

VarTable *vt_new() {
    VarTable *t = (VarTable *)orv_xmalloc(sizeof(VarTable));
    *t = VarTable{};
    return t;
}

void vt_clear(VarTable *t) {
    for (int i = 0; i < VT_CHAINS; i++) {
        VarEntry *e = t->chains[i];
        while (e) {
            VarEntry *next = e->next;
            vfree(&e->value);
            if (e->is_array && e->owns_array) arr_free(e->array);
            free(e);
            e = next;
        }
        t->chains[i] = nullptr;
    }
}

void vt_free(VarTable *t) {
    if (!t) return;
    vt_clear(t);
    free(t);
}

// ---- stack guard -------------------------------------------------------------------------------

// The base the guard measured against when it last fired; stack_rearm puts it back.
static uintptr_t saved_stack_base = 0;

uintptr_t orv_stack_here() {
    // The frame address, not a local's: under AddressSanitizer locals may live
    // on a separate fake stack.
    return (uintptr_t)__builtin_frame_address(0);
}

void stack_check() {
#ifdef ORV_FUZZ
    if (orv_fuzz_tick) orv_fuzz_tick();   // may throw: every caller already copes with an error here
#endif
    if (!stack_base) return;
    uintptr_t here = (uintptr_t)__builtin_frame_address(0);
    uintptr_t dist = here < stack_base ? stack_base - here : here - stack_base;
    if (dist > stack_usable) {
        // Off while the error unwinds and is handled, so the handler can use the stack.
        saved_stack_base = stack_base;
        stack_base = 0;
        orv_fail("Out of stack space (%lu KB) - too deep recursion",
                 (unsigned long)(stack_usable / 1024 + 64));
    }
}

void stack_rearm() {
    if (!stack_base && saved_stack_base) stack_base = saved_stack_base;
}
