// interp/errors.cpp - formatting and raising errors, and the stop request.
// The raisers format into err_msg, cut on a UTF-8 character boundary, and
// throw OrvError; the catch sites (TRY, the check-mode guard, the driver's top
// level) read err_msg, orv_cur_line and cur_file.
#include "errors.h"
#include "value.h"
#include <cstdarg>
#include <cstdio>
#include <cstring>

char err_msg[ERR_MSG_MAX];
int orv_cur_line = 0;
const char *cur_file = nullptr;
int err_area = AREA_CORE;
int err_user_code = 0;
int err_code_now = 1;

std::atomic<int> orv_stop_requested{0};
std::atomic<int> orv_onstop_on{0};
std::atomic<int> orv_onstop_busy{0};

void orv_stop_request() { orv_stop_requested.store(1); }

void copy_cut(char *dst, size_t cap, const char *text) {
    if (cap == 0) return;
    size_t n = u8_cut(text, cap - 1);
    memcpy(dst, text, n);
    dst[n] = 0;
}

// vsnprintf cuts at a byte; a longer message is formatted in full first so
// that the cut can step back to a character boundary.
static void vformat_msg(const char *fmt, va_list ap) {
    char small[ERR_MSG_MAX * 2];
    va_list copy;
    va_copy(copy, ap);
    int need = vsnprintf(small, sizeof small, fmt, copy);
    va_end(copy);
    if (need < 0) {
        err_msg[0] = 0;
        return;
    }
    if ((size_t)need < sizeof small) {
        copy_cut(err_msg, ERR_MSG_MAX, small);
        return;
    }
    char *big = (char *)orv_xmalloc((size_t)need + 1);
    vsnprintf(big, (size_t)need + 1, fmt, ap);
    copy_cut(err_msg, ERR_MSG_MAX, big);
    free(big);
}

// The code of the error being raised; the ERROR statement's own code is used once.
[[noreturn, gnu::always_inline]] static inline void raise_now() {
    err_code_now = err_user_code ? err_user_code : err_area;
    err_user_code = 0;
    throw OrvError{};
}

void set_err_msg_v(const char *fmt, va_list ap) { vformat_msg(fmt, ap); }

void set_err_msg(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vformat_msg(fmt, ap);
    va_end(ap);
}

void orv_fail(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vformat_msg(fmt, ap);
    va_end(ap);
    raise_now();
}

void orv_raise() { raise_now(); }

void perr(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    vformat_msg(fmt, ap);
    va_end(ap);
    raise_now();
}
