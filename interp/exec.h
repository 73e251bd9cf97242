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

// Error state that ERR$, ERRLINE and ERRCODE read.
extern char last_err[1024];
extern int last_err_line;
extern int last_err_code;

// Waiting and the clock (the executor's; DELAY and the modules use them).
void orv_delay_ms(double ms);   // flushes output; serves a stop request with ONSTOP
double orv_now_ms();            // milliseconds of the high-resolution counter
