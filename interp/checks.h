// interp/checks.h - the static checks run after parsing, and check mode.
#pragma once
#include "node.h"

// Runs the call checks, the two walks, the EXIT placement checks and the
// warnings over the whole program. In a normal run the first error raises;
// in check mode errors are recorded (chk_record) and the walk goes on.
void run_static_checks();

// Names the parser saw written (assignment targets, skipped lines, ...).
void chk_mark_written(const char *name);
// A procedure whose header failed to parse in check mode.
void chk_mark_bad_proc(const char *name);

// Check mode: records the error in err_msg at orv_cur_line / cur_file.
// Raises OrvError once the limit of 20 errors is reached.
void chk_record();
extern int chk_n;                 // errors recorded
extern bool chk_full;             // the limit was reached
extern int chk_first_line;
extern const char *chk_first_file;
extern char chk_first_msg[1024];
