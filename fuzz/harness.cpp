// fuzz/harness.cpp - the set-up, stack guard, budget and front-end run that
// every harness shares (see harness.h). POSIX calls are fine here: this file
// belongs to the Linux fuzz build only.
#include "harness.h"
#include "checks.h"
#include "driver.h"
#include "errors.h"
#include "parser.h"
#include "value.h"
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sanitizer/allocator_interface.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

static std::string scratch;

const std::string &fuzz_scratch() { return scratch; }

[[noreturn]] static void budget_oom() { throw FuzzBudget{}; }

// The scratch directory goes at the end of the run, with what the programs left in it.
static void remove_scratch() {
    fuzz_clear_scratch();
    if (chdir("/") == 0) rmdir(scratch.c_str());
}

void fuzz_setup() {
    static bool done = false;
    if (done) return;
    done = true;
    int null_in = open("/dev/null", O_RDONLY), null_out = open("/dev/null", O_WRONLY);
    if (null_in >= 0) dup2(null_in, 0);
    if (null_out >= 0) dup2(null_out, 1);
    char tmpl[] = "/tmp/orv-fuzz-XXXXXX";
    if (!mkdtemp(tmpl)) abort();
    scratch = tmpl;
    if (chdir(tmpl) != 0) abort();
    atexit(remove_scratch);
    // A file may not grow past 8 MiB: a write beyond fails (EFBIG) instead of
    // filling the disk, and the program sees a write error.
    signal(SIGXFSZ, SIG_IGN);
    struct rlimit fs = {8u << 20, 8u << 20};
    setrlimit(RLIMIT_FSIZE, &fs);
    // The driver's constants (driver.cpp computes them at start-up).
    K_PI = 4 * atan(1.0);
    K_LN2 = log(2.0);
    K_TEN = 10;
    K_MAXNUM = ldexp(2.0 - ldexp(1.0, -52), 1023);
    K_MINNUM = ldexp(1.0, -1022);
    K_BIGINT = 1e15;
    K_2P53 = ldexp(1.0, 53);
    orv_K_1000 = 1000.0;
    orv_fuzz_oom = budget_oom;
    orv_fuzz_alloc_max = 64u << 20;   // one allocation above 64 MiB is "out of memory"
}

void fuzz_clear_scratch() {
    DIR *d = opendir(scratch.c_str());
    if (!d) return;
    while (struct dirent *e = readdir(d)) {
        if (e->d_name[0] == '.' && (!e->d_name[1] || (e->d_name[1] == '.' && !e->d_name[2]))) continue;
        std::string p = scratch + "/" + e->d_name;
        unlink(p.c_str());
    }
    closedir(d);
}

void fuzz_arm_stack() {
    stack_base = orv_stack_here();
    stack_usable = 3u << 20;   // 3 MiB of the 8 MiB main thread: room for ASan's larger frames
}

// ---- budget ------------------------------------------------------------------------

static long steps_left;
static long steps_to_clock;
static double end_time;
static size_t mem_limit;
static bool spent;

static double now_s() {
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

static void budget_tick() {
    // Once spent, every later tick throws again, so that no handler of the
    // program (a destructor loop, the next statement) can run on.
    if (spent) throw FuzzBudget{};
    if (--steps_left < 0) spent = true;
    if (--steps_to_clock < 0) {
        steps_to_clock = 256;
        if (now_s() > end_time || __sanitizer_get_current_allocated_bytes() > mem_limit) spent = true;
    }
    if (spent) throw FuzzBudget{};
}

void fuzz_budget_start(long steps, double seconds, size_t extra_bytes) {
    steps_left = steps;
    steps_to_clock = 256;
    end_time = now_s() + seconds;
    mem_limit = __sanitizer_get_current_allocated_bytes() + extra_bytes;
    spent = false;
    orv_fuzz_tick = budget_tick;
}

void fuzz_budget_stop() { orv_fuzz_tick = nullptr; }

// ---- front end -----------------------------------------------------------------------

// The static checks keep tables between runs (names, and nodes for the
// "read but never set" warning): chk_reset makes them safe to run again on a
// new tree.
bool fuzz_front(const char *text, bool checks) {
    front_reset();
    chk_reset();
    fuzz_arm_stack();
    try {
        lex_source(text);
        prescan();
        collapse_names();
        parse_program();
        if (checks) run_static_checks();
        return true;
    } catch (OrvError &) {
        return false;
    }
}
