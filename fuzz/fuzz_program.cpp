// fuzz/fuzz_program.cpp - whole programs: the front end, the static checks,
// then the run, with a budget of steps, wall time and memory (harness.cpp,
// through the ORV_FUZZ hooks that only the fuzz build has).
//
// Sandbox: before a program runs, its tree is walked and the program is not
// run when it could reach outside the scratch folder or the process: EXEC and
// EXEC$, PRINTER, folders (MKDIR, RMDIR, CHDIR, FILES, COPYFILE), waits and
// keys (DELAY, INKEY$), REXXSEND$, and OPEN, KILL and NAME unless their file
// names are literal plain names (letters, digits, "_" and "."), which land in
// the scratch folder. Files there are limited to 8 MiB and removed after
// every run. Standard input is empty, standard output goes to /dev/null.
#include "checks.h"
#include "driver.h"
#include "errors.h"
#include "exec.h"
#include "files.h"
#include "console.h"
#include "harness.h"
#include "parser.h"
#include "value.h"
#include <cstdint>
#include <cstring>
#include <string>

// The name caches of the variable lookup hang on tree nodes and live as long
// as the tree, which in orvelin is the whole process; front_reset drops the
// tree between inputs without them. That is not a leak of the interpreter.
extern "C" const char *__lsan_default_suppressions() { return "leak:remember\n"; }

static const char *const denied[] = {
    "EXEC", "EXEC$", "DELAY", "INKEY$", "FILES", "MKDIR", "RMDIR", "CHDIR", "COPYFILE", "REXXSEND$",
    "PRINTERS", nullptr};

static bool denied_name(const char *text) {
    if (!text) return false;
    const char *dot = strrchr(text, '.');
    const char *base = dot ? dot + 1 : text;
    for (int i = 0; denied[i]; i++)
        if (strcmp(base, denied[i]) == 0) return true;
    return false;
}

static bool plain_file_literal(const Node *n) {
    if (!n || n->kind != N_STR || !n->text || !n->text[0] || n->text[0] == '.') return false;
    size_t len = strlen(n->text);
    if (len > 32) return false;
    for (const char *p = n->text; *p; p++) {
        char c = *p;
        bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '.';
        if (!ok) return false;
    }
    return true;
}

static long visits;
static bool uses_files;

// false when the subtree holds something the sandbox refuses.
static bool safe_tree(const Node *n) {
    for (; n; n = n->next) {
        if (++visits > 200000) return false;
        switch (n->kind) {
        case N_EXEC:
        case N_PRINTER:
            return false;
        case N_CALL:
        case N_BUILTIN_STMT:
        case N_CALLSTMT:
            if (denied_name(n->text)) return false;
            break;
        case N_OPEN:
            if (!plain_file_literal(n->b)) return false;
            uses_files = true;
            break;
        case N_KILL:
            if (!plain_file_literal(n->a)) return false;
            break;
        case N_NAME_AS:
            if (!plain_file_literal(n->a) || !plain_file_literal(n->b)) return false;
            break;
        default:
            break;
        }
        if (!safe_tree(n->a) || !safe_tree(n->b) || !safe_tree(n->c) || !safe_tree(n->d)) return false;
    }
    return true;
}

static bool safe_program() {
    visits = 0;
    uses_files = false;
    if (!safe_tree(main_body)) return false;
    for (Proc *p = procs; p; p = p->next)
        if (!safe_tree(p->params) || !safe_tree(p->body)) return false;
    return true;
}

// What one run leaves behind in the runtime, put back as a new process has it.
static void runtime_reset() {
    close_all();
    con_end_of_run();
    vt_clear(&globals);
    vfree(&main_scope.result);
    sc = &main_scope;
    depth = 0;
    data_pos = 0;
    onstop_proc = nullptr;
    orv_onstop_on.store(0);
    orv_onstop_busy.store(0);
    orv_stop_requested.store(0);
    exit_code = 0;
    err_user_code = 0;
    err_area = AREA_CORE;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_setup();
    std::string text((const char *)data, size);
    check_only = false;
    if (!fuzz_front(text.c_str(), true)) return 0;
    if (!safe_program()) return 0;
    fuzz_arm_stack();
    fuzz_budget_start(20000, 0.5, 256u << 20);
    try {
        sc = &main_scope;
        exec_early_dim(main_body);
        exec_block(main_body);
    } catch (OrvError &) {
    } catch (OrvStop &) {
    } catch (FuzzBudget &) {
    }
    fuzz_budget_stop();
    runtime_reset();
    if (uses_files) fuzz_clear_scratch();
    return 0;
}
