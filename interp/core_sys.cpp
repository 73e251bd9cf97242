// interp/core_sys.cpp - the time, date and system core built-ins, EXEC and
// EXEC$, CALLFUNC, the digests and PRINTSTYLE.
// Not for: files and folders (core_files.cpp); the shell itself (win_sys).
// Divisions: time and date, system, commands, CALLFUNC, digests, PRINTSTYLE,
// the built-ins.
#include "builtins.h"
#include "btab.h"
#include "console.h"
#include "driver.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "os_name.h"
#include "win_sys.h"
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#ifdef ORV_HAVE_MBEDTLS
#include <mbedtls/sha256.h>
#endif

// ---- Time and date ----

static void local_text(Value *res, const char *format) {
    // The buffer starts empty, so a clock value that localtime cannot convert gives an empty text
    // instead of stray bytes.
    time_t now = time(nullptr);
    struct tm *t = localtime(&now);
    char buf[64] = "";
    if (t) strftime(buf, sizeof buf, format, t);
    vstr(res, buf);
}

// Local wall-clock time in whole seconds: 01:02:03 gives 3600 + 120 + 3 = 3723. The result is 0
// when no local time can be had.
static double seconds_since_midnight() {
    time_t now = time(nullptr);
    struct tm *t = localtime(&now);
    return t ? t->tm_hour * 3600.0 + t->tm_min * 60.0 + t->tm_sec : 0;
}

static void bi_delay(Value *args, const char *name) {
    double ms = orv_argn(args, 0, name);
    if (ms < 0) orv_fail("DELAY: time cannot be negative");
    // The deadline is fixed once, so time spent in gui_idle counts towards the delay instead of
    // lengthening it. For 450 ms the loop takes about three 100 ms steps (450, 350, 250 left) and
    // leaves about 150 ms for the final wait.
    double end = win_now_ms() + ms;
    // Long waits let the GUI repaint between steps; the last 200 ms are one wait.
    for (double left = ms; left > 200; left = end - win_now_ms()) {
        orv_delay_ms(100);
        gui_idle();
    }
    // Measured again because the last gui_idle may have run past the deadline; then there is
    // nothing left to wait for.
    double rest = end - win_now_ms();
    if (rest > 0) orv_delay_ms(rest);
}

// ---- System ----

static void progdir(Value *res) {
    if (src_name == "-e") {
        vstr(res, nullptr);
        return;
    }
    // The separator stays in the result: "work/demo/a.bas" gives "work/demo/" and "vol:a.bas"
    // gives "vol:". The colon is tried only when there is no slash, and a bare file name gives no
    // text.
    size_t cut = src_name.find_last_of('/');
    if (cut == std::string::npos) cut = src_name.find_last_of(':');
    if (cut == std::string::npos) {
        vstr(res, nullptr);
        return;
    }
    vstr(res, src_name.substr(0, cut + 1).c_str());
}

// ---- Commands ----

// Flushes our output, runs the command, turns CR LF into LF in a captured text
// (an allocated empty text when nothing came back) and starts a new console column.
int run_command_sys(const char *command, char **captured) {
    // Must come before win_run: text still buffered here would otherwise appear after the
    // command's own output.
    con_flush();
    fflush(stdout);
    int status = win_run(command, captured);
    // A null captured means the caller wants only the status. Otherwise the caller gets a heap
    // text that is never null, which bi_exec_text relies on for its strlen, and must free it or
    // pass it on.
    if (captured) {
        if (!*captured) *captured = orv_xstrdup("");
        win_crlf(*captured);
    }
    con_column = 0;
    return status;
}

// Gives the command's output without its trailing line ends; those inside stay, so "a\nb\n\n"
// becomes "a\nb". The exit status is dropped, and res takes over the block that run_command_sys
// allocated.
static void bi_exec_text(Value *res, const char *command) {
    char *out = nullptr;
    run_command_sys(command, &out);
    size_t len = strlen(out);
    while (len > 0 && (out[len - 1] == '\n' || out[len - 1] == '\r')) out[--len] = 0;
    vstr_take(res, out);
}

