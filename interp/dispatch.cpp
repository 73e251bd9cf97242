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
#include "locate.h"
#include "os_name.h"
#include <cmath>
#include <cstdint>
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
    Value v[ARGS_MAX];         // only the first n are set (see zero_rest)
    bool lent[ARGS_MAX] = {};  // the text belongs to a variable or a literal, not to the vector
    int n = 0;
    ArgVector() = default;
    ~ArgVector() {
        for (int i = 0; i < n; i++)
            if (!lent[i]) vfree(&v[i]);
    }
    // The core built-ins read only their n arguments; a module may look at a
    // slot past them and finds number 0 there.
    void zero_rest() { memset(v + n, 0, sizeof(Value) * (size_t)(ARGS_MAX - n)); }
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

// Lending texts to the core built-ins. A core built-in only reads its
// arguments and runs no program code (an ONSTOP handler that a wait may run
// ends the program), so a text literal or a plain string variable can be
// handed over as it is instead of as a copy - provided nothing evaluated after
// it, up to the call, can run program code or assign: then the text stays as
// it was read. text_calm is that test: literals, plain variables, operators
// on them, and the core built-ins below that only compute, called with calm
// arguments.

// Node.slot of a built-in call (N_CALL naming a built-in) that is known calm.
// The slot of those nodes is this unit's: nothing else caches in them.
enum { SLOT_CALM = 0x434C4D31 };

static inline bool pure_builtin(int idx) {
    switch (idx) {
    case BI_LEN: case BI_ASC: case BI_CHR_S: case BI_INSTR: case BI_MID_S: case BI_LEFT_S:
    case BI_RIGHT_S: case BI_LTRIM_S: case BI_RTRIM_S: case BI_TRIM_S: case BI_LCASE_S:
    case BI_UCASE_S: case BI_STR_S: case BI_VAL: case BI_ISNUM: case BI_STRING_S: case BI_SPACE_S:
    case BI_ABS: case BI_INT: case BI_SGN: case BI_SQR: case BI_MAX: case BI_MIN: case BI_MOD:
        return true;
    default:
        return false;
    }
}

bool builtin_pure(int idx) { return pure_builtin(idx); }

bool text_calm(const Node *n) {
    // The last operand of each node is followed in the loop, not by a call:
    // this runs before every text built-in and every append.
    for (;;) {
        switch (n->kind) {
        case N_NUM: case N_STR: return true;
        case N_NAME: return n->ref_kind == RK_VAR;
        case N_NEG: case N_NOT: n = n->a; break;
        case N_BIN: case N_AND: case N_OR:
            if (!text_calm(n->a)) return false;
            n = n->b;
            break;
        case N_CALL: {
            if (n->ref_kind == RK_VAR) {   // an element: its indices are evaluated, then it is read
                for (const Node *a = n->a; a; a = a->next)
                    if (!text_calm(a)) return false;
                return true;
            }
            if (n->ref_kind != RK_BUILTIN || !pure_builtin(n->op)) return false;
            if (n->slot == SLOT_CALM) return true;
            for (const Node *a = n->a; a; a = a->next)
                if (!text_calm(a)) return false;
            // Remembered: a calm call stays calm (names, once decided, keep
            // their class). Not the opposite: an argument name not decided
            // yet makes a call look restless only until its first run.
            if (!n->slot) const_cast<Node *>(n)->slot = SLOT_CALM;
            return true;
        }
        default: return false;
        }
    }
}

// Evaluates a text literal or a plain variable as eval does, with the same
// errors, except that a text is shared, not copied (*lent). Returns false,
// with nothing done, for any other node.
static bool eval_lent(Value *slot, Node *a, bool *lent) {
    if (a->kind == N_STR) {
        *slot = vnum(0);
        slot->kind = V_STR;
        slot->str = a->text && a->text[0] ? const_cast<char *>(a->text) : nullptr;
        *lent = true;
        return true;
    }
    if (a->kind != N_NAME || name_class(a) != RK_VAR) return false;   // as eval decides it
    VarEntry *e = var_node_cached(a);
    if (!e) e = var_node_read(a);
    if (e->is_array) orv_fail("%s is an array - give an index", a->text);
    const Value *v = var_value(e);
    if (v->kind == V_STR) {
        *slot = *v;
        *lent = true;
    } else {
        value_copy(slot, v);
    }
    return true;
}

