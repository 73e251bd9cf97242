// platform/win_common.cpp - platform-layer pieces that are the same on every
// system: the error text (formatted whole, then cut on a UTF-8 character
// boundary), the capture buffer of win_run and the Windows command-line split.
#include "win_common.h"
#include "win_sys.h"
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

enum { ERR_TEXT_MAX = 512 };
static char err_text[ERR_TEXT_MAX];

size_t win_cut_len(const char *text, size_t max) {
    size_t n = strlen(text);
    if (n <= max) return n;
    while (max > 0 && ((unsigned char)text[max] & 0xC0) == 0x80) max--;
    return max;
}

void win_set_error(const char *fmt, ...) {
    char full[ERR_TEXT_MAX * 4];
    va_list ap;
    va_start(ap, fmt);
    int n = vsnprintf(full, sizeof full, fmt, ap);
    va_end(ap);
    if (n < 0) full[0] = 0;
    size_t len = win_cut_len(full, ERR_TEXT_MAX - 1);
    memcpy(err_text, full, len);
    err_text[len] = 0;
}

const char *win_error() { return err_text; }

bool win_room_to_read(char **buf, size_t *cap, size_t len) {
    if (!*buf) {
        *cap = 4096;
        *buf = (char *)malloc(*cap);
        return *buf != nullptr;
    }
    if (*cap - len >= 1024) return true;
    char *bigger = (char *)realloc(*buf, *cap * 2);
    if (!bigger) {
        free(*buf);
        *buf = nullptr;
        return false;
    }
    *buf = bigger;
    *cap *= 2;
    return true;
}

// ---- the Windows command line ----

namespace {

// The arguments as they are split: texts grown byte by byte.
struct ArgList {
    char **v = nullptr;
    int n = 0, cap = 0;
    char *cur = nullptr;
    size_t len = 0, cur_cap = 0;
    bool ok = true;

    // Room for need items in the malloc'd array *a of *room items, doubled as needed.
    template <class T, class N> bool room(T **a, N *room, N need, N first) {
        if (need <= *room) return true;
        N r = *room ? *room * 2 : first;
        T *p = (T *)realloc(*a, sizeof(T) * (size_t)r);
        if (!p) return ok = false;
        *a = p;
        *room = r;
        return true;
    }
    void put(char c) {
        if (room(&cur, &cur_cap, len + 2, (size_t)64)) cur[len++] = c;
    }
    void end_arg() {
        put(0);
        if (!ok || !room(&v, &cap, n + 2, 8)) return;
        v[n++] = cur;
        v[n] = nullptr;
        cur = nullptr;
        len = cur_cap = 0;
    }
    void drop() {
        for (int i = 0; i < n; i++) free(v[i]);
        free(v);
        free(cur);
    }
};

bool blank(char c) { return c == ' ' || c == '\t'; }

} // namespace

bool win_split_args(const char *line, int *argc, char ***argv) {
    ArgList a;
    const char *s = line;
    // The program name: no backslash rules.
    if (*s == '"') {
        for (s++; *s && *s != '"'; s++) a.put(*s);
        if (*s) s++;
    } else {
        for (; *s && !blank(*s); s++) a.put(*s);
    }
    a.end_arg();
    for (;;) {
        while (blank(*s)) s++;
        if (!*s) break;
        bool quoted = false;
        while (*s && (quoted || !blank(*s))) {
            if (*s == '\\') {
                size_t n = 0;
                while (s[n] == '\\') n++;
                if (s[n] != '"') {
                    for (size_t i = 0; i < n; i++) a.put('\\');
                    s += n;
                    continue;
                }
                for (size_t i = 0; i < n / 2; i++) a.put('\\');
                s += n;
                if (n % 2) {   // an escaped quote
                    a.put('"');
                    s++;
                }
                continue;   // an even count: the quote counts next
            }
            if (*s == '"') {
                if (quoted && s[1] == '"') {   // two quotes inside quotes: one, and the quoting ends
                    a.put('"');
                    s += 2;
                    quoted = false;
                } else {
                    quoted = !quoted;
                    s++;
                }
                continue;
            }
            a.put(*s++);
        }
        a.end_arg();
    }
    if (!a.ok) {
        a.drop();
        return false;
    }
    *argc = a.n;
    *argv = a.v;
    return true;
}