// ---- CALLFUNC ----

enum { CALL_NAME_MAX = 127 };

// Works on argument nodes, not values: the first node is the function's name, and the rest go to
// orv_call_user unevaluated. Every check on the name and the kind of function is thus made before
// an argument of the call runs.
void bi_callfunc(Value *res, int idx, Node *args, const char *name) {
    char upper[CALL_NAME_MAX + 1];
    {
        // The name is read where it is: it is upper-cased into upper before
        // the arguments run any code.
        TextView tv;
        if (!text_view(args, &tv, true)) orv_fail("%s: the function name must be a string", name);
        // An unmeasured view is read up to its terminator; a measured one is copied first so that
        // it has a terminator.
        if (tv.len == TV_UNMEASURED) {
            proc_name_upper(tv.p, upper);
        } else {
            // The cut reads at most the few bytes after the name's limit.
            char whole[CALL_NAME_MAX + 5];
            // At most 131 bytes are kept, so a name of 200 bytes is still longer than
            // CALL_NAME_MAX after the cut and does not turn into a shorter, valid-looking one.
            size_t n = tv.len < sizeof whole - 1 ? tv.len : sizeof whole - 1;
            memcpy(whole, tv.p, n);
            whole[n] = 0;
            proc_name_upper(whole, upper);
        }
    }
    if (!upper[0]) orv_fail("%s: empty function name", name);
    Proc *p = orv_find_proc_here(upper);
    if (!p) orv_fail("%s: unknown function %s", name, upper);
    if (!p->is_function) orv_fail("%s: %s is a SUB - use CALL", name, upper);
    // The function's own name tells whether it returns text. It has to agree with the form used,
    // since the caller expects a number from CALLFUNC and a text from CALLFUNC$.
    bool text = orv_is_str_name(p->name);
    if (idx == BI_CALLFUNC && text) orv_fail("%s: %s returns a string - use CALLFUNC$", name, upper);
    if (idx == BI_CALLFUNC_S && !text) orv_fail("%s: %s returns a number - use CALLFUNC", name, upper);
    orv_call_user(res, p, args->next);
}

// ---- Digests ----

#ifdef ORV_HAVE_MBEDTLS
bool orv_have_sha256() { return true; }
void orv_sha256(const unsigned char *text, size_t len, unsigned char out[32]) {
    // The last argument 0 selects SHA-256; 1 would select SHA-224.
    if (mbedtls_sha256(text, len, out, 0) != 0) orv_fail("SHA-256 failed inside the crypto library");
}
#else
// Same signatures as above, so callers need no conditional code. They ask orv_have_sha256 first to
// raise an error that names the built-in.
bool orv_have_sha256() { return false; }
void orv_sha256(const unsigned char *, size_t, unsigned char *) {
    orv_fail("SHA-256 is not available in this build yet");
}
#endif

// RFC 2104 over 64-byte blocks; the hashing itself is the library's.
void orv_hmac_sha256(const unsigned char *key, size_t key_len, const unsigned char *text, size_t len,
                     unsigned char out[32]) {
    // The zeros pad a short key to the block size. A key of 64 bytes is used as it is; one of 65
    // is replaced by its 32-byte digest, followed by 32 zeros.
    unsigned char block[64] = {0};
    if (key_len > 64) orv_sha256(key, key_len, block);
    else memcpy(block, key, key_len);
    // orv_sha256 takes one contiguous input, so the padded key and the whole text are joined, at
    // the cost of a second copy of the text.
    std::string inner(64 + len, '\0');
    for (int i = 0; i < 64; i++) inner[(size_t)i] = (char)(block[i] ^ 0x36);
    if (len) memcpy(&inner[64], text, len);
    unsigned char inner_digest[32];
    orv_sha256((const unsigned char *)inner.data(), inner.size(), inner_digest);
    unsigned char outer[64 + 32];
    for (int i = 0; i < 64; i++) outer[i] = (unsigned char)(block[i] ^ 0x5C);
    memcpy(outer + 64, inner_digest, 32);
    orv_sha256(outer, sizeof outer, out);
}