static void eval_args(ArgVector *av, int idx, int mod, Node *args, const char *name) {
    // Arguments from lend_from on may be lent: every one after them is calm.
    // (The first argument's calmness matters to none: nothing comes before it.)
    int lend_from = ARGS_MAX;
    if (mod == MOD_CORE) {
        int pos = 0;
        lend_from = 0;
        for (Node *a = args; a; a = a->next, pos++)
            if (pos > 0 && !text_calm(a)) lend_from = pos;
    }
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
        if (!joined) {
            double x;
            if (eval_leaf_num(a, &x)) *slot = vnum(x);   // a literal or a numeric variable, without a call
            else if (!(pos >= lend_from && eval_lent(slot, a, &av->lent[av->n]))) eval(slot, a);
        }
        av->n++;
    }
    if (av->n < btab[idx].lo || av->n > btab[idx].hi)
        orv_fail("Wrong number of arguments for function %s", name);
}

// ---- Texts read in place ----
// The text built-ins that programs call in loops (LEN, ASC, CHR$, MID$,
// LEFT$, RIGHT$, INSTR) take their arguments as views: the same evaluation,
// order and errors as above, but a text argument is read where it is, and
// MID$, LEFT$, RIGHT$ and CHR$ inside another such call (ASC(MID$(s$, i, 1)))
// give their piece as a view too, so no text is copied until a result has to
// be a value of its own.

// Moves the view from into to (both views of the same text).
static void view_take(TextView *to, TextView *from) {
    to->own = from->own;
    from->own = vnum(0);
    uintptr_t at = (uintptr_t)from->p, bytes = (uintptr_t)from->bytes;
    if (at >= bytes && at < bytes + sizeof from->bytes) {   // CHR$'s character
        memcpy(to->bytes, from->bytes, sizeof to->bytes);
        to->p = to->bytes + (at - bytes);
    } else {
        to->p = from->p;
    }
    to->len = from->len;
    to->block = from->block;
}

// A value that a numeric argument gave instead of a number, released with
// the holder (set field by field, as TextView is).
struct NotNum {
    Value v;
    NotNum() {
        v.kind = V_NUM;
        v.str = nullptr;
        v.ref = nullptr;
    }
    ~NotNum() { vfree(&v); }
    NotNum(const NotNum &) = delete;
    NotNum &operator=(const NotNum &) = delete;
};

// A numeric argument evaluated as eval_args does: true with the number in *x,
// or false with the value (not a number) in *hold.
static bool num_arg(Node *a, double *x, NotNum *hold) {
    return eval_leaf_num(a, x) || eval_num_or(a, x, &hold->v);
}

// floor(x + 0.5), without the library call for a whole number (the common
// argument), which rounds to itself (as +0 for -0, as floor gives it).
static double rounded(double x) {
    if (x > -4e15 && x < 4e15) {
        long long i = (long long)x;
        if ((double)i == x) return (double)i;
    }
    return std::floor(x + 0.5);
}

// The number of arguments when it is 1 to 3, else 0 (none, or more than 3).
static int arg_count(const Node *a) {
    if (!a) return 0;
    if (!a->next) return 1;
    if (!a->next->next) return 2;
    return a->next->next->next ? 0 : 3;
}

// True when every argument from a on is calm.
static bool calm_from(const Node *a) {
    for (; a; a = a->next)
        if (!text_calm(a)) return false;
    return true;
}

// The kind errors of argument i (from 0), as orv_args_ and orv_argn raise them.
static void need_text(bool is_text, int i, const char *name) {
    if (!is_text) orv_fail("%s: argument %d must be a string", name, i + 1);
}
static double need_num(bool is_num, double x, int i, const char *name) {
    if (!is_num) orv_fail("%s: argument %d must be a number", name, i + 1);
    return x;
}

