// fuzz/fuzz_number.cpp - number text: parse_number on arbitrary text, the
// round trip through num_core, and VAL and ISNUM, which must agree with it.
// The input is the text; its first 8 bytes are also read as a double for the
// num_core direction.
#include "builtins.h"
#include "btab.h"
#include "errors.h"
#include "harness.h"
#include "value.h"
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

static bool blank_only(const char *s) {
    for (; *s; s++)
        if (*s != ' ' && *s != '\t') return false;
    return true;
}

// The text of num_core must read back as (nearly) the same number: 15
// significant digits leave at most half a unit in the 15th digit.
static void round_trip(double x) {
    char buf[NUM_BUF + 8];
    memset(buf, 0x55, sizeof buf);
    num_core(x, buf);
    size_t len = strnlen(buf, sizeof buf);
    if (len >= NUM_BUF) abort();                 // wrote past the promised 32 bytes
    if (!std::isfinite(x)) return;
    double y;
    // Above 1.79769313486232E+308 the 15-digit text overflows when read:
    // the largest doubles print as a number that reads back as infinity.
    if (fabs(x) >= 1.797693134862315e308) return;
    if (!parse_number(buf, &y)) abort();         // our own text is not a number
    double tol = fabs(x) * 1e-14;
    if (!(fabs(y - x) <= tol) && !(x == 0 && y == 0)) abort();
    char again[NUM_BUF];
    num_core(y, again);
    if (strcmp(again, buf) != 0) abort();        // the text is a fixed point
}

static void check_builtins(const std::string &text, int ok) {
    Value arg{};
    vstr(&arg, text.c_str());
    Value res = vnum(0);
    core_text(&res, BI_ISNUM, &arg, 1, "ISNUM");
    if (res.num != ((!text.empty() && ok) ? 1 : 0)) abort();
    bool raised = false;
    res = vnum(0);
    try {
        core_text(&res, BI_VAL, &arg, 1, "VAL");
    } catch (OrvError &) {
        raised = true;
    }
    if (raised != (!ok && !blank_only(text.c_str()))) abort();
    vfree(&arg);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_setup();
    std::string text((const char *)data, strnlen((const char *)data, size));
    double x = 12345;
    int ok = parse_number(text.c_str(), &x);
    if (ok && !std::isfinite(x)) abort();        // infinity is never a number
    if (ok) round_trip(x);
    check_builtins(text, ok);
    if (size >= 8) {
        double raw;
        memcpy(&raw, data, 8);
        round_trip(raw);
    }
    return 0;
}