// The form argument: false for hex, true for Base64.
static bool digest_form(Value *args, int n, int at, const char *name) {
    // at is the position of the optional form argument, 1 for SHA256$ and 2 for the HMAC; when it
    // is left out the result is hex.
    if (n <= at) return false;
    const char *form = orv_args_(args, at, name);
    // Only all-lower and all-upper spellings match: "Hex" raises. An empty form means hex.
    if (!form[0] || !strcmp(form, "hex") || !strcmp(form, "HEX")) return false;
    if (!strcmp(form, "base64") || !strcmp(form, "BASE64")) return true;
    orv_fail("%s: the form is \"hex\" or \"base64\", not \"%s\"", name, form);
}

// The digest is 32 bytes, so the result has 64 hex digits or 44 Base64 characters. Lengths come
// from strlen, so key and text end at their first zero byte.
static void bi_digest(Value *res, int idx, Value *args, int n, const char *name) {
    unsigned char digest[32];
    if (idx == BI_SHA256_S) {
        const char *text = orv_args_(args, 0, name);
        bool b64 = digest_form(args, n, 1, name);
        if (!orv_have_sha256()) orv_fail("%s: this build has no SHA-256 support yet", name);
        orv_sha256((const unsigned char *)text, strlen(text), digest);
        vstr_take(res, orv_digest_text(digest, 32, b64));
    } else {
        const char *key = orv_args_(args, 0, name);
        const char *text = orv_args_(args, 1, name);
        bool b64 = digest_form(args, n, 2, name);
        if (!orv_have_sha256()) orv_fail("%s: this build has no SHA-256 support yet", name);
        orv_hmac_sha256((const unsigned char *)key, strlen(key), (const unsigned char *)text, strlen(text),
                        digest);
        vstr_take(res, orv_digest_text(digest, 32, b64));
    }
}

// ---- PRINTSTYLE ----

char lp_style[7] = "\x1f" "c1000";
int lp_style_pending = 0;

enum { STYLE_WORD_MAX = 39 };

void bi_printstyle(Value *res, Node *args, const char *name) {
    (void)name;
    // s below points into this value's text, so arg has to live until the last word is read.
    TempValue arg;
    eval(&arg.v, args);
    if (arg.v.kind != V_STR) orv_fail("PRINTSTYLE needs a string, e.g. PRINTSTYLE(\"bold size=14\")");
    const char *s = vtext(&arg.v);
    char style[7];
    // Layout: the 0x1f byte, the face letter, two size digits, the bold flag, the italic flag, the
    // terminator. A non-empty text builds on the current style: "bold" after "sans size=14" gives
    // s1410 behind the first byte. An empty text goes back to the default.
    memcpy(style, s[0] ? lp_style : "\x1f" "c1000", sizeof style);
    // Words are applied in order to a copy, so a bad word leaves the style as it was.
    while (*s) {
        while (*s == ' ' || *s == ',') s++;
        if (!*s) break;
        char word[STYLE_WORD_MAX + 1];
        size_t k = 0;
        // An overlong word is read to its end though only 39 characters are stored, so its tail is
        // not taken for another word.
        for (; *s && *s != ' ' && *s != ','; s++)
            if (k < STYLE_WORD_MAX) word[k++] = (char)toupper((unsigned char)*s);
        word[k] = 0;
        if (!strcmp(word, "COURIER") || !strcmp(word, "FIXED")) style[1] = 'c';
        else if (!strcmp(word, "SANS")) style[1] = 's';
        else if (!strcmp(word, "SERIF")) style[1] = 'r';
        else if (!strcmp(word, "BOLD")) style[4] = '1';
        else if (!strcmp(word, "NOBOLD")) style[4] = '0';
        else if (!strcmp(word, "ITALIC")) style[5] = '1';
        else if (!strcmp(word, "NOITALIC")) style[5] = '0';
        else if (!strncmp(word, "SIZE=", 5)) {
            const char *d = word + 5;
            int size = 0;
            bool ok = *d != 0;
            for (; *d && ok; d++) {
                // Growth stops once size reaches 1000, so it never passes 9999: a long run of
                // digits fails the range check below instead of overflowing.
                if (!isdigit((unsigned char)*d)) ok = false;
                else if (size < 1000) size = size * 10 + (*d - '0');
            }
            if (!ok || size < 6 || size > 72) orv_fail("PRINTSTYLE: size must be 6 to 72 (points)");
            // The range 6 to 72 always fits the two digits; 6 is stored as "06".
            style[2] = (char)('0' + size / 10);
            style[3] = (char)('0' + size % 10);
        } else {
            orv_fail("PRINTSTYLE: unknown word %s (courier, sans, serif, bold, italic, size=N; \"no...\" turns "
                     "off, \"\" = Courier 10 pt)",
                     word);
        }
    }
    memcpy(lp_style, style, sizeof style);
    lp_style_pending = 1;
    res->num = 0;
}

