// interp/driver.cpp - the whole life of one interpreter process.
// Start-up, the command line, the run pipeline (lex, modules, parse, checks,
// run), the top-level error handler, the cleanup calls and the exit status.
// Divisions: state, start-up helpers, command line, run pipeline, orv_main.
#include "driver.h"
#include "checks.h"
#include "console.h"
#include "errors.h"
#include "exec.h"
#include "files.h"
#include "modules.h"
#include "orv_math.h"
#include "parser.h"
#include "proc_sys.h"
#include "value.h"
#include "win_sys.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

// ---- state -----------------------------------------------------------------

std::string src_name = "program";
std::string cmdline;
std::string err_file;
bool check_only = false;
int debug_port = -1;
int exit_code = 0;
double start_ms = -1.0;
bool used_ansi = false;

double K_PI, K_LN2, K_TEN, K_MAXNUM, K_MINNUM, K_BIGINT, K_2P53, orv_K_1000;

const char *const ORV_NAME = "orvelin";
const char *const ORV_VERSION = "0.9.5-alpha";
const char *const ORV_BUILD = "2026-11-29.3";

// The interpreter thread's stack: the same on both builds, so that the
// recursion guard gives the same limit and message everywhere.
static const size_t INTERP_STACK = 64u * 1024 * 1024;

static const char USAGE[] =
    "Usage: orvelin [-E errfile] program.bas [arguments]\n"
    "        orvelin [-E errfile] -e \"statement\" [-e \"statement\" ...] [arguments]\n"
    "        orvelin [-E errfile] -check program.bas   check only, do not run\n"
    "        orvelin [-E errfile] -debug program.bas   run in the debugger (help for its commands)\n"
    "        orvelin [-E errfile] -debugport N program.bas   debugger front end on 127.0.0.1:N\n"
    "        orvelin -pack program.bas [-o name]   one file: interpreter + program\n";

// ---- start-up helpers --------------------------------------------------------

void write_err_file(int line, const char *msg) {
    if (err_file.empty()) return;
    FILE *f = fopen(err_file.c_str(), "w");   // a text file: CR LF on Windows
    if (!f) return;
    fprintf(f, "%d\n%s\n", line, msg);
    if (line > 0 && cur_file) fprintf(f, "%s\n", cur_file);
    fclose(f);
}

static int usage() {
    fputs(USAGE, stderr);
    fflush(stderr);
    return 5;
}

static void compute_constants() {
    K_PI = 4 * orv_m_atan(1.0);   // the maths library both builds share
    K_LN2 = orv_m_log(2.0);
    K_TEN = 10;
    K_MAXNUM = ldexp(2.0 - ldexp(1.0, -52), 1023);
    K_MINNUM = ldexp(1.0, -1022);
    K_BIGINT = 1e15;
    K_2P53 = ldexp(1.0, 53);
    orv_K_1000 = 1000.0;
}

// Joins the program's arguments: plain ones as they are, others quoted with
// inner double quotes doubled.
static std::string join_args(char **args, int n) {
    std::string out;
    for (int i = 0; i < n; i++) {
        if (i) out += ' ';
        const char *a = args[i];
        if (a[0] && !strchr(a, ' ') && !strchr(a, '\t')) {
            out += a;
            continue;
        }
        out += '"';
        for (const char *p = a; *p; p++) {
            if (*p == '"') out += '"';
            out += *p;
        }
        out += '"';
    }
    return out;
}

// A number read the way atoi reads it (leading blanks, a sign, the digits up
// to the first other character, 0 when there are none), except that a number
// too large for an int stays too large instead of wrapping into range.
static long long read_int_arg(const char *s) {
    while (*s == ' ' || (*s >= '\t' && *s <= '\r')) s++;
    bool neg = *s == '-';
    if (*s == '-' || *s == '+') s++;
    long long n = 0;
    for (; *s >= '0' && *s <= '9'; s++)
        if (n < 10000000000LL) n = n * 10 + (*s - '0');
    return neg ? -n : n;
}

