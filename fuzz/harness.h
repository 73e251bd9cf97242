// fuzz/harness.h - what the libFuzzer harnesses share: one-time set-up of the
// process (quiet standard streams, a scratch folder, limits on file sizes),
// the stack guard for the calling thread, the step and memory budget and the
// front end run on one buffer. Test code only: never linked into orvelin.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Thrown by the budget hooks. Not an OrvError, so no TRY of the program can
// catch it: it unwinds to the harness, which drops the input.
struct FuzzBudget {};

// Once per process: standard input from /dev/null, standard output to
// /dev/null, the working folder a fresh scratch folder, files limited to a
// few MiB, the number constants of the driver computed, the memory hook set.
void fuzz_setup();
// The scratch folder (absolute, no trailing slash).
const std::string &fuzz_scratch();
// Empties the scratch folder (files only; the harness forbids folders).
void fuzz_clear_scratch();

// Arms the stack guard at the caller's frame with room for the harness's
// thread (libFuzzer runs inputs on the main thread, 8 MiB by default).
void fuzz_arm_stack();

// Step and memory budget for the next run: steps counted at every block and
// expression, wall time and the bytes the allocator holds above the start.
void fuzz_budget_start(long steps, double seconds, size_t extra_bytes);
void fuzz_budget_stop();

// Front end on a zero-terminated text: front_reset, lex, prescan, collapse
// names, parse and (when checks) the static checks. Returns true when it all
// passed; false on an OrvError (the expected outcome for most inputs).
bool fuzz_front(const char *text, bool checks);
