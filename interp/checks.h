// interp/checks.h - the static checks run after parsing, and check mode.
#pragma once
#include "node.h"
#include <string>
#include <vector>

// Runs the call checks, the two walks, the EXIT placement checks and the
// warnings over the whole program (main program, check-mode orphan blocks,
// module bodies, procedures). In a normal run the first error raises
// (OrvError); in check mode errors are recorded (chk_record) and the walks go
// on, until the limit raises.
void run_static_checks();
// Forgets every name set, recorded error and node pointer, so that a test or a
// fuzz harness can check another program in the same process.
void chk_reset();

// Names the parser saw written (assignment targets, skipped lines, ...).
void chk_mark_written(const char *name);
// A procedure whose header failed to parse in check mode (qualified in a module).
void chk_mark_bad_proc(const char *name);

// One error recorded in check mode, in the order found.
struct ChkError {
    const char *file;    // module file, nullptr for the main program
    int line;
    std::string msg;
};
// Every recorded error (at most 20, one per file and line). Printing, the
// error file and any other report read this list only.
extern std::vector<ChkError> chk_errors;

// Check mode: records the error in err_msg at orv_cur_line / cur_file and
// prints it, unless its line already has one or the limit was reached.
// Raises OrvError once the 20th error is recorded (after printing
// "%s: stopped after %d errors").
void chk_record();
extern int chk_n;                 // errors recorded (chk_errors.size())
extern bool chk_full;             // the limit was reached
