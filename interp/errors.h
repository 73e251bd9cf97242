// interp/errors.h - raising errors and the error state.
// An error is a C++ exception: orv_fail/perr/sfail format the message into
// err_msg (at most 1023 bytes, cut on a character boundary) and throw
// OrvError. TRY/CATCH, the check-mode statement guard and the driver's top
// level catch it. STOP, a stop request and the debugger's quit throw OrvStop,
// which ends the run normally. Whatever a function holds on the C++ stack is
// released by small holders (destructors), so an error never leaks.
#pragma once
#include <atomic>
#include <cstdarg>
#include <cstddef>

struct OrvError {};   // the message is in err_msg, the line in orv_cur_line
struct OrvStop {};    // normal end of the run (exit_code holds the status)

enum { ERR_MSG_MAX = 1024 };
extern char err_msg[ERR_MSG_MAX];
extern int orv_cur_line;
extern const char *cur_file;   // nullptr means the main program (src_name)

// Error areas for ERRCODE.
enum { AREA_CORE = 1, AREA_FILE = 2, AREA_NET = 3, AREA_DB = 4, AREA_SERIAL = 5,
       AREA_GPIO = 6, AREA_GUI = 7, AREA_REXX = 8 };
extern int err_area;
extern int err_user_code;      // code given by ERROR, 0 = none
extern int err_code_now;       // code of the error being raised

// Formats into err_msg (printf style), sets err_code_now and throws OrvError.
[[noreturn]] void orv_fail(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Raises the error whose message is already in err_msg, as orv_fail does.
[[noreturn]] void orv_raise();
// Front-end error at the current token's line (set by the lexer/parser before calling).
[[noreturn]] void perr(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Static-check error at orv_cur_line (the checks set it from the node they
// visit): raises in a normal run; in check mode records it and returns.
void sfail(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Formats into err_msg without throwing (used by the raisers and by the driver).
void set_err_msg(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
void set_err_msg_v(const char *fmt, va_list ap);
// Copies text into a fixed buffer of size cap, cut on a UTF-8 character boundary.
void copy_cut(char *dst, size_t cap, const char *text);

// The stop request, written by the signal / console control handler.
extern std::atomic<int> orv_stop_requested;
extern std::atomic<int> orv_onstop_on;     // an ONSTOP handler is set
extern std::atomic<int> orv_onstop_busy;   // the ONSTOP handler is running
void orv_stop_request();
