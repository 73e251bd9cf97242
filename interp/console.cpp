// interp/console.cpp - the console statements: PRINT and LPRINT, INPUT and
// LINE INPUT from standard input, CLS, CLEAR, COLOR, LOCATE, and INKEY$.
// Formatting, columns and field splitting are in con_text.cpp; channels other
// than #0 belong to the file channel layer (files.h); the keyboard and the
// Windows console line reader to the platform layer (con_sys.h).
// Divisions: destination guard, PRINT, console lines, INPUT, LINE INPUT,
// screen statements, INKEY$, end of run.
#include "console.h"
#include "con_sys.h"
#include "driver.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "files.h"
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// ---- destination guard ------------------------------------------------------------

// Sets the destination for one statement and puts the previous one back
// however the statement ends: a FUNCTION called from a PRINT item may PRINT
// itself, and an error must not leave output redirected.
struct Destination {
    FILE *file;
    int lp;
    int *col;
    Destination(FILE *f, int to_lp, int *c) : file(o_file), lp(o_lp), col(o_col) {
        o_file = f;
        o_lp = to_lp;
        o_col = c;
    }
    ~Destination() {
        o_file = file;
        o_lp = lp;
        o_col = col;
    }
    Destination(const Destination &) = delete;
    Destination &operator=(const Destination &) = delete;
};

// ---- PRINT -----------------------------------------------------------------------------

void con_print_items(Node *stmt) {
    Node *last = nullptr;
    for (Node *it = stmt->a; it; it = it->next) {
        last = it;
        switch (it->kind) {
        case N_PR_EXPR: {
            TempValue v;
            eval(&v.v, it->a);
            con_print_value(&v.v);
            break;
        }
        case N_PR_COMMA:
            con_print_zone();
            break;
        case N_PR_TAB:
            con_print_tab(orv_to_int(orv_eval_num(it->a)));
            break;
        default:   // N_PR_SEMI writes nothing
            break;
        }
    }
    if (!last || (last->kind != N_PR_COMMA && last->kind != N_PR_SEMI)) out("\n");
}

void con_print_to(Node *stmt, FILE *file, int *col) {
    Destination d(file, 0, col);
    con_print_items(stmt);
}

void exec_print(Node *stmt) {
    if (stmt->d && stmt->flag != 2) {
        chan_print(stmt);   // gives #0 back as a statement without a channel
        return;
    }
    if (stmt->flag == 2) {
        Destination d(nullptr, 1, &lp_col);
        con_print_items(stmt);
        return;   // the print job is not flushed
    }
    Destination d(nullptr, 0, &out_col);
    con_print_items(stmt);
    con_flush();
}

// ---- console lines -----------------------------------------------------------------------

static bool stop_can_run() {
    return orv_stop_requested.load() && orv_onstop_on.load() && !orv_onstop_busy.load();
}

char *read_line() {
    con_flush();
    out_col = 0;
    std::string line;
    int got = con_sys_read_line(&line);
    if (got < 0) {
        // Bytes from a pipe, a file or a POSIX terminal.
        line.clear();
        got = 0;
        for (;;) {
            int c = getc(stdin);
            if (c == EOF) {
                if (ferror(stdin) && errno == EINTR && !stop_can_run()) {
                    clearerr(stdin);   // a read cut short by a signal that is no stop request
                    continue;
                }
                break;
            }
            if (c == '\n') {
                got = 1;
                break;
            }
            if (c != '\r') line += (char)c;
        }
    }
    if (got == 0) {
        if (stop_can_run()) run_onstop();
        if (line.empty()) return nullptr;   // end of input
    }
    return orv_xstrdup(line.c_str());
}

// A heap text released however the statement ends.
struct HeapText {
    char *p = nullptr;
    ~HeapText() { free(p); }
};

void show_prompt(Node *prompt) {
    if (!prompt) {
        out("? ");
        return;
    }
    TempValue v;
    eval(&v.v, prompt);
    if (v.v.kind != V_STR) orv_fail("PROMPT must be a string");
    out(vtext(&v.v));
}

// ---- INPUT -------------------------------------------------------------------------------

// A target takes text when it is a "$" name (variable, element, field) or a substring.
static bool text_target(Node *t) {
    if (t->kind == N_SUBSTR) return true;
    return t->text && orv_is_str_name(t->text);
}

enum { INPUT_FIELDS_MAX = 64 };

