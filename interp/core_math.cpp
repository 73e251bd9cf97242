// interp/core_math.cpp - the mathematical core built-ins: functions of
// numbers, rounding, the angle setting, random numbers, whole-number bit
// operations, HEX$ and BIN$, HITRECT.
// Not for: text (core_text.cpp), time and system (core_sys.cpp).
// Divisions: random numbers, radix text, helpers, the built-ins.
#include "builtins.h"
#include "btab.h"
#include "driver.h"
#include "errors.h"
#include "orv_math.h"
#include "parser.h"
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

// ---- Helpers ----

static const double TWO_P53 = 9007199254740992.0;

// A whole number 0..2^53, else "%s needs whole numbers from 0 to 2^53".
static uint64_t whole53(Value *args, int i, const char *name) {
    double x = orv_argn(args, i, name);
    if (!(x >= 0 && x <= TWO_P53) || x != std::floor(x)) orv_fail("%s needs whole numbers from 0 to 2^53", name);
    return (uint64_t)x;
}

static double round_half_up(double x) { return std::floor(x + 0.5); }

static double to_radians(double x) { return option_degrees ? x * K_PI / 180.0 : x; }
static double from_radians(double x) { return option_degrees ? x * 180.0 / K_PI : x; }

// 10^n for ROUND and TRUNCATE (n already rounded). Not pow: the C runtimes
// differ in its last bit (10^-2 a bit above 0.01 makes ROUND(-7250, -2)
// -7300 on one build). The powers up to 10^22 are exact doubles and 1/10^k
// is one correctly rounded division; further out the decimal text "1e<n>" is
// read by from_chars, correctly rounded and the same on every build.
static double scale_of(double n) {
    static const double exact[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                     1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    double k = std::fabs(n);
    if (k <= 22) return n >= 0 ? exact[(int)k] : 1.0 / exact[(int)k];
    if (k > 400) return n > 0 ? INFINITY : 0.0;   // past the double range either way
    char text[16];
    int len = snprintf(text, sizeof text, "1e%d", (int)n);
    double s = 0;
    auto r = std::from_chars(text, text + len, s);
    if (r.ec != std::errc{}) return n > 0 ? INFINITY : 0.0;   // beyond the range: as pow gives
    return s;
}

static double reciprocal(double denom, const char *name) {
    if (denom == 0) orv_fail("%s: division by zero", name);
    return nres(1.0 / denom);
}

static void radix_builtin(Value *res, Value *args, int n, int base, const char *name) {
    uint64_t v = whole53(args, 0, name);
    int digits = 0;
    if (n > 1) {
        double d = round_half_up(orv_argn(args, 1, name));
        if (!(d >= 0 && d <= 64)) orv_fail("%s: number of digits must be 0-64", name);
        digits = (int)d;
    }
    char buf[72];
    orv_radix_text(v, base, digits, buf);
    vstr(res, buf);
}

double orv_square(double x) {
    // x of 26 significant bits or fewer (Veltkamp's split leaves nothing
    // below them): its square is exact, the double pow gives.
    double p = x * x, c = 134217729.0 * x;
    if (c - (c - x) == x && p >= 0x1p-1000 && p < 0x1p1000) return p;
    return orv_m_pow(x, 2);
}

double orv_power(double x, double y) {
    if (y >= 3 && y <= 64 && y == std::floor(y) && std::fabs(x) <= TWO_P53 && x == std::floor(x)) {
        // Every partial power is x ^ m for an m up to y: when the last is
        // 2^53 or less, so was each before it, and no product was rounded.
        double r = 1, b = x;
        for (int k = (int)y;; k >>= 1) {
            if (k & 1) r *= b;
            if (k == 1) break;
            b *= b;
        }
        if (std::fabs(r) <= TWO_P53) return r;
    } else if (x == 2 && y >= -1022 && y <= 1023 && y == std::floor(y)) {
        uint64_t bits = (uint64_t)((int64_t)y + 1023) << 52;
        double r;
        memcpy(&r, &bits, sizeof r);
        return r;
    }
    return orv_m_pow(x, y);
}

// ---- The built-ins ----

bool core_math(Value *res, int idx, Value *args, int n, const char *name) {
    auto x = [&](int i) { return orv_argn(args, i, name); };
    double r = 0;
    switch (idx) {
    case BI_ABS: r = std::fabs(x(0)); break;
    case BI_INT: r = std::floor(x(0)); break;
    case BI_CEIL: r = std::ceil(x(0)); break;
    case BI_IP: r = std::trunc(x(0)); break;
    case BI_FP: { double v = x(0); r = v - std::trunc(v); break; }
    case BI_SGN: { double v = x(0); r = v > 0 ? 1 : v < 0 ? -1 : 0; break; }
    case BI_SQR: {
        double v = x(0);
        if (v < 0) orv_fail("SQR of a negative number");
        r = std::sqrt(v);
        break;
    }
    case BI_EXP: r = nres(orv_m_exp(x(0))); break;
    case BI_SINH: r = nres(orv_m_sinh(x(0))); break;
    case BI_COSH: r = nres(orv_m_cosh(x(0))); break;
    case BI_TANH: r = orv_m_tanh(x(0)); break;
    case BI_LOG: case BI_LOG10: case BI_LOG2: {
        double v = x(0);
        if (!(v > 0)) orv_fail("%s: argument must be positive", name);
        r = idx == BI_LOG ? orv_m_log(v) : idx == BI_LOG10 ? orv_m_log10(v) : orv_m_log(v) / orv_m_log(2.0);
        break;
    }
    case BI_SIN: r = orv_m_sin(to_radians(x(0))); break;
    case BI_COS: r = orv_m_cos(to_radians(x(0))); break;
    case BI_TAN: r = nres(orv_m_tan(to_radians(x(0)))); break;
    case BI_COT: r = reciprocal(orv_m_tan(to_radians(x(0))), name); break;
    case BI_SEC: r = reciprocal(orv_m_cos(to_radians(x(0))), name); break;
    case BI_CSC: r = reciprocal(orv_m_sin(to_radians(x(0))), name); break;
    case BI_ATN: r = from_radians(orv_m_atan(x(0))); break;
    case BI_ASIN: case BI_ACOS: {
        double v = x(0);
        if (!(v >= -1 && v <= 1)) orv_fail("%s: argument out of range -1..1", name);
        r = from_radians(idx == BI_ASIN ? orv_m_asin(v) : orv_m_acos(v));
        break;
    }
    case BI_ANGLE: {
        double px = x(0), py = x(1);
        if (px == 0 && py == 0) orv_fail("ANGLE(0, 0) is undefined");
        r = from_radians(orv_m_atan2(py, px));
        break;
    }
    case BI_DEG: r = 180.0 * x(0) / K_PI; break;
    case BI_RAD: r = x(0) * K_PI / 180.0; break;
    case BI_PI: r = K_PI; break;
    case BI_MAXNUM: r = K_MAXNUM; break;
    case BI_EPS: {
        double a = std::fabs(x(0));
        double gap = std::nextafter(a, INFINITY) - a;
        r = (gap > 0 && std::isfinite(gap)) ? gap : K_MINNUM;   // past MAXNUM the gap is infinite
        break;
    }
    case BI_MAX: { double a = x(0), b = x(1); r = a > b ? a : b; break; }
    case BI_MIN: { double a = x(0), b = x(1); r = a < b ? a : b; break; }
    case BI_MOD: {
        double a = x(0), b = x(1);
        if (b == 0) orv_fail("MOD: division by zero");
        r = nres(a - std::floor(a / b) * b);
        break;
    }
    case BI_REMAINDER: {
        double a = x(0), b = x(1);
        if (b == 0) orv_fail("REMAINDER: division by zero");
        r = nres(a - std::trunc(a / b) * b);
        break;
    }
    case BI_ROUND: {
        double v = x(0);
        double digits = n > 1 ? round_half_up(x(1)) : 0;
        double s = scale_of(digits);
        r = nres(std::floor(v * s + 0.5) / s);
        break;
    }
    case BI_TRUNCATE: {
        double v = x(0);
        double s = scale_of(round_half_up(x(1)));
        r = nres(std::trunc(v * s) / s);
        break;
    }
    case BI_RND: r = orv_rand15() / 32768.0; break;
    case BI_TRUE: r = 1; break;
    case BI_FALSE: r = 0; break;
    case BI_BAND: { uint64_t a = whole53(args, 0, name), b = whole53(args, 1, name); r = (double)(a & b); break; }
    case BI_BOR: { uint64_t a = whole53(args, 0, name), b = whole53(args, 1, name); r = (double)(a | b); break; }
    case BI_BXOR: { uint64_t a = whole53(args, 0, name), b = whole53(args, 1, name); r = (double)(a ^ b); break; }
    case BI_SHL: case BI_SHR: {
        uint64_t a = whole53(args, 0, name), s = whole53(args, 1, name);
        if (s > 53) orv_fail("%s: shift count must be 0-53", name);
        if (idx == BI_SHR) {
            r = (double)(a >> s);
        } else {
            // Tested before shifting: 2^53 shifted by 53 would pass 2^64.
            if (a > ((1ull << 53) >> s)) orv_fail("SHL: result is larger than 2^53");
            r = (double)(a << s);
        }
        break;
    }
    case BI_HEX_S: radix_builtin(res, args, n, 16, name); return true;
    case BI_BIN_S: radix_builtin(res, args, n, 2, name); return true;
    case BI_HITRECT: {
        double x1 = x(0), y1 = x(1), w1 = x(2), h1 = x(3), x2 = x(4), y2 = x(5), w2 = x(6), h2 = x(7);
        r = (x1 < x2 + w2 && x2 < x1 + w1 && y1 < y2 + h2 && y2 < y1 + h1) ? 1 : 0;
        break;
    }
    default: return false;
    }
    *res = vnum(r);
    return true;
}
