// interp/dispatch.cpp - calling a built-in by its index.
// call_builtin sets the error area of the built-in's module, hands the call to
// its owner (a core unit or a module's entry point) and restores the area.
// Arguments are evaluated into a vector of at most 8 values on the stack,
// released by a holder however the call ends. Not for: what the built-ins do
// (core_*.cpp and the modules).
// Divisions: argument helpers, argument vector, the built-ins that take their
// nodes, dispatch.
#include "builtins.h"
#include "btab.h"
#include "errors.h"
#include "eval.h"
#include "files.h"
#include "os_name.h"
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

int orv_listadd_array = 0;

// ---- Argument helpers ----

double orv_argn(Value *args, int i, const char *name) {
    if (args[i].kind != V_NUM) orv_fail("%s: argument %d must be a number", name, i + 1);
    return args[i].num;
}

const char *orv_args_(Value *args, int i, const char *name) {
    if (args[i].kind != V_STR) orv_fail("%s: argument %d must be a string", name, i + 1);
    return vtext(&args[i]);
}

double nres(double x) {
    if (!std::isfinite(x)) orv_fail("Overflow or invalid numeric operation");
    return x;
}

static int count_args(Node *args) {
    int n = 0;
    for (Node *a = args; a; a = a->next) n++;
    return n;
}

int orv_argcount(Node *args, int idx, const char *name) {
    int n = count_args(args);
    if (n < btab[idx].lo || n > btab[idx].hi) orv_fail("Wrong number of arguments for function %s", name);
    return n;
}

int builtin_area(int idx) {
    switch (builtin_mod(idx)) {
    case MOD_CORE: break;
    case MOD_GUI: case MOD_GAME: case MOD_SOUND: return AREA_GUI;
    case MOD_GPIO: return AREA_GPIO;
    case MOD_NET: return AREA_NET;
    case MOD_DB: return AREA_DB;
    case MOD_SERIAL: return AREA_SERIAL;
    default: return AREA_CORE;
    }
    switch (idx) {
    case BI_REXXSEND_S: return AREA_REXX;
    case BI_EOF: case BI_LOF: case BI_FILEEXISTS: case BI_FILES: case BI_FILEREADN:
    case BI_FILEWRITEN: case BI_FILESEEK: case BI_FILEPOS: case BI_MKDIR: case BI_RMDIR:
    case BI_CHDIR: case BI_CURDIR_S: case BI_FILESIZE: case BI_FILEDATE_S: case BI_ISFOLDER:
    case BI_COPYFILE: case BI_FREEFILE: case BI_SETFILESIZE: case BI_FILECOPYN:
        return AREA_FILE;
    default: return AREA_CORE;
    }
}

// ---- Argument vector ----

enum { ARGS_MAX = 8 };

struct ArgVector {            // evaluated arguments, released however the call ends
    Value v[ARGS_MAX];
    int n = 0;
    ArgVector() { memset(v, 0, sizeof v); }
    ~ArgVector() {
        for (int i = 0; i < n; i++) vfree(&v[i]);
    }
    ArgVector(const ArgVector &) = delete;
    ArgVector &operator=(const ArgVector &) = delete;
};

struct AreaScope {            // the error area of the call, restored on any exit
    int saved;
    explicit AreaScope(int area) : saved(err_area) { err_area = area; }
    ~AreaScope() { err_area = saved; }
    AreaScope(const AreaScope &) = delete;
    AreaScope &operator=(const AreaScope &) = delete;
};