static void slashes(char *s) {
    for (; *s; s++)
        if (*s == '\\') *s = '/';
}

// Cleanup calls made at the end of every run, in their fixed order. Units that
// do not exist yet (sound, network, database, serial ports) add their calls
// here as they come. A channel that fails to close loses data: that is
// reported and makes the run fail when it had not already.
static void run_cleanups() {
    if (close_all() < 0) {
        fflush(stdout);
        fprintf(stderr, "%s\n", chan_error());
        if (exit_code == 0) exit_code = 10;
    }
    con_end_of_run();
    exec_end_of_run();
    calls_end_of_run();
}

static void finish_output() {
    con_flush();
    fflush(stdout);
    if (used_ansi) {
        fputs("\x1b[0m", stdout);
        fflush(stdout);
    }
}

// ---- command line ------------------------------------------------------------

enum { CMD_RUN = 0, CMD_DONE = 1 };

// Reads the command line; returns CMD_DONE with *status set when the process
// ends here (usage, version, bad port, unreadable file).
static int read_command_line(int argc, char **argv, std::string *source, int *status) {
    int i = 1;
    if (argc < 2) return *status = usage(), CMD_DONE;
    if (strcmp(argv[1], "-pack") == 0 && argc > 2) {
        fputs("-pack: packing is not built yet - run the program with orvelin program.bas\n", stderr);
        return *status = 20, CMD_DONE;
    }
    if (strcmp(argv[1], "-v") == 0 || strcmp(argv[1], "--version") == 0) {
        printf("%s %s, build %s\n", ORV_NAME, ORV_VERSION, ORV_BUILD);
        fflush(stdout);
        return *status = 0, CMD_DONE;
    }
    if (strcmp(argv[i], "-E") == 0) {
        if (i + 2 >= argc) return *status = usage(), CMD_DONE;
        err_file = argv[i + 1];
        remove(err_file.c_str());   // a stale file must never survive the run
        i += 2;
    }
    if (strcmp(argv[i], "-debug") == 0) {
        debug_port = 0;
        i++;
    } else if (strcmp(argv[i], "-debugport") == 0 && i + 2 < argc) {
        long long port = read_int_arg(argv[i + 1]);
        if (port < 1 || port > 65535) {
            fputs("-debugport: a port 1-65535\n", stderr);
            return *status = 5, CMD_DONE;
        }
        debug_port = (int)port;
        i += 2;
    }
    if (i >= argc) return *status = usage(), CMD_DONE;
    if (strcmp(argv[i], "-check") == 0) {
        check_only = true;
        i++;
        if (i >= argc) return *status = usage(), CMD_DONE;
    }
    if (strcmp(argv[i], "-e") == 0) {
        if (i + 1 >= argc) return *status = usage(), CMD_DONE;
        src_name = "-e";
        while (i + 1 < argc && strcmp(argv[i], "-e") == 0) {
            *source += argv[i + 1];
            *source += '\n';
            i += 2;
        }
    } else {
        // Only the program path has its backslashes turned into slashes (module
        // lookup and messages work with "/"): a -e statement, the error file
        // and the program's arguments keep theirs.
        slashes(argv[i]);
        src_name = argv[i];
        i++;
        size_t len = 0;
        char *text = orv_read_file(src_name.c_str(), &len);
        if (!text) {
            set_err_msg("Cannot open file %s", src_name.c_str());
            fprintf(stderr, "%s\n", err_msg);
            write_err_file(0, err_msg);
            return *status = 20, CMD_DONE;
        }
        source->assign(text, len);
        free(text);
    }
    cmdline = join_args(argv + i, argc - i);
    return CMD_RUN;
}

// ---- run pipeline ------------------------------------------------------------