// view_builtin's other built-ins, the TRIM$ family, kept apart
// so that the loops' MID$ and CHR$ pay nothing for them.
[[gnu::noinline]] static bool view_other(int idx, int n, Node *args, TextView *tv, bool lend) {
    switch (idx) {
    case BI_LTRIM_S: case BI_RTRIM_S: case BI_TRIM_S: {   // the text less its spaces at one end or both
        if (n != 1) return false;
        AreaScope area(AREA_CORE);
        TextView src;
        need_text(text_view(args, &src, lend), 0, btab[idx].name);
        size_t from = 0, to = src.length();
        if (idx != BI_RTRIM_S)
            while (from < to && src.p[from] == ' ') from++;
        if (idx != BI_LTRIM_S)
            while (to > from && src.p[to - 1] == ' ') to--;
        view_take(tv, &src);
        tv->p += from;
        tv->len = to - from;
        return true;
    }
    default:
        return false;
    }
}

// MID$, LEFT$, RIGHT$, CHR$, STR$, LTRIM$, RTRIM$ or TRIM$ of the argument
// chain args, as a view in tv.
// Returns false, having evaluated nothing, for another index or another
// number of arguments. The error area is the built-in's, as call_builtin sets it.
static bool view_builtin(int idx, Node *args, TextView *tv, bool lend) {
    int n = arg_count(args);
    switch (idx) {
    case BI_CHR_S: {
        if (n != 1) return false;
        AreaScope area(AREA_CORE);
        double c;
        NotNum hold;
        bool is_num = num_arg(args, &c, &hold);
        tv->len = (size_t)text_chr(need_num(is_num, c, 0, "CHR$"), tv->bytes);
        tv->bytes[tv->len] = 0;
        tv->p = tv->bytes;
        return true;
    }
    case BI_STR_S: {
        if (n != 1) return false;
        AreaScope area(AREA_CORE);
        double x;
        NotNum hold;
        bool is_num = num_arg(args, &x, &hold);
        num_core(need_num(is_num, x, 0, "STR$"), tv->bytes);
        tv->len = strlen(tv->bytes);
        tv->p = tv->bytes;
        return true;
    }
    case BI_MID_S: case BI_LEFT_S: case BI_RIGHT_S: {
        if (n < 2 || n > (idx == BI_MID_S ? 3 : 2)) return false;
        AreaScope area(AREA_CORE);
        const char *name = btab[idx].name;
        TextView src;
        bool is_text = text_view(args, &src, lend && calm_from(args->next));
        double x1 = 0, x2 = 0;
        NotNum h1, h2;
        bool n1 = num_arg(args->next, &x1, &h1);
        bool n2 = n < 3 || num_arg(args->next->next, &x2, &h2);
        // The checks in the order of the built-in (core_text.cpp).
        need_text(is_text, 0, name);
        // A piece from the front of a whole text needs no length: the walk
        // stops at the terminator (ASC(MID$(s$, i, 1)) measures no s$).
        bool whole = src.len == TV_UNMEASURED;
        size_t from = 0, bytes = 0;
        if (idx == BI_MID_S) {
            double start = rounded(need_num(n1, x1, 1, name));
            if (n > 2 && whole) {
                text_mid_z(src.p, start, rounded(need_num(n2, x2, 2, name)), &from, &bytes);
            } else {
                double count = n > 2 ? rounded(need_num(n2, x2, 2, name)) : (double)src.length();
                text_mid(src.p, src.length(), start, count, &from, &bytes);
            }
        } else {
            int k = orv_to_int(need_num(n1, x1, 1, name));
            if (idx == BI_LEFT_S) {
                bytes = whole ? (k > 0 ? u8_advance_z(src.p, k) : 0) : text_left(src.p, src.len, k);
            } else {
                from = text_right(src.p, src.length(), k);
                bytes = src.len - from;
            }
        }
        view_take(tv, &src);
        tv->p += from;
        tv->len = bytes;
        return true;
    }
    default:
        return view_other(idx, n, args, tv, lend);
    }
}

