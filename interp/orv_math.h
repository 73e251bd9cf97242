// interp/orv_math.h - the elementary functions the built-ins and the `^`
// operator compute with: musl's libm compiled alike for both builds and
// renamed (scripts/deps_mathlib.sh, cmake/mathlib.cmake), so that SIN, EXP,
// x ^ y and the rest give the same bits on Linux and on Windows. The C
// runtimes' own versions differ in the last bit on some arguments.
// Exact operations (sqrt, floor, ceil, trunc, fabs, fmod) stay with <cmath>.
// A build without the library (ORV_HAVE_MATHLIB undefined, e.g. the fuzz
// build) uses <cmath> through the same names.
#pragma once

// Each returns what the C function of the same name returns (radians for the
// angles); none raises an error or sets errno. Callers check the result for
// infinity or not-a-number themselves (nres).
#ifdef ORV_HAVE_MATHLIB
extern "C" {
double orv_m_sin(double x);
double orv_m_cos(double x);
double orv_m_tan(double x);
double orv_m_asin(double x);
double orv_m_acos(double x);
double orv_m_atan(double x);
double orv_m_atan2(double y, double x);
double orv_m_sinh(double x);
double orv_m_cosh(double x);
double orv_m_tanh(double x);
double orv_m_exp(double x);
double orv_m_log(double x);
double orv_m_log10(double x);
double orv_m_log2(double x);
double orv_m_pow(double x, double y);
}
#else
#include <cmath>
inline double orv_m_sin(double x) { return std::sin(x); }
inline double orv_m_cos(double x) { return std::cos(x); }
inline double orv_m_tan(double x) { return std::tan(x); }
inline double orv_m_asin(double x) { return std::asin(x); }
inline double orv_m_acos(double x) { return std::acos(x); }
inline double orv_m_atan(double x) { return std::atan(x); }
inline double orv_m_atan2(double y, double x) { return std::atan2(y, x); }
inline double orv_m_sinh(double x) { return std::sinh(x); }
inline double orv_m_cosh(double x) { return std::cosh(x); }
inline double orv_m_tanh(double x) { return std::tanh(x); }
inline double orv_m_exp(double x) { return std::exp(x); }
inline double orv_m_log(double x) { return std::log(x); }
inline double orv_m_log10(double x) { return std::log10(x); }
inline double orv_m_log2(double x) { return std::log2(x); }
inline double orv_m_pow(double x, double y) { return std::pow(x, y); }
#endif

// x ^ y as the `^` operator computes it: pow's result. For y = 2 and an x
// whose square is exact (x of 26 significant bits or fewer: whole numbers
// below 2^26, halves, ...) that is x * x, which pow gives for every such x
// (pow(x, 2) and x * x differ for some 0.1% of other x).
double orv_square(double x);   // x ^ 2 (core_math.cpp)
// x ^ y for any other y (core_math.cpp): pow's result. Where it is exact
// and comes of a few exact steps it is made so: 2 ^ k for a whole k from
// -1022 to 1023 from its exponent bits, and a whole x to a whole y from 3
// to 64 whose power is a whole number of 2^53 or less by multiplying (pow's
// error is below half a unit in the last place of such results, so it gives
// them exactly; a unit test compares every such pair with pow).
double orv_power(double x, double y);
inline double orv_pow(double x, double y) { return y == 2 ? orv_square(x) : orv_power(x, y); }