// ---- The built-ins ----

bool core_sys(Value *res, int idx, Value *args, int n, const char *name) {
    // Returns false when idx is not handled here. Numeric cases set only res->num, so res must
    // already be a number on entry.
    switch (idx) {
    case BI_DATE_S: local_text(res, "%Y%m%d"); return true;
    case BI_TIME_S: local_text(res, "%H:%M:%S"); return true;
    case BI_TIME: res->num = seconds_since_midnight(); return true;
    case BI_UNIXTIME: res->num = (double)time(nullptr); return true;
    case BI_MILLIS: res->num = std::floor(win_now_ms() - start_ms); return true;
    case BI_DELAY: bi_delay(args, name); return true;
    case BI_COMMAND_S: vstr(res, cmdline.c_str()); return true;
    case BI_OS_S: vstr(res, win_os_name()); return true;
    case BI_PROGDIR_S: progdir(res); return true;
    case BI_VERSION_S: {
        std::string v = std::string(ORV_NAME) + " " + ORV_VERSION + " build " + ORV_BUILD;
        vstr(res, v.c_str());
        return true;
    }
    case BI_ERR_S: vstr(res, last_err); return true;
    case BI_ERRLINE: res->num = last_err_line; return true;
    case BI_ERRCODE: res->num = last_err_code; return true;
    case BI_GETENV_S: {
        // An unset variable gives a null pointer, which goes to vstr just as the other cases
        // without a text do.
        const char *v = getenv(orv_args_(args, 0, name));
        vstr(res, v);
        return true;
    }
    case BI_TOOLTYPE_S: orv_args_(args, 0, name); vstr(res, nullptr); return true;
    case BI_REXXSEND_S:
        orv_args_(args, 0, name);
        orv_args_(args, 1, name);
        // orv_fail does not return, so control cannot fall into the next case.
        orv_fail("REXXSEND$: ARexx is only on AROS");
    case BI_EXEC: res->num = run_command_sys(orv_args_(args, 0, name), nullptr); return true;
    case BI_EXEC_S: bi_exec_text(res, orv_args_(args, 0, name)); return true;
    case BI_INKEY_S: {
        // The key text is a heap block that res takes over; null means that no key is waiting.
        char *key = con_inkey();
        if (key) vstr_take(res, key);
        else vstr(res, nullptr);
        return true;
    }
    case BI_SHA256_S: case BI_HMAC_S: bi_digest(res, idx, args, n, name); return true;
    default: return false;
    }
}