bool text_view(Node *n, TextView *tv, bool lend) {
    stack_guard();
    if (n->kind == N_STR) {
        tv->p = n->text ? n->text : "";
        tv->len = TV_UNMEASURED;
        return true;
    }
    if (n->kind == N_NAME && lend && name_class(n) == RK_VAR) {   // as eval reads it
        VarEntry *e = var_node_cached(n);
        if (!e) e = var_node_read(n);
        if (e->is_array) orv_fail("%s is an array - give an index", n->text);
        const Value *v = var_value(e);
        if (v->kind != V_STR) {
            value_copy(&tv->own, v);
            return false;
        }
        tv->p = vtext(v);
        tv->len = TV_UNMEASURED;
        tv->block = v->str != nullptr;
        return true;
    }
    if (n->kind == N_CALL && name_class(n) == RK_BUILTIN && view_builtin(n->op, n->a, tv, lend)) return true;
    if (lend && (n->kind == N_CALL || n->kind == N_FIELD)) {
        // An element or a field that the caches find without any effect:
        // where the general way finds it, without its copy.
        const Value *v = n->kind == N_CALL ? elem_quick(n) : field_quick(n);
        if (v && v->kind == V_STR) {
            tv->p = vtext(v);
            tv->len = TV_UNMEASURED;
            tv->block = v->str != nullptr;
            return true;
        }
    }
    eval(&tv->own, n);
    if (tv->own.kind != V_STR) return false;
    tv->p = vtext(&tv->own);
    tv->len = TV_UNMEASURED;
    return true;
}

double text_compare_views(Node *n) {
    TextView a, b;
    bool ta = text_view(n->a, &a, text_calm(n->b));
    bool tb = text_view(n->b, &b, true);
    if (!ta || !tb) {   // not for these shapes, but as bin_values would say it
        int ka = ta ? V_STR : a.own.kind, kb = tb ? V_STR : b.own.kind;
        if (ka == V_REC || ka == V_ARR || kb == V_REC || kb == V_ARR)
            orv_fail("A whole structure cannot be used in an expression - use its fields, e.g. a.x");
        if (ka != kb) orv_fail("Cannot compare a number with a string");
        return compare_op(n->op, a.own.num < b.own.num ? -1 : (a.own.num > b.own.num ? 1 : 0));
    }
    size_t la = a.length(), lb = b.length();
    return compare_op(n->op, text_order(a.p, la, b.p, lb));
}

// The view as the result of a call: the temporary it covers is taken over
// as it is, anything else is copied.
static void view_result(Value *out, TextView *tv) {
    Value *own = &tv->own;
    size_t len = tv->length();
    if (own->kind == V_STR && own->str && tv->p == own->str && tv->p[len] == 0) {
        *out = *own;
        *own = vnum(0);
        return;
    }
    vstr_bytes(out, tv->p, len);
}

