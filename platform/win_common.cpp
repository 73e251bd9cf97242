// platform/win_common.cpp - platform-layer pieces that are the same on every
// system: the error text (formatted whole, then cut on a UTF-8 character
// boundary) and the capture buffer of win_run.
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