static void raise_pending_exit(int code) {
    if (code == DONE_EXIT_DO) orv_fail("EXIT DO outside a DO loop");
    if (code == DONE_EXIT_FOR) orv_fail("EXIT FOR outside a FOR loop");
    if (code) orv_fail("EXIT SUB/FUNCTION outside a procedure");
}

// Check mode with recorded errors: the first one goes to the error file.
static int check_mode_failed() {
    const ChkError &first = chk_errors.front();
    cur_file = first.file;
    write_err_file(first.line, first.msg.c_str());
    return 10;
}

// Front end and run; raises OrvError (to the top level) or OrvStop (normal end).
static int run_program(const std::string &source) {
    lex_source(source.c_str());
    prescan();
    collapse_names();
    parse_program();
    run_static_checks();
    if (check_only) {
        if (chk_n > 0) return check_mode_failed();
        printf("%s: no errors found\n", src_name.c_str());
        return 0;
    }
    if (getenv("ORV_PARSE_ONLY")) return 0;
    sc = &main_scope;
    if (debug_port >= 0) {
        orv_cur_line = 0;
        orv_fail("The debugger is not built yet - run the program without %s",
                 debug_port == 0 ? "-debug" : "-debugport");
    }
    for (Module *m = modules; m; m = m->next) exec_early_dim(m->body);
    exec_early_dim(main_body);
    // Module bodies run once, in load order (a module after those it uses).
    for (Module *m = modules; m; m = m->next)
        if (exec_block(m->body)) orv_fail("EXIT outside a loop or procedure in MODULE %s", m->name);
    raise_pending_exit(exec_block(main_body));
    return 0;
}

// Normal end: the run finished, or STOP / a stop request ended it.
static int normal_end() {
    run_cleanups();
    finish_output();
    return exit_code;
}

// Top-level error handler: an error that no TRY caught.
static int top_level_error() {
    con_end_of_run();   // output goes back to the console
    run_cleanups();
    finish_output();
    if (check_only && chk_n > 0) {
        if (!chk_full) {
            try {
                chk_record();
            } catch (OrvError &) {
            }
        }
        return check_mode_failed();
    }
    const char *file = cur_file ? cur_file : src_name.c_str();
    fprintf(stderr, "%s, line %d: %s\n", file, orv_cur_line, err_msg);
    fflush(stderr);
    if (!win_has_console()) {
        std::string box = file;
        box += ", line " + std::to_string(orv_cur_line) + ":\n" + err_msg;
        if (box.size() > 1399) box.resize(u8_cut(box.c_str(), 1399));
        win_error_box(box.c_str());
    }
    write_err_file(orv_cur_line, err_msg);
    return 10;
}

// ---- orv_main ------------------------------------------------------------------

struct MainArgs {
    int argc;
    char **argv;
};

static int interpreter_thread(void *p) {
    MainArgs *m = (MainArgs *)p;
    int argc = m->argc;
    char **argv = m->argv;

    // Stack guard reference: the deepest the interpreter ever unwinds to.
    size_t size = win_stack_size();
    stack_base = orv_stack_here();
    stack_usable = size > 98304 ? size - 65536 : size / 3;
    compute_constants();
    start_ms = win_now_ms();

    std::string source;
    int status = 0;
    if (read_command_line(argc, argv, &source, &status) == CMD_DONE) return status;

    try {
        try {
            int status = run_program(source);
            if (status) return status;   // check mode found errors
        } catch (OrvStop &) {
        }
        return normal_end();
    } catch (OrvError &) {
        return top_level_error();
    }
}

int orv_main(int argc, char **argv) {
    win_console_init();
    proc_utf8_args(&argc, &argv);
    MainArgs m{argc, argv};
    int status = 0;
    if (proc_run_on_stack(interpreter_thread, &m, INTERP_STACK, &status) < 0) {
        fputs("Out of memory\n", stderr);
        return 20;
    }
    return status;
}