void exec_input(Node *stmt) {
    if (stmt->d) {
        chan_input(stmt);
        return;
    }
    Destination d(nullptr, 0, &out_col);
    int ntargets = 0;
    for (Node *t = stmt->b; t; t = t->next) ntargets++;
    // A line holds at most 64 fields; a statement with more targets (the
    // parser allows 65) may have as many as it has targets.
    int max = ntargets > INPUT_FIELDS_MAX ? ntargets : INPUT_FIELDS_MAX;
    std::vector<std::string> fields;
    std::vector<double> nums((size_t)ntargets);
    for (;;) {
        // 1. Prompt.  2. One line.
        show_prompt(stmt->a);
        HeapText line;
        line.p = read_line();
        if (!line.p) orv_fail("End of input data at INPUT");
        // 3. Fields.  4. Their number must be the number of targets.
        int n = split_fields(line.p, fields, max);
        if (n != ntargets) {
            out(ntargets == 1 ? "Invalid input - please re-enter\n"
                              : "Wrong number of items (separate them with commas) - please re-enter\n");
            continue;
        }
        // 5. Numeric fields must be numbers.
        bool all_numbers = true;
        int i = 0;
        for (Node *t = stmt->b; t; t = t->next, i++)
            if (!text_target(t) && !parse_number(fields[(size_t)i].c_str(), &nums[(size_t)i]))
                all_numbers = false;
        if (!all_numbers) {
            out("Not a number - please re-enter\n");
            continue;
        }
        break;
    }
    // 6. All fields are valid: assign in order.
    int i = 0;
    for (Node *t = stmt->b; t; t = t->next, i++) {
        TempValue v;
        if (text_target(t)) vstr(&v.v, fields[(size_t)i].c_str());
        else v.v = vnum(nums[(size_t)i]);
        assign(t, &v.v);
    }
}

// ---- LINE INPUT -----------------------------------------------------------------------------

void exec_linput(Node *stmt) {
    if (stmt->d) {
        chan_line_input(stmt);
        return;
    }
    for (Node *t = stmt->b; t; t = t->next)
        if (!text_target(t)) orv_fail("LINE INPUT requires a string variable");
    Destination d(nullptr, 0, &out_col);
    for (Node *t = stmt->b; t; t = t->next) {
        show_prompt(stmt->a);
        HeapText line;
        line.p = read_line();
        if (!line.p) orv_fail("End of input data at LINE INPUT");
        TempValue v;
        vstr(&v.v, line.p);
        assign(t, &v.v);
    }
}

void exec_line_input(Node *stmt) { exec_linput(stmt); }

// ---- screen statements ---------------------------------------------------------------------

static int color_arg(Node *e) {
    int c = orv_to_int(orv_eval_num(e));
    if (c < 0 || c > 15) orv_fail("Color number out of range 0-15");
    return c;
}

static void sgr(int code) {
    char buf[16];
    int n = snprintf(buf, sizeof buf, "\x1b[%dm", code);
    con_write(buf, (size_t)n);
    used_ansi = true;
}

static void set_background(int c) { sgr(c < 8 ? 40 + c : 100 + (c - 8)); }

static void clear_screen() {
    con_write("\x1b[H\x1b[J", 6);
    used_ansi = true;
    out_col = 0;
}

void exec_cls(Node *stmt) {
    if (stmt->a) set_background(color_arg(stmt->a));
    clear_screen();
}

void exec_clear(Node *) { clear_screen(); }

void exec_color(Node *stmt) {
    int fg = color_arg(stmt->a);
    sgr(fg < 8 ? 30 + fg : 90 + (fg - 8));
    // A foreground already written stays when the background is out of range.
    if (stmt->a->next) set_background(color_arg(stmt->a->next));
}

void exec_locate(Node *stmt) {
    int row = orv_to_int(orv_eval_num(stmt->a));
    int col = orv_to_int(orv_eval_num(stmt->a->next));
    if (row < 1 || col < 1) orv_fail("LOCATE: row and column start at 1");
    char buf[40];
    int n = snprintf(buf, sizeof buf, "\x1b[%d;%dH", row, col);
    con_write(buf, (size_t)n);
    used_ansi = true;
    out_col = col - 1;
}

// ---- INKEY$ -----------------------------------------------------------------------------------

char *con_inkey() {
    con_flush();
    unsigned code = 0;
    int kind = con_sys_poll_key(&code);
    if (kind == CON_KEY_NONE) return nullptr;
    std::string name = con_key_name(kind, code);
    return name.empty() ? nullptr : orv_xstrdup(name.c_str());
}

// ---- end of run -------------------------------------------------------------------------------

void con_end_of_run() {
    con_sys_restore();
    o_file = nullptr;
    o_lp = 0;
    o_col = &out_col;
}
