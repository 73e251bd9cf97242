// interp/exec.h - the statement executor, procedure calls and the DATA reader.
#pragma once
#include "node.h"
#include "value.h"

// Completion codes of a statement or block.
enum { DONE_OK = 0, DONE_EXIT_DO = 1, DONE_EXIT_FOR = 2, DONE_EXIT_SUB = 3, DONE_EXIT_FUNCTION = 4 };

int exec_block(Node *first);                    // runs a chain of statements; returns a completion code
void exec_early_dim(Node *block);               // early dimensioning before a body runs
void orv_call_user(Value *out, Proc *p, Node *args);
Proc *orv_find_proc_here(const char *upper_name);
// Assignment: stores a copy of value into the target node (variable, array
// element, field, substring or function result) with the kind checks of
// assignment ("String assigned to a numeric variable", ...). The value stays
// the caller's. Raises.
void assign(Node *target, const Value *value);
// assign for a text the caller no longer needs: into a string variable,
// element or field it moves instead of being copied (value is then number
// 0); anything else is assign's. The same checks, in the same order.
void assign_take(Node *target, Value *value);
// assign_take of a text that is len bytes at bytes (no zero byte among them):
// into the old block of a string target when it holds the text, so that a
// loop reading line after line into one variable allocates nothing.
void assign_text_bytes(Node *target, const char *bytes, size_t len);

// Error state that ERR$, ERRLINE and ERRCODE read.
extern char last_err[1024];
extern int last_err_line;
extern int last_err_code;

// Waiting and the clock (the executor's; DELAY and the modules use them).
void orv_delay_ms(double ms);   // flushes output; serves a stop request with ONSTOP
double orv_now_ms();            // milliseconds of the high-resolution counter

// Runs one statement (sets orv_cur_line and cur_file first); returns its completion code.
int exec_stmt_in(Node *stmt);
// The ONSTOP handler: runs it and ends the run (throws OrvStop with exit_code 10).
[[noreturn]] void run_onstop();
// The ONSTOP SUB, or nullptr.
extern Proc *onstop_proc;
// DATA read position (index of the next item of data_items).
extern size_t data_pos;
// A statement or expression whose library is not built yet: raises
// "%s is not available yet ..." (one place, replaced as the libraries come).
[[noreturn]] void exec_unavailable(const char *what, int area);

// Loops that run event handlers (GUI waits and loops) suspend the enclosing
// TRY statements: an error in a handler then ends the program. The save area
// is the caller's int.
void try_suspend(int *save);
void try_resume(const int *save);
// 1 while a TRY would catch an error raised now (for the debugger's error hook).
int orv_try_active();

// Procedures (calls.cpp): CALL statements, LOCAL, SHARED.
int exec_callstmt(Node *stmt);
void exec_local(Node *stmt);
void exec_shared(Node *stmt);
// Frees the array blocks that calls keep for the next call of their
// procedure and forgets the procedures found by names in texts (at the end
// of a run, before the tree goes).
void calls_end_of_run();
// Frees the values of LETs that an error uncaught, or STOP, abandoned (at
// the end of a run).
void exec_end_of_run();
// Upper-cases a procedure name held in a string into buf (cut at 127 bytes
// on a character boundary); buf holds 128 bytes.
void proc_name_upper(const char *text, char *buf);

// Call frames for the debugger's call stack: frame d (1..depth) is the
// procedure running at depth d and where it was called from.
enum { CALL_DEPTH_MAX = 1000 };
struct CallFrame {
    Proc *proc;
    int line;            // the caller's line
    const char *file;    // the caller's file
};
extern CallFrame dbg_fr[CALL_DEPTH_MAX + 2];
// The debugger's hook before each statement, nullptr when the debugger is off.
extern void (*dbg_hook_fn)(Node *stmt);
