// platform/proc_sys.h - process start-up services for the driver: the
// command line as UTF-8 and running the interpreter on a stack of a fixed size.
// Never raise.
#pragma once
#include <cstddef>

// Replaces argc/argv with the process's command line in UTF-8 (Windows: from
// GetCommandLineW; elsewhere argv is left as it is). The vectors live until exit.
void proc_utf8_args(int *argc, char ***argv);
// Runs fn(arg) on a thread whose stack is stack_bytes large (Windows: on the
// calling thread, whose stack the linker reserves at that size) and stores its
// result in *result (any int: a program's exit status may be negative).
// Returns 0, or -1 when the thread cannot be started (*result untouched).
int proc_run_on_stack(int (*fn)(void *), void *arg, size_t stack_bytes, int *result);