// The text built-ins on views, and EOF; false, having evaluated nothing, for
// any other call (which then takes the general way below).
static bool lean_builtin(Value *out, int idx, Node *args) {
    switch (idx) {
    case BI_EOF: {   // the test of every reading loop: its one number, as eval_args and orv_argn take it
        if (arg_count(args) != 1) return false;
        double x;
        TempValue v;
        if (!eval_num_or(args, &x, &v.v)) orv_fail("%s: argument %d must be a number", "EOF", 1);
        out->num = chan_more_data(chan_get(x)) ? 0 : 1;
        return true;
    }
    case BI_LEN: case BI_ASC: {
        if (arg_count(args) != 1) return false;
        TextView v;
        need_text(text_view(args, &v, true), 0, btab[idx].name);
        if (idx == BI_LEN) {
            bool whole = v.len == TV_UNMEASURED;   // a literal or a block's start
            size_t len = v.length();
            out->num = (double)(whole ? text_chars(v.p, len) : u8_count(v.p, len));
            return true;
        }
        if (v.len == 0 || !v.p[0]) orv_fail("ASC needs a non-empty string");   // a measured piece, or a whole text
        uint32_t cp = 0;
        u8_dec(v.p, &cp);   // the view ends after whole characters: the first one is inside it
        out->num = cp;
        return true;
    }
    case BI_VAL: {   // a piece (VAL(LEFT$(...))) is read where it is, not made a text first
        if (arg_count(args) != 1) return false;
        TextView v;
        need_text(text_view(args, &v, true), 0, "VAL");
        size_t len = v.length();
        if (v.p[len] == 0) {   // a whole text, or a piece at its end
            out->num = text_val(v.p);
            return true;
        }
        char small[128];
        std::string big;
        const char *s = small;
        if (len < sizeof small) {
            memcpy(small, v.p, len);
            small[len] = 0;
        } else {
            big.assign(v.p, len);
            s = big.c_str();
        }
        out->num = text_val(s);
        return true;
    }
    case BI_INSTR: {
        int n = arg_count(args);
        if (n < 2) return false;
        double start = 1, x = 0;
        NotNum hold;
        bool is_num = true;
        Node *a = args;
        if (n == 3) {
            is_num = num_arg(a, &x, &hold);
            a = a->next;
        }
        TextView s, f;
        bool s_text = text_view(a, &s, calm_from(a->next));
        bool f_text = text_view(a->next, &f, true);
        if (n == 3) start = rounded(need_num(is_num, x, 0, "INSTR"));
        need_text(s_text, n - 2, "INSTR");
        need_text(f_text, n - 1, "INSTR");
        bool block = s.len == TV_UNMEASURED;   // a whole text: a literal or a block's start
        out->num = text_instr(start, s.p, s.length(), f.p, f.length(), block);
        return true;
    }
    case BI_UCASE_S: case BI_LCASE_S: {
        if (arg_count(args) != 1) return false;
        TextView v;
        need_text(text_view(args, &v, true), 0, btab[idx].name);
        text_case(out, v.p, v.length(), idx == BI_UCASE_S);
        return true;
    }
    case BI_CHR_S: case BI_MID_S: case BI_LEFT_S: case BI_RIGHT_S: case BI_STR_S: case BI_LTRIM_S: case BI_RTRIM_S:
    case BI_TRIM_S: {
        TextView v;
        if (!view_builtin(idx, args, &v, true)) return false;
        view_result(out, &v);
        return true;
    }
    default:
        return false;
    }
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

using CoreUnit = bool (*)(Value *res, int idx, Value *args, int n, const char *name);
enum { CORE_UNITS = 4 };
static const CoreUnit core_units[CORE_UNITS] = {core_math, core_text, core_sys, core_files};
static unsigned char core_owner[BI_COUNT];   // 1 + the unit that computes an index; 0 not known yet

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
    eval_args(&av, idx, mod, args, name);
    // 5. By owner; the result holds number 0 until the owner writes it.
    if (mod != MOD_CORE) av.zero_rest();
    switch (mod) {
    case MOD_SERIAL: orv_serial_builtin(out, idx, av.v, av.n, name); return;
    case MOD_NET: orv_net_builtin(out, idx, av.v, av.n, name); return;
    case MOD_SOUND: orv_snd_builtin(out, idx, av.v, av.n, name); return;
    case MOD_GPIO: gpio_fail();
    case MOD_GUI: case MOD_GAME: orv_gui_builtin(out, idx, av.v, av.n, name); return;
    default: break;
    }
    // The core units in turn; the one that took an index is asked first the
    // next time (each unit answers false, doing nothing, for an index that is
    // not its own, so this only saves the asking).
    int known = core_owner[idx];
    if (known && core_units[known - 1](out, idx, av.v, av.n, name)) return;
    for (int u = 0; u < CORE_UNITS; u++) {
        if (u + 1 == known) continue;
        if (core_units[u](out, idx, av.v, av.n, name)) {
            core_owner[idx] = (unsigned char)(u + 1);
            return;
        }
    }
    orv_fail("Internal error: the core built-in %s has no implementation", name);
    // 6. The holder releases the evaluated arguments.
}

void call_builtin(Value *out, int idx, Node *args) {
    // The area of each index, worked out once (0: not yet).
    static unsigned char areas[BI_COUNT];
    int a = AREA_CORE;
    if (idx >= 0 && idx < BI_COUNT) {
        if (!areas[idx]) areas[idx] = (unsigned char)builtin_area(idx);
        a = areas[idx];
    }
    AreaScope area(a);
    // A result written before an error is released here, so a failing built-in leaks nothing.
    struct ResultGuard {
        Value *v;
        bool done = false;
        ~ResultGuard() {
            if (!done) vfree(v);
        }
    } guard{out};
    *out = vnum(0);
    if ((a == AREA_CORE || idx == BI_EOF) && lean_builtin(out, idx, args)) {
        guard.done = true;
        return;
    }
    call_builtin_in(out, idx, args);
    guard.done = true;
}
