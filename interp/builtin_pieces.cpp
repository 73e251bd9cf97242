// interp/builtin_pieces.cpp - the pure pieces of the core built-ins: the
// random generator, radix text, UCASE$ mapping, the FILES pattern matcher and
// order, digest text. Nothing here evaluates, raises or talks to the system,
// so the unit tests link these alone.
// Divisions: random numbers, radix text, case mapping, pattern matcher, digest text.
#include "builtins.h"
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

// ---- Random numbers ----

uint32_t orv_rnd_state = 1;

void orv_srand(uint32_t seed) { orv_rnd_state = seed; }

void orv_randomize() { orv_srand((uint32_t)clock() ^ (uint32_t)time(nullptr)); }

// ---- Radix text ----

void orv_radix_text(uint64_t v, int base, int digits, char *buf) {
    char rev[72];
    int k = 0;
    do {
        rev[k++] = "0123456789ABCDEF"[v % (unsigned)base];
        v /= (unsigned)base;
    } while (v);
    if (digits > 64) digits = 64;
    int pad = digits > k ? digits - k : 0;
    int j = 0;
    while (pad-- > 0) buf[j++] = '0';
    while (k > 0) buf[j++] = rev[--k];
    buf[j] = 0;
}

// ---- Case mapping ----

uint32_t u_upper(uint32_t c) {
    if (c >= 'a' && c <= 'z') return c - 32;
    if (c < 224) return c;
    if (c <= 254) return c == 247 ? c : c - 32;
    if (c == 255) return 376;
    if (c == 305) return 73;
    if (c == 312 || c == 329 || c == 376) return c;
    if ((c >= 256 && c <= 304) || (c >= 306 && c <= 311) || (c >= 330 && c <= 375)) return c & ~1u;
    if ((c >= 313 && c <= 328) || (c >= 377 && c <= 382)) return (c % 2 == 0) ? c - 1 : c;
    if (c == 383) return 83;
    if ((c >= 945 && c <= 961) || (c >= 963 && c <= 969)) return c - 32;
    if (c >= 1072 && c <= 1103) return c - 32;
    if (c >= 1104 && c <= 1119) return c - 80;
    return c;
}

// ---- The pattern matcher ----
// The pattern is compiled into a small automaton and the name is run through
// it once, carrying the set of live states: time is bounded by states x name
// characters whatever the pattern, and nothing is copied into fixed buffers.

namespace {
enum { W_CHAR, W_ANY, W_STAR, W_SPLIT, W_END };
struct WState {
    int kind;
    uint32_t ch;              // W_CHAR: the (folded) character
    int next;                 // following state
    std::vector<int> alts;    // W_SPLIT: first state of each alternative
};
struct WItem {                // one parsed piece of the pattern
    int kind;                 // W_CHAR, W_ANY, W_STAR or W_SPLIT (a group)
    uint32_t ch;
    std::vector<std::vector<WItem>> alts;
};
}

enum { WILD_NEST_MAX = 64 };   // deeper groups are read as plain characters