// RADIO, DROPDOWN (first argument) and ADDITEM (second) accept an array name:
// its non-empty elements are joined with sep. Returns false when the node
// does not name an array, so that it is evaluated as usual.
static bool join_array_arg(Value *out, Node *arg, char sep, const char *name) {
    if (arg->kind != N_NAME && arg->kind != N_FIELD) return false;
    ArrayBlock *a = orv_array_arg(arg);
    if (!a) return false;
    if (a->ndims != 1) orv_fail("%s needs a one-dimensional array", name);
    std::string joined;
    bool first = true;
    for (int i = 0; i < a->count; i++) {
        const Value *e = &a->items[i];
        char num[NUM_BUF];
        const char *text = nullptr;
        if (e->kind == V_NUM) {
            num_core(e->num, num);
            text = num;
        } else if (e->kind == V_STR && e->str && e->str[0]) {
            text = e->str;
        }
        if (!text) continue;
        if (!first) joined += sep;
        joined += text;
        first = false;
    }
    vstr(out, joined.c_str());
    return true;
}

static void eval_args(ArgVector *av, int idx, Node *args, const char *name) {
    int pos = 0;
    for (Node *a = args; a; a = a->next, pos++) {
        if (av->n == ARGS_MAX) orv_fail("Too many arguments for function %s", name);
        Value *slot = &av->v[av->n];
        bool joined = false;
        if ((idx == BI_RADIO || idx == BI_DROPDOWN) && pos == 0) {
            joined = join_array_arg(slot, a, '|', name);
        } else if (idx == BI_ADDITEM && pos == 1) {
            joined = join_array_arg(slot, a, '\n', name);
            if (joined) orv_listadd_array = 1;
        }
        if (!joined) eval(slot, a);
        av->n++;
    }
    if (av->n < btab[idx].lo || av->n > btab[idx].hi)
        orv_fail("Wrong number of arguments for function %s", name);
}

// ---- Built-ins that take their argument nodes ----

[[noreturn]] static void gpio_fail() {
    if (win_is_windows()) orv_fail("I2C and sensors are not available on Windows (Linux and AROS only)");
    orv_fail("I2C and sensors are not available in this build");
}

// I2CSENDN and I2CRECVN (address, array, count): their arguments are checked
// before the GPIO refusal, so a wrong call reads the same on every platform.
[[noreturn]] static void gpio_bytes(Node *args, int idx, const char *name) {
    orv_argcount(args, idx, name);
    int addr = orv_num_arg(args, name, "the address");
    int count = orv_num_arg(args->next->next, name, "the number of bytes");
    if (count < 1 || count > 255) orv_fail("%s: the number of bytes must be 1-255", name);
    if (addr < 0 || addr > 255) orv_fail("%s: address must be 0-255 (&H00-&HFF)", name);
    gpio_fail();
}

static void list_of_texts(Value *res, Node *args, const char *name, int (*source)(char ***)) {
    ArrayBlock *target = out_array(args, name);
    char **texts = nullptr;
    int n = source(&texts);
    fill_array(target, texts, n);
    free(texts);
    res->num = n;
}