static uint32_t fold(uint32_t c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

// Offset just past the ")" closing the group that starts at p (after its "("), or -1.
static long group_end(const char *p) {
    int level = 1;
    for (const char *q = p; *q; q++) {
        if (*q == '(') level++;
        else if (*q == ')' && --level == 0) return q - p;
    }
    return -1;
}

static std::vector<WItem> wild_parse(const char *&p, const char *stop, int nest);

static void wild_group(const char *&p, std::vector<WItem> &out, int nest) {
    long len = nest >= WILD_NEST_MAX ? -1 : group_end(p + 1);
    if (len < 0) {   // no closing ")": an ordinary "("
        out.push_back({W_CHAR, '(', {}});
        p++;
        return;
    }
    const char *stop = p + 1 + len;           // the closing ")"
    p++;
    WItem g{W_SPLIT, 0, {}};
    for (;;) {
        g.alts.push_back(wild_parse(p, stop, nest + 1));
        if (p >= stop) break;
        p++;                                  // the "|"
    }
    p = stop + 1;
    out.push_back(std::move(g));
}

// Items up to stop (or the end); inside a group a top-level "|" ends an alternative.
static std::vector<WItem> wild_parse(const char *&p, const char *stop, int nest) {
    std::vector<WItem> out;
    while (*p && (!stop || p < stop)) {
        if (stop && *p == '|') break;
        if (*p == '*' || (*p == '#' && p[1] == '?')) {
            p += *p == '*' ? 1 : 2;
            // A run of runs is one run: keeps the automaton small for "****".
            if (out.empty() || out.back().kind != W_STAR) out.push_back({W_STAR, 0, {}});
        } else if (*p == '?') {
            out.push_back({W_ANY, 0, {}});
            p++;
        } else if (*p == '(') {
            wild_group(p, out, nest);
        } else {
            uint32_t cp = 0;
            int step = u8_dec(p, &cp);
            if (step <= 0) step = 1;
            if (p + step > stop && stop) step = (int)(stop - p);
            out.push_back({W_CHAR, fold(cp), {}});
            p += step;
        }
    }
    return out;
}

// States for items, right to left, each leading to cont; returns the first state.
static int wild_build(const std::vector<WItem> &items, int cont, std::vector<WState> &st) {
    for (size_t i = items.size(); i-- > 0;) {
        const WItem &it = items[i];
        WState s{it.kind, it.ch, cont, {}};
        if (it.kind == W_SPLIT)
            for (const auto &alt : it.alts) s.alts.push_back(wild_build(alt, cont, st));
        st.push_back(std::move(s));
        cont = (int)st.size() - 1;
    }
    return cont;
}

// Adds state k and everything reachable from it without a character.
static void wild_add(const std::vector<WState> &st, int k, std::vector<int> &set, std::vector<char> &mark) {
    std::vector<int> todo{k};
    while (!todo.empty()) {
        int s = todo.back();
        todo.pop_back();
        if (mark[(size_t)s]) continue;
        mark[(size_t)s] = 1;
        set.push_back(s);
        if (st[(size_t)s].kind == W_SPLIT)
            for (int a : st[(size_t)s].alts) todo.push_back(a);
        else if (st[(size_t)s].kind == W_STAR)
            todo.push_back(st[(size_t)s].next);   // a run may be empty
    }
}

bool wild_match(const char *pattern, const char *name) {
    const char *p = pattern;
    std::vector<WItem> items = wild_parse(p, nullptr, 0);
    std::vector<WState> st;
    st.push_back({W_END, 0, -1, {}});
    int start = wild_build(items, 0, st);
    std::vector<int> now, next;
    std::vector<char> mark(st.size(), 0);
    wild_add(st, start, now, mark);
    for (const char *q = name; *q && !now.empty();) {
        uint32_t cp = 0;
        int step = u8_dec(q, &cp);
        if (step <= 0) step = 1;
        q += step;
        cp = fold(cp);
        next.clear();
        std::fill(mark.begin(), mark.end(), 0);
        for (int s : now) {
            const WState &w = st[(size_t)s];
            if (w.kind == W_STAR) wild_add(st, s, next, mark);
            else if (w.kind == W_ANY || (w.kind == W_CHAR && w.ch == cp)) wild_add(st, w.next, next, mark);
        }
        now.swap(next);
    }
    for (int s : now)
        if (st[(size_t)s].kind == W_END) return true;
    return false;
}

static int lower_ascii(unsigned char c) { return (c >= 'A' && c <= 'Z') ? c + 32 : c; }

int name_cmp(const char *a, const char *b) {
    size_t la = strlen(a), lb = strlen(b);
    bool fa = la && a[la - 1] == '/', fb = lb && b[lb - 1] == '/';
    if (fa != fb) return fa ? -1 : 1;
    for (size_t i = 0;; i++) {
        int ca = lower_ascii((unsigned char)a[i]), cb = lower_ascii((unsigned char)b[i]);
        if (ca != cb) return ca - cb;
        if (!ca) break;
    }
    return strcmp(a, b);   // names equal but for case: a fixed order on every system
}

// ---- Digest text ----

char *orv_digest_text(const unsigned char *bytes, size_t count, bool base64) {
    if (!base64) {
        char *t = (char *)orv_xmalloc(count * 2 + 1);
        for (size_t i = 0; i < count; i++) snprintf(t + 2 * i, 3, "%02x", bytes[i]);
        t[count * 2] = 0;
        return t;
    }
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    char *t = (char *)orv_xmalloc((count + 2) / 3 * 4 + 1);
    size_t j = 0;
    for (size_t i = 0; i < count; i += 3) {
        unsigned v = (unsigned)bytes[i] << 16;
        if (i + 1 < count) v |= (unsigned)bytes[i + 1] << 8;
        if (i + 2 < count) v |= bytes[i + 2];
        t[j++] = digits[(v >> 18) & 63];
        t[j++] = digits[(v >> 12) & 63];
        t[j++] = i + 1 < count ? digits[(v >> 6) & 63] : '=';
        t[j++] = i + 2 < count ? digits[v & 63] : '=';
    }
    t[j] = 0;
    return t;
}