// Returns true when idx is one of the built-ins that handle their own arguments.
static bool node_builtin(Value *res, int idx, Node *args, const char *name) {
    switch (idx) {
    case BI_SPLIT: case BI_JOIN_S: case BI_CSVREAD: case BI_CSVLINE_S: case BI_SORT:
        lists_builtin(res, idx, args, name);   // counts for itself
        return true;
    case BI_CALLFUNC: case BI_CALLFUNC_S:
        orv_argcount(args, idx, name);
        bi_callfunc(res, idx, args, name);
        return true;
    case BI_FILES:
        orv_argcount(args, idx, name);
        bi_files(res, args, name);
        return true;
    case BI_FILEREADN: case BI_FILEWRITEN:
        orv_argcount(args, idx, name);
        files_bytes_builtin(res, idx, args, name);
        return true;
    case BI_STRBYTES:
        orv_argcount(args, idx, name);
        bi_strbytes(res, args, name);
        return true;
    case BI_BYTES_S:
        orv_argcount(args, idx, name);
        bi_bytes_s(res, args, name);
        return true;
    case BI_PRINTSTYLE:
        orv_argcount(args, idx, name);
        bi_printstyle(res, args, name);
        return true;
    case BI_APPEND: case BI_INSERT: case BI_REMOVE: case BI_FIND: {
        int n = count_args(args);
        if (n < btab[idx].lo || n > btab[idx].hi) orv_fail("Wrong number of arguments for %s", name);
        list_builtin(res, idx, args, name);
        return true;
    }
    case BI_PRINTERS:
        orv_argcount(args, idx, name);
        list_of_texts(res, args, name, lp_list);
        return true;
    case BI_DROPPED:
        orv_argcount(args, idx, name);
        list_of_texts(res, args, name, orv_gui_dropped);
        return true;
    case BI_HITANY:
        orv_argcount(args, idx, name);
        orv_sprite_hit_any(res, args, name);
        return true;
    case BI_FINDPATH:
        orv_argcount(args, idx, name);
        orv_find_path(res, args, name);
        return true;
    case BI_DRAWPOLY:
        orv_argcount(args, idx, name);
        orv_draw_poly(res, args, name);
        return true;
    case BI_I2CSENDN: case BI_I2CRECVN:
        gpio_bytes(args, idx, name);
    case BI_NETSENDN: case BI_NETRECVN: case BI_UDPSENDN:
        orv_argcount(args, idx, name);
        net_bytes(res, idx, args, name);
        return true;
    case BI_SERIALSENDN: case BI_SERIALRECVN:
        orv_argcount(args, idx, name);
        serial_bytes(res, idx, args, name);
        return true;
    default:
        break;
    }
    if (idx >= BI_DBOPEN && idx <= BI_DBEXPORT) {
        orv_argcount(args, idx, name);
        orv_db_builtin(res, idx, args, name);
        return true;
    }
    return false;
}

// ---- Dispatch ----

void call_builtin_in(Value *out, int idx, Node *args) {
    *out = vnum(0);
    if (idx < 0 || idx >= BI_COUNT) orv_fail("Internal error: built-in index %d is not in the table", idx);
    const char *name = btab[idx].name;
    // 1. Array queries on the unevaluated array name.
    if (idx == BI_UBOUND || idx == BI_LBOUND || idx == BI_SIZE) {
        arr_query_builtin(out, idx, args, name);
        return;
    }
    // 2-3. Built-ins that read or fill whole arrays, or take an open count.
    if (node_builtin(out, idx, args, name)) return;
    // 4. Every other built-in: evaluated arguments, counted.
    int mod = builtin_mod(idx);
    if (mod == MOD_GUI || mod == MOD_GAME) orv_listadd_array = 0;
    ArgVector av;
    eval_args(&av, idx, args, name);
    // 5. By owner; the result holds number 0 until the owner writes it.
    switch (mod) {
    case MOD_SERIAL: orv_serial_builtin(out, idx, av.v, av.n, name); return;
    case MOD_NET: orv_net_builtin(out, idx, av.v, av.n, name); return;
    case MOD_SOUND: orv_snd_builtin(out, idx, av.v, av.n, name); return;
    case MOD_GPIO: gpio_fail();
    case MOD_GUI: case MOD_GAME: orv_gui_builtin(out, idx, av.v, av.n, name); return;
    default: break;
    }
    if (core_math(out, idx, av.v, av.n, name) || core_text(out, idx, av.v, av.n, name) ||
        core_sys(out, idx, av.v, av.n, name) || core_files(out, idx, av.v, av.n, name))
        return;
    orv_fail("Internal error: the core built-in %s has no implementation", name);
    // 6. The holder releases the evaluated arguments.
}

void call_builtin(Value *out, int idx, Node *args) {
    AreaScope area(idx >= 0 && idx < BI_COUNT ? builtin_area(idx) : AREA_CORE);
    // A result written before an error is released here, so a failing built-in leaks nothing.
    struct ResultGuard {
        Value *v;
        bool done = false;
        ~ResultGuard() {
            if (!done) vfree(v);
        }
    } guard{out};
    call_builtin_in(out, idx, args);
    guard.done = true;
}
