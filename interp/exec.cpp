// interp/exec.cpp - the statement executor.
// Runs statement chains one statement at a time. Blocks report how they
// ended with a completion code (EXIT DO, EXIT FOR, leave the SUB/FUNCTION)
// that loops and procedure calls consume; errors are OrvError exceptions that
// TRY catches and STOP is OrvStop. Also here: assignment, the DATA reader,
// early dimensioning, ONSTOP and the stop request, waiting and the clock.
// Not here: procedure calls, LOCAL, SHARED (calls.cpp), DIM and REDIM
// (arrays.cpp), console statements (console.cpp).
// Divisions: state, assignment, statements, blocks and TRY, early DIM, stop
// and waiting.
#include "builtins.h"
#include "console.h"
#include "driver.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "fastnum.h"
#include "files.h"
#include "locate.h"
#include "win_sys.h"
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

// ---- state ---------------------------------------------------------------------

char last_err[1024];
int last_err_line = 0;
int last_err_code = 0;
Proc *onstop_proc = nullptr;
size_t data_pos = 0;
void (*dbg_hook_fn)(Node *stmt) = nullptr;

// TRY statements running now, and how many of them an event loop suspended.
static int try_level = 0;
static int try_floor = 0;

void try_suspend(int *save) {
    *save = try_floor;
    try_floor = try_level;
}

void try_resume(const int *save) { try_floor = *save; }

int orv_try_active() { return try_level > try_floor; }

void exec_unavailable(const char *what, int area) {
    err_area = area;
    orv_fail("%s is not available yet - it comes with a later version of orvelin", what);
}

// ---- assignment ----------------------------------------------------------------

static const char *type_name_of(const Value *v) {
    const RecordBlock *r = (const RecordBlock *)v->ref;
    return r && r->type ? r->type->name : "?";
}

// The byte offset of character k (from 0) of the len bytes of the text
// block s: a byte a character through its known ASCII start.
static size_t char_offset(const char *s, size_t len, long long k) {
    if (k <= 0) return 0;
    size_t known = k < 32 ? 0 : u8_ascii_known(s, (size_t)k);
    if ((unsigned long long)k <= known) return (size_t)k;
    return known + u8_advance(s + known, len - known, k - (long long)known);
}

// s$(from:to) = text: keeps the head before from and the tail after to.
static void assign_substr(Node *t, const Value *v) {
    if (v->kind == V_REC) orv_fail("A structure cannot be assigned to a string variable");
    if (v->kind != V_STR) orv_fail("Substrings apply only to strings");
    LocBuf lb;
    Value *dst = loc_node(t->a, &lb, false);
    if (dst->kind != V_STR) orv_fail("Substrings apply only to strings");
    long long from = round_ll(orv_eval_num(t->b));
    long long to = round_ll(orv_eval_num(t->c));
    dst = loc_resolve(&lb);   // from and to may have called a procedure that changed the container
    if (dst->kind != V_STR) orv_fail("Substrings apply only to strings");
    const char *s = vtext(dst);
    size_t len = dst->str ? text_block_len(s) : 0;
    long long n = (long long)text_chars(s, len);
    long long head = from < 1 ? 0 : (from < n + 1 ? from : n + 1) - 1;
    long long to_n = to < n ? to : n;
    long long tail_from = from < 1 ? (to_n > 0 ? to_n : 0) : (head > to_n ? head : to_n);
    size_t hb = char_offset(s, len, head), tb = char_offset(s, len, tail_from);
    const char *nt = vtext(v);
    size_t m = orv_strlen(nt);
    if (m == tb - hb) {
        // As many bytes as it replaces: the text changes in place. What is
        // known of the block stays true unless a byte that was ASCII may not be.
        if (m == 0) return;
        bool ascii = true;
        for (size_t i = 0; i < m; i++) ascii = ascii && (unsigned char)nt[i] < 0x80;
        if (!ascii) text_block_gone(dst->str);
        memmove(dst->str + hb, nt, m);
        return;
    }
    char *r = (char *)orv_xmalloc(hb + m + (len - tb) + 1);
    memcpy(r, s, hb);
    memcpy(r + hb, nt, m);
    memcpy(r + hb + m, s + tb, len - tb + 1);
    vfree(dst);
    vstr_take(dst, r);
}

// Step 3 of assignment: the kind checks, then the copy into dst, the location
// that lvalue_ptr found for t.
static void store_checked(Node *t, Value *dst, const Value *v) {
    if (dst->kind == V_REC) {
        const char *name = node_name(t);
        if (v->kind != V_REC) orv_fail("%s is a structure - assign to its fields, e.g. %s.x", name, name);
        if (((RecordBlock *)dst->ref)->type != ((RecordBlock *)v->ref)->type)
            orv_fail("Cannot assign a %s to %s (it is a %s)", type_name_of(v), name, type_name_of(dst));
        store_value(dst, v);
        return;
    }
    if (v->kind == V_REC) {
        if (dst->kind == V_STR) orv_fail("A structure cannot be assigned to a string variable");
        vset(dst, v);   // a numeric variable then holds the record
        return;
    }
    if (dst->kind == V_STR) {
        if (v->kind != V_STR) orv_fail("Number assigned to a string variable");
        vset(dst, v);
        return;
    }
    if (v->kind == V_STR) orv_fail("String assigned to a numeric variable");
    dst->num = v->num;
}

// A name that is a variable is no procedure's name (name_class found none of
// that exact name), so it cannot be the function's own.
static inline bool function_result_target(Node *t) {
    return t->kind == N_NAME && t->ref_kind != RK_VAR && sc->proc && sc->proc->is_function &&
           strcmp(t->text, sc->proc->name) == 0;
}

void assign(Node *t, const Value *v) {
    // 1. The function's own name sets its result.
    if (function_result_target(t)) {
        bool want_text = sc->result_kind == 1;
        if (v->kind == V_REC || v->kind == V_ARR || want_text != (v->kind == V_STR))
            orv_fail("Function %s returns the wrong type (number/string)", sc->proc->name);
        vset(&sc->result, v);
        return;
    }
    // 2. A substring.
    if (t->kind == N_SUBSTR) {
        assign_substr(t, v);
        return;
    }
    // 3. A variable, element or field.
    store_checked(t, lvalue_ptr(t), v);
}

// The text v moved into the located target t (dst): into a string location
// as it is, anything else with store_checked's messages.
static void take_into(Node *t, Value *dst, Value *v) {
    if (dst->kind != V_STR) {
        store_checked(t, dst, v);
        return;
    }
    vfree(dst);
    *dst = *v;
    *v = vnum(0);
}

void assign_take(Node *t, Value *v) {
    if (v->kind != V_STR || function_result_target(t) || t->kind == N_SUBSTR) {
        assign(t, v);
        return;
    }
    take_into(t, lvalue_ptr(t), v);
}

void assign_text_bytes(Node *t, const char *bytes, size_t len) {
    TempValue v;
    if (function_result_target(t) || t->kind == N_SUBSTR) {
        vstr_bytes(&v.v, bytes, len);
        assign(t, &v.v);
        return;
    }
    Value *dst = lvalue_ptr(t);
    if (dst->kind == V_STR && dst->str && len && block_takes_at(dst->str, orv_strlen(dst->str) + 1, len)) {
        text_block_gone(dst->str);   // its text changes in place
        memcpy(dst->str, bytes, len);
        dst->str[len] = 0;
        return;
    }
    vstr_bytes(&v.v, bytes, len);
    take_into(t, dst, &v.v);
}

// ---- statements ----------------------------------------------------------------

static inline void serve_stop() {
    if (orv_stop_requested.load(std::memory_order_relaxed) && orv_onstop_on.load() && !orv_onstop_busy.load())
        run_onstop();
}

// The branch of an IF that its condition picks.
static inline Node *if_branch(Node *s) {
    double x;
    if (fast_num(s->a, &x)) return x != 0 ? s->b : s->c;
    return cond_true(s->a) ? s->b : s->c;
}

[[gnu::noinline]] static int exec_if(Node *s) { return exec_block(if_branch(s)); }

static int run_stmt(Node *s);
static int exec_let(Node *s);
static int exec_return(Node *s);

// What happens before every statement: the stop request, the line and file
// for errors, the debugger's hook.
[[gnu::always_inline]] static inline void stmt_enter(Node *s) {
#ifdef ORV_FUZZ
    stack_check();   // a fuzz run counts its steps here too: loop bodies run without a block
#endif
    serve_stop();
    orv_cur_line = s->line;
    cur_file = s->file;
    if (dbg_hook_fn) dbg_hook_fn(s);
}

// One statement of a chain, with what happens before it: the commonest
// statements are run here directly.
[[gnu::always_inline]] static inline int run_one(Node *s) {
    stmt_enter(s);
    if (s->kind == N_LET) {
        if (fast_let(s)) return DONE_OK;
        return exec_let(s);
    }
    if (s->kind == N_IF) {
        Node *branch = if_branch(s);
        if (!branch) return DONE_OK;   // an IF without ELSE whose condition is false
        if (branch->kind == N_RETURN && !branch->next) {   // IF ... THEN RETURN x needs no block
            stmt_enter(branch);
            return exec_return(branch);
        }
        return exec_block(branch);
    }
    if (s->kind == N_RETURN) return exec_return(s);
    return run_stmt(s);
}

// The statements of a chain one after another: exec_block without its stack
// guard, also inlined into the loops so that a loop body needs no call.
[[gnu::always_inline]] static inline int run_chain(Node *first) {
    for (Node *s = first; s; s = s->next) {
        int rc = run_one(s);
        if (rc) return rc;
    }
    return DONE_OK;
}

// A CASE value that is a number found without effects (a literal, a cached
// variable, a compiled expression): compared with a numeric selector as
// compare_values would, without a temporary. False when it must be evaluated.
static inline bool case_quick(const Value *sel, Node *x, double *v) {
    return sel->kind == V_NUM && (eval_leaf_num(x, v) || fast_num(x, v));
}
static inline int num_sign(double a, double b) { return a < b ? -1 : (a > b ? 1 : 0); }

static bool case_matches(const Value *sel, Node *item) {
    double v, w;
    switch (item->kind) {
    case N_CASE_VALUE: {
        if (case_quick(sel, item->a, &v)) return num_sign(sel->num, v) == 0;
        TempValue x;
        eval(&x.v, item->a);
        return compare_values(sel, &x.v) == 0;
    }
    case N_CASE_RANGE: {
        if (case_quick(sel, item->a, &v) && case_quick(sel, item->b, &w))
            return num_sign(sel->num, v) >= 0 && num_sign(sel->num, w) <= 0;
        TempValue lo, hi;
        eval(&lo.v, item->a);
        eval(&hi.v, item->b);
        return compare_values(sel, &lo.v) >= 0 && compare_values(sel, &hi.v) <= 0;
    }
    case N_CASE_IS: {
        if (case_quick(sel, item->a, &v)) return compare_op(item->op, num_sign(sel->num, v));
        TempValue x;
        eval(&x.v, item->a);
        return compare_op(item->op, compare_values(sel, &x.v));
    }
    default: orv_fail("Internal error: unknown CASE item");
    }
}

// A numeric literal, or minus one (a CASE value, an early DIM's bound): its value.
static inline bool case_literal(const Node *x, double *v) {
    if (x->kind == N_NUM) {
        *v = x->num;
        return true;
    }
    if (x->kind == N_NEG && x->a && x->a->kind == N_NUM) {
        *v = -x->a->num;
        return true;
    }
    return false;
}


// The CASE items of a SELECT whose items are all numeric literals, or all
// text literals, in order, each with the body of its clause: built at the
// SELECT's first run and kept in Node.ref (Node.slot SLOT_CASE_TABLE marks
// it; nullptr when an item is anything else).
enum { SLOT_CASE_TABLE = 0x43415345 };
enum { CI_VALUE, CI_RANGE, CI_IS, CI_ELSE };
struct CaseItem {
    double v, w;          // the value, or the range's bounds
    const char *tv, *tw;  // the same in a table of texts
    size_t tv_len, tw_len;
    int kind;             // CI_*
    int op;               // CI_IS: the comparison
    Node *body;           // the clause's statements (nullptr when it has none)
};
struct CaseTable {
    bool text;   // its items are texts
    int n;
    CaseItem items[];
};

// A literal of the kind of the table: a number into *v, or a text into *t
// and its length into *len. False for anything else.
static bool case_item_literal(const Node *x, bool text, double *v, const char **t, size_t *len) {
    if (!text) return case_literal(x, v);
    if (x->kind != N_STR) return false;
    *t = x->text ? x->text : "";
    *len = strlen(*t);
    return true;
}

static CaseTable *case_table_build(const Node *s) {
    int n = 0;
    int texts = -1;   // whether the items are texts, once one is seen
    for (const Node *cl = s->b; cl; cl = cl->next) {
        if (cl->flag == 1) {
            n++;
            continue;
        }
        for (const Node *item = cl->a; item; item = item->next) {
            if (texts < 0) texts = item->a && item->a->kind == N_STR;
            CaseItem ci;   // the literals read only to check them
            bool ok = (item->kind == N_CASE_VALUE || item->kind == N_CASE_IS || item->kind == N_CASE_RANGE) &&
                      case_item_literal(item->a, texts, &ci.v, &ci.tv, &ci.tv_len) &&
                      (item->kind != N_CASE_RANGE ||
                       (item->b && case_item_literal(item->b, texts, &ci.w, &ci.tw, &ci.tw_len)));
            if (!ok) return nullptr;
            n++;
        }
    }
    CaseTable *t = (CaseTable *)tree_alloc(sizeof(CaseTable) + sizeof(CaseItem) * (size_t)n);
    t->text = texts == 1;
    t->n = 0;
    for (const Node *cl = s->b; cl; cl = cl->next) {
        if (cl->flag == 1) {
            t->items[t->n++] = CaseItem{0, 0, nullptr, nullptr, 0, 0, CI_ELSE, 0, cl->b};
            continue;
        }
        for (const Node *item = cl->a; item; item = item->next) {
            CaseItem &ci = t->items[t->n++];
            ci = CaseItem{0, 0, nullptr, nullptr, 0, 0, CI_VALUE, item->op, cl->b};
            case_item_literal(item->a, t->text, &ci.v, &ci.tv, &ci.tv_len);
            if (item->kind == N_CASE_RANGE) {
                ci.kind = CI_RANGE;
                case_item_literal(item->b, t->text, &ci.w, &ci.tw, &ci.tw_len);
            } else if (item->kind == N_CASE_IS) {
                ci.kind = CI_IS;
            }
        }
    }
    return t;
}

static const CaseTable *case_table(Node *s) {
    if (s->slot != SLOT_CASE_TABLE) {
        s->ref = case_table_build(s);
        s->slot = SLOT_CASE_TABLE;
    }
    return (const CaseTable *)s->ref;
}

// Which item of a SELECT's CASE table a numeric selector picks, as
// case_matches finds it, when every item is a literal: its position, or
// CASE_NO_ITEM when no clause matches, CASE_NO_TABLE when the items need
// evaluating.
enum { CASE_NO_ITEM = -1, CASE_NO_TABLE = -2 };
static int case_item(Node *s, double sel) {
    const CaseTable *t = case_table(s);
    if (!t || t->text) return CASE_NO_TABLE;
    for (int k = 0; k < t->n; k++) {
        const CaseItem *ci = &t->items[k];
        bool hit;
        switch (ci->kind) {
        case CI_VALUE: hit = sel == ci->v; break;
        case CI_RANGE: hit = sel >= ci->v && sel <= ci->w; break;
        case CI_IS: hit = compare_op(ci->op, num_sign(sel, ci->v)); break;
        default: hit = true; break;
        }
        if (hit) return k;
    }
    return CASE_NO_ITEM;
}

// The order of a text selector (a whole terminated text when its length is
// TV_UNMEASURED) and an item's text, as compare_values orders two texts.
static inline int case_text_order(const TextPiece *sel, const char *t, size_t t_len) {
    if (sel->len == TV_UNMEASURED) return orv_strcmp(sel->p, t);
    return text_order(sel->p, sel->len, t, t_len);
}

// Whether a text selector equals an item's text: most items differ from it
// in their first byte or their length, which is looked at before the rest.
static inline bool case_text_equal(const TextPiece *sel, const char *t, size_t t_len) {
    if (sel->len == TV_UNMEASURED) return sel->p[0] == t[0] && orv_strcmp(sel->p, t) == 0;
    return sel->len == t_len && memcmp(sel->p, t, t_len) == 0;
}

// The same for a text selector and a table of texts.
static int case_text_item(const CaseTable *t, const TextPiece *sel) {
    for (int k = 0; k < t->n; k++) {
        const CaseItem *ci = &t->items[k];
        if (ci->kind == CI_VALUE) {   // the common item, tested before the others' switch
            if (case_text_equal(sel, ci->tv, ci->tv_len)) return k;
            continue;
        }
        bool hit;
        switch (ci->kind) {
        case CI_RANGE:
            hit = case_text_order(sel, ci->tv, ci->tv_len) >= 0 && case_text_order(sel, ci->tw, ci->tw_len) <= 0;
            break;
        case CI_IS: hit = compare_op(ci->op, case_text_order(sel, ci->tv, ci->tv_len)); break;
        default: hit = true; break;
        }
        if (hit) return k;
    }
    return CASE_NO_ITEM;
}

[[noreturn]] static void select_no_case(const Node *s) {
    orv_cur_line = s->line;
    cur_file = s->file;
    orv_fail("SELECT CASE: no CASE matches (add CASE ELSE)");
}

[[gnu::noinline]] static int exec_select(Node *s) {
    double x;
    TempValue sel;
    const CaseTable *t = case_table(s);
    bool text = t && t->text;
    // A variable alone over numbers: compiled all the same, for the table (over texts it is a piece).
    if (!text && !s->a->fast && s->a->kind == N_NAME) fast_compile_selector(s->a);
    if (text) {   // a text found where it is, without a copy
        TextPiece p;
        char buf[NUM_BUF];
        if (fast_piece(s->a, &p, buf)) {
            int k = case_text_item(t, &p);
            if (k < 0) select_no_case(s);
            return exec_block(t->items[k].body);
        }
        eval(&sel.v, s->a);
    } else if (fast_num(s->a, &x)) {   // the selector is evaluated once: its calls may change variables
        int k = case_item(s, x);
        if (k >= 0) return exec_block(case_table(s)->items[k].body);
        sel.v = vnum(x);
    } else {
        eval(&sel.v, s->a);
    }
    for (Node *cl = s->b; cl; cl = cl->next) {
        bool hit = cl->flag == 1;
        for (Node *item = cl->a; item && !hit; item = item->next) hit = case_matches(&sel.v, item);
        if (hit) return exec_block(cl->b);
    }
    select_no_case(s);
}

// A loop condition, through its compiled form when it has one.
static inline bool loop_cond(Node *c) {
    double x;
    if (fast_num(c, &x)) return x != 0;
    return cond_true(c) != 0;
}

// How deep the IFs of a tight body may nest, and how many passes a loop
// waits at most for its statements to be compiled (a statement in a branch
// that the first thousands of passes did not take is not).
// A nested FOR run inside its loop's steps that has more than
// TIGHT_OWN_PASSES passes to make after its first runs them as its own tight
// loop (its variable, limit and step held in registers), which costs more to
// enter but less per pass.
enum { TIGHT_NEST_MAX = 4, TIGHT_TRIES_MAX = 1 << 20, TIGHT_OWN_PASSES = 8 };

static int do_tight(Node *s);
static bool do_tight_ok(Node *s, bool wait);

[[gnu::noinline]] static int exec_do(Node *s) {
    stack_guard();   // the body runs inline, without exec_block's guard
    for (int64_t passes = 1;; passes++) {
        // Once its statements are compiled, the loop may run tight (looked
        // at before pass 1, 2, 4, ... while it may not): a loop entered
        // again, its statements compiled the first time, runs tight at once.
        if (passes <= TIGHT_TRIES_MAX && (passes & (passes - 1)) == 0 && do_tight_ok(s, passes == 1))
            return do_tight(s);
        serve_stop();
        if (s->flag == 1 && !loop_cond(s->a)) break;
        if (s->flag == 2 && loop_cond(s->a)) break;
        int rc = run_chain(s->b);
        if (rc == DONE_EXIT_DO) break;
        if (rc) return rc;
        if (s->op == 1 && !loop_cond(s->c)) break;
        if (s->op == 2 && loop_cond(s->c)) break;
    }
    return DONE_OK;
}

// Stores a number into the FOR variable.
static inline void for_store(VarEntry *e, const char *name, double x) {
    Value *v = var_value(e);
    if (v->kind == V_REC) orv_fail("%s is a structure - assign to its fields, e.g. %s.x", name, name);
    if (v->kind == V_STR) orv_fail("Number assigned to a string variable");
    v->num = x;
}

// A FOR's start, limit or step as exec_for evaluates it, a literal read at once.
[[gnu::always_inline]] static inline double for_value(Node *n) { return n->kind == N_NUM ? n->num : orv_eval_num(n); }

static inline double for_load(VarEntry *e) {
    Value *v = var_value(e);
    if (v->kind == V_STR) orv_fail("Expected a number, found a string");
    // The body may have put a record into the variable.
    if (v->kind != V_NUM) orv_fail("Expected a number, found a structure (use a field, e.g. a.x)");
    return v->num;
}

// ---- tight FOR loops ----
// A FOR body made only of compiled assignments, APPENDs and SUB calls, EXITs, IFs with compiled
// conditions over such statements, and nested loops (each run as run_one
// runs it, tight or not by its own body) runs its statements straight from
// their compiled forms, without the work before each statement: the line for
// errors is written when the loop is left (from the last statement run),
// the stop request is looked at once per pass, and no compiled assignment
// of the body is to the loop variable (a compiled FUNCTION may assign a
// number to it: it is read back once per pass). A statement whose compiled
// form gives up, or that is not bound in this name context, runs the
// ordinary way (run_one), and the loop variable's kind is looked at after it.

// The compiled form of n when it is bound in this name context, binding it
// first when it binds from the activation's entries (fast_bind_params): a
// loop in a procedure whose statements were compiled in an earlier call
// runs tight from its first pass.
static inline FastRoot *ready_root(const Node *n) {
    if (!fast_ready(n)) return nullptr;
    FastRoot *r = (FastRoot *)n->fast;
    return r->ctx == var_ctx || fast_bind_params(r) ? r : nullptr;
}

// Whether a loop's body can run tight: now, not yet (a statement not yet
// compiled or bound, or one that writes the loop variable), or never (a
// statement of another kind, or one that will never be compiled).
enum { TIGHT_NEVER = -1, TIGHT_NOT_YET = 0, TIGHT_YES = 1 };

// A tight body runs as a list of steps made once from its statements: the
// IFs and SELECTs become jumps, and a DO's conditions steps of their own, so
// that a pass goes from step to step without walking the statements'
// chains. Each step keeps the compiled form it runs, found when the steps
// were last looked over (tight_check): that is when the loop is entered,
// and before a pass that follows one in which something ran the ordinary
// way (which may bind the forms in another name context, or leave one to
// the tree walk for good); until that pass ends, each step is looked at
// before it runs, as it is when entering.
// A nested DO whose conditions and statements are ready when the steps are
// made runs inside them, without a call per entry: T_ENTER (where a stop
// request is served, and where the loop runs the ordinary way while the
// debugger watches), a test at the top (T_TOP_WHILE, T_TOP_UNTIL: `to` is
// the step after the loop) or at the bottom (T_BOT_WHILE, T_BOT_UNTIL: `to`
// is the loop's first step), or T_BACK to the first step (T_AGAIN_WHILE,
// T_AGAIN_UNTIL when that is its top test, which it then makes itself); an
// EXIT DO out of it is T_LEAVE (to the step after the loop). Each way back
// serves a stop request, as the loop's own passes would.
// A nested FOR whose statements are ready runs inside them the same way:
// T_FOR enters it as exec_for does (`next` is its first step, `to` the step
// after it, when it makes no pass), and T_NEXT steps its variable (`to` is
// its first step again, `next` the step after it); an EXIT FOR out of it is
// T_LEAVE. Its variable, limit and step are held by the run, in the TightFor
// of its depth (`slot`), since a loop of a procedure may be entered again by
// a call from inside it.
// A nested loop whose statements were not all ready (some not yet run) is a
// T_LOOP that looks again, now and then, after it ran (`tries`); once they
// are, the steps are made again at the end of the pass (TightProg.regrow),
// so that it runs inside them.
// Some shapes are made in the step, without a call of their compiled form:
// T_ADD_K to T_MOD_K are T_LETs of "v op k" (fast_var_k_kind); T_ADD_N and
// T_SUB_N those of "v + e" and "v - e" (fast_var_node_kind), with one call
// for e; T_ADD_EL and T_SUB_EL those of "v + b(w)" and "v - b(w)"
// (fast_var_elem_kind); T_LET_EL is a T_LET of an element "a(w)" or
// "a(w + k)" (fast_elem_read_kind), and T_STORE_K to T_STORE_N are T_STOREs
// into one (fast_elem_store_kind). `at_plus` and `value_plus` are the k of
// the target and of an element that is the value (0 for "a(w)").
// T_SWAP_EL is a T_LET_EL that begins "t = a(i): a(i) = b(j): b(j) = t"
// (tight_fuse_swap), which it makes whole when it can.
// T_IF_CMP is a T_IF whose condition compares variables, or one with a
// literal (cmp_mask), made in the step; the other condition steps look at
// cmp_mask themselves.
// T_WAIT is a statement step (an assignment, SWAP, SUB call or IF) that no
// pass has run yet: it runs the ordinary way, which compiles it, and its own
// kind (wait_kind) is put back when the steps are next looked over.
enum { T_LET, T_STORE, T_CALL, T_SWAP, T_IF, T_SELECT, T_WHILE, T_UNTIL, T_EXIT, T_LOOP, T_JUMP, T_END,
       T_ENTER, T_TOP_WHILE, T_TOP_UNTIL, T_BOT_WHILE, T_BOT_UNTIL, T_BACK, T_LEAVE, T_FOR, T_NEXT,
       T_ADD_K, T_SUB_K, T_MUL_K, T_DIV_K, T_IDIV_K, T_MOD_K, T_ADD_N, T_SUB_N, T_ADD_EL, T_SUB_EL,
       T_LET_EL, T_STORE_K, T_STORE_V, T_STORE_EL, T_STORE_N, T_SWAP_EL, T_WAIT, T_AGAIN_WHILE, T_AGAIN_UNTIL,
       T_IF_CMP, T_COPY, T_ADD_V, T_SUB_V, T_MUL_V, T_SWAP_V };
enum { TIGHT_FRAME_MAX = 8 };   // the entries of a frame that tight_same_frame compares
struct TightStep {
    int kind;
    Node *s;           // the statement (a DO's, for its conditions)
    Node *rn;          // the node whose compiled form the step runs (s, or a condition), or nullptr
    FastRoot *r;       // that form
    const FNode *top;  // r's top node and destination, held here: one load fewer a step
    Value *dst;
    // The form whose kind the step last found (tight_step_shape), that kind,
    // its cmp_mask, and whether the step assigns a variable.
    const FastRoot *shape_of;
    int shape_kind, shape_mask;
    bool to_var;
    // A T_ADD_V that begins "t = x + y: x = y: y = t" makes all three
    // (tight_fuse_swap, once every step is ready).
    bool shift;
    bool leaf_bounds;  // T_FOR: its start, limit and step are literals or names (tight_for_quick may take it)
    TightStep *next;   // the step that follows (T_IF: when the condition holds)
    TightStep *to;     // T_IF: the step when it does not; the nested DO's steps: see above
    TightStep *after;  // the step after the whole statement, where the ordinary way goes on
    TightStep **cases; // T_SELECT: the first step of each of its CASE table's items
    // In a nested DO's or FOR's steps: the step after the innermost such DO
    // (leave_do) or FOR (leave_for), where an EXIT DO or EXIT FOR out of a
    // statement run the ordinary way or of a nested loop goes on (nullptr is
    // the end of the pass, as everywhere; at_leave_do or at_leave_for < 0
    // when there is no such loop: the EXIT leaves the steps).
    TightStep *leave_do, *leave_for;
    int slot;          // T_FOR, T_NEXT: the depth of the FOR; T_LOOP: the depth of its statement
    int tries;         // T_LOOP of a loop not yet ready: how many times it ran; else -1
    int wait_kind;     // T_WAIT: the step's own kind
    // A condition step whose form is a comparison of a variable (or, with
    // cmp_node, of a compiled node, called) with a literal or a variable
    // (cmp_var): its answers (fast_cmp_mask), else 0.
    int cmp_mask;
    bool cmp_var, cmp_node;
    // A T_TOP_WHILE of "a AND b": 1 tests a, 2 tests b (the next step after
    // 1), each from its own compiled node in the AND's form; 0 the whole.
    int part;
    double at_plus, value_plus;   // T_LET_EL, T_STORE_K ... T_STORE_N: see above
    // While the steps are made: next, to, after, leave_do and leave_for as
    // positions (jumps not yet followed; -1 for none).
    int at_next, at_to, at_after, at_leave_do, at_leave_for;
    int *at_cases;
    const void *seen;   // rn's fast field at the last look over every step (tight_check_all)
};
struct TightProg {
    uint64_t ctx;    // the name context its body was last found able to run tight in
    int n;
    TightStep *steps;
    bool regrow;     // a nested loop run as T_LOOP is now ready to run inside the steps
    int grown;       // how many times the loop's steps were made again
    // The last time every step was found ready (tight_check): the name
    // context, fast_epoch and the loop variable then.
    uint64_t ok_ctx, ok_epoch;
    const Value *ok_loop;
    // When that check was made in an activation of a procedure whose every
    // step's form is bound from the activation's entries alone (its frame:
    // the procedure, where its entries lie, and what each refers to):
    // another activation with the same frame would bind every form to the
    // same places (tight_same_frame). frame_proc is nullptr otherwise.
    const Proc *frame_proc;
    const VarEntry *frame_slots;
    int frame_n;
    const Value *frame_alias[TIGHT_FRAME_MAX];
    const ArrayBlock *frame_array[TIGHT_FRAME_MAX];
};

// A loop node has no compiled form of its own: its fast field holds its
// body's steps, which remember the name context in which the body was last
// found able to run tight, so that a loop entered again and again in one
// context (an inner loop of the main program) does not look through its
// body every time; or it marks a loop that never can.
#define TIGHT_NEVER_MARK ((void *)1)
static TightProg *tight_prog_make(Node *loop);
static inline int tight_known(const Node *s) {
    if (s->fast == TIGHT_NEVER_MARK) return TIGHT_NEVER;
    const TightProg *p = (const TightProg *)s->fast;
    return p && p->ctx == var_ctx ? TIGHT_YES : TIGHT_NOT_YET;
}
static inline bool tight_found(Node *s, int found) {
    if (found == TIGHT_YES) {
        if (!s->fast) s->fast = tight_prog_make(s);
        ((TightProg *)s->fast)->ctx = var_ctx;
    }
    if (found == TIGHT_NEVER) s->fast = TIGHT_NEVER_MARK;
    return found == TIGHT_YES;
}

// A compiled root's part in tight_chain's answer.
static inline int tight_root(const Node *n) {
    if (!fast_open(n)) return TIGHT_NEVER;   // it will not be compiled
    return ready_root(n) ? TIGHT_YES : TIGHT_NOT_YET;
}

// An assignment, SWAP, SUB call or IF condition that no pass has run yet has
// no compiled form. On a loop's later looks (not its first, which waits for
// one pass) it is taken as one that will have one (TIGHT_LATER): its step
// waits (T_WAIT) and runs it the ordinary way until it does, so that a
// branch no pass has taken yet does not keep the loop from running tight.
enum { TIGHT_LATER = 2 };
static inline int tight_root_or_later(const Node *n, bool wait) {
    if (!n->fast && !wait) return TIGHT_LATER;
    return tight_root(n);
}

static int tight_nested(Node *s, int nest, bool wait);

// Whether every statement of the chain can run tight in a loop over *loop.
// With wait (a loop's first look), a nested loop whose statements are not
// yet ready makes it not yet either: once they are (after a pass the
// ordinary way), the loop's steps can hold the nested loop's.
static int tight_chain(Node *first, const Value *loop, int nest, bool wait) {
    if (nest > TIGHT_NEST_MAX) return TIGHT_NEVER;
    for (Node *s = first; s; s = s->next) {
        int t;
        if (s->kind == N_LET) {
            if ((t = tight_root_or_later(s, wait)) == TIGHT_LATER) continue;
            if (t != TIGHT_YES) return t;
            const FastRoot *r = (const FastRoot *)s->fast;
            if (!r->target && r->dst == loop) return TIGHT_NOT_YET;
        } else if (s->kind == N_BUILTIN_STMT) {   // a compiled APPEND
            if ((t = tight_root(s)) != TIGHT_YES) return t;
        } else if (s->kind == N_READ) {   // a compiled READ, not into the loop's variable
            if ((t = tight_root(s)) != TIGHT_YES) return t;
            if (((const FastRoot *)s->fast)->target->va == loop) return TIGHT_NEVER;
        } else if (s->kind == N_CALLSTMT) {   // a compiled SUB call
            if ((t = tight_root_or_later(s, wait)) != TIGHT_YES && t != TIGHT_LATER) return t;
        } else if (s->kind == N_SWAP) {
            if ((t = tight_root_or_later(s, wait)) == TIGHT_LATER) continue;
            if (t != TIGHT_YES) return t;
            if (fast_swap_has_var((const FastRoot *)s->fast, loop)) return TIGHT_NOT_YET;
        } else if (s->kind == N_IF) {
            if ((t = tight_root_or_later(s->a, wait)) != TIGHT_YES && t != TIGHT_LATER) return t;
            if ((t = tight_chain(s->b, loop, nest + 1, wait)) != TIGHT_YES) return t;
            if ((t = tight_chain(s->c, loop, nest + 1, wait)) != TIGHT_YES) return t;
        } else if (s->kind == N_SELECT) {
            if ((t = tight_root(s->a)) != TIGHT_YES) return t;
            // A selector without a CASE found runs again the ordinary way: not one that may change variables.
            if (((const FastRoot *)s->a->fast)->writes) return TIGHT_NEVER;
            if (!case_table(s)) return TIGHT_NOT_YET;
            for (Node *cl = s->b; cl; cl = cl->next)
                if ((t = tight_chain(cl->b, loop, nest + 1, wait)) != TIGHT_YES) return t;
        } else if (s->kind == N_DO || s->kind == N_FOR) {   // a nested loop runs inside the steps, or its own way
            if (wait && tight_nested(s, nest, true) == TIGHT_NOT_YET) return TIGHT_NOT_YET;
        } else if (s->kind != N_EXIT) {
            return TIGHT_NEVER;
        }
    }
    return TIGHT_YES;
}

[[gnu::noinline]] static int run_one_stmt(Node *s) { return run_one(s); }

static int exec_for(Node *s);

// Fuzz builds count their steps per statement (stmt_enter); a tight pass
// counts as one.
static inline void tight_step() {
#ifdef ORV_FUZZ
    stack_check();
#endif
}

static inline void tight_line(const Node *last) {
    if (!last) return;
    orv_cur_line = last->line;
    cur_file = last->file;
}

static int tight_add(std::vector<TightStep> &out, int kind, Node *s, Node *rn) {
    TightStep st{};
    st.kind = kind, st.s = s, st.rn = rn, st.at_leave_do = st.at_leave_for = -1, st.tries = -1;
    out.push_back(st);
    return (int)out.size() - 1;
}

static Value no_loop_var;   // the "loop variable" of a DO: no statement's

static bool leaf_shape(const Node *n) { return n->kind == N_NUM || n->kind == N_NAME; }

// Whether the nested loop s can run inside the steps being made (at depth
// nest), as tight_chain answers. A FOR's start, limit and step are taken as
// exec_for takes them.
static int tight_nested(Node *s, int nest, bool wait) {
    if (nest + 1 > TIGHT_NEST_MAX) return TIGHT_NEVER;
    if (s->kind == N_FOR) return s->d ? tight_chain(s->d, &no_loop_var, nest + 1, wait) : TIGHT_NEVER;
    if (!s->b) return TIGHT_NEVER;
    int t;
    if (s->flag && (t = tight_root(s->a)) != TIGHT_YES) return t;
    if (s->op && (t = tight_root(s->c)) != TIGHT_YES) return t;
    return tight_chain(s->b, &no_loop_var, nest + 1, wait);
}

// The steps being made collect the EXIT DOs and EXIT FORs out of the
// innermost DO and FOR run inside them (nullptr: such an EXIT leaves the
// steps, as it leaves the loop whose steps they are).
struct TightExits {
    std::vector<int> *from_do, *from_for;
};

static void tight_build(std::vector<TightStep> &out, Node *first, TightExits exits, int nest);

// In a nested loop's steps (head up to end), an EXIT of its kind out of a
// statement run the ordinary way or of a nested loop goes on at end, unless
// a loop nested in it is nearer; so do the loop's own EXITs (at).
static void tight_leave_at(std::vector<TightStep> &out, int head, int end, const std::vector<int> &at, bool is_do) {
    for (int k = head; k < end; k++) {   // those of loops nested in it have theirs
        int &leave = is_do ? out[k].at_leave_do : out[k].at_leave_for;
        if (leave < 0) leave = end;
    }
    for (int x : at) out[x].at_to = end;
}

// Whether a DO WHILE's condition c is "a AND b" compiled as two nodes: it
// is then tested by a step for each, as AND looks at b only when a holds.
static bool tight_and_split(const Node *c) {
    const FNode *a, *b;
    return c->kind == N_AND && fast_ready(c) && fast_and_operands(((const FastRoot *)c->fast)->top, &a, &b);
}

// The steps of a nested DO that tight_nested accepted, from T_ENTER (at i).
static void tight_build_do(std::vector<TightStep> &out, Node *s, int i, TightExits outer, int nest) {
    int head = (int)out.size(), top = -1, top_b = -1;
    if (s->flag) {
        top = tight_add(out, s->flag == 1 ? T_TOP_WHILE : T_TOP_UNTIL, s, s->a);
        out[top].at_next = top + 1;
        if (s->flag == 1 && tight_and_split(s->a)) {
            out[top].part = 1;
            top_b = tight_add(out, T_TOP_WHILE, s, s->a);
            out[top_b].part = 2;
            out[top_b].at_next = top_b + 1;
        }
    }
    std::vector<int> exits;
    tight_build(out, s->b, TightExits{&exits, outer.from_for}, nest + 1);
    int bottom = s->op ? tight_add(out, s->op == 1 ? T_BOT_WHILE : T_BOT_UNTIL, s, s->c)
                       : tight_add(out, top < 0 ? T_BACK : s->flag == 1 ? T_AGAIN_WHILE : T_AGAIN_UNTIL, s, nullptr);
    out[bottom].at_to = head;
    int end = (int)out.size();
    out[bottom].at_next = end;
    tight_leave_at(out, head, end, exits, true);
    if (top >= 0) out[top].at_to = end;
    if (top_b >= 0) out[top_b].at_to = end;
    out[i].at_next = head;
}

// The steps of a nested FOR that tight_nested accepted, from T_FOR (at i).
static void tight_build_for(std::vector<TightStep> &out, Node *s, int i, TightExits outer, int nest) {
    int head = (int)out.size();
    std::vector<int> exits;
    tight_build(out, s->d, TightExits{outer.from_do, &exits}, nest + 1);
    int next = tight_add(out, T_NEXT, s, nullptr);
    out[next].at_to = head;
    int end = (int)out.size();
    out[next].at_next = end;
    out[next].slot = out[i].slot = nest + 1;
    tight_leave_at(out, head, end, exits, false);
    out[i].at_next = head;
    out[i].at_to = end;
}

// Appends the steps of a chain of statements that tight_chain accepted.
static void tight_build(std::vector<TightStep> &out, Node *first, TightExits exits, int nest) {
    for (Node *s = first; s; s = s->next) {
        int i;
        switch (s->kind) {
        case N_LET:
        case N_READ:
        case N_BUILTIN_STMT: i = tight_add(out, T_STORE, s, s); break;   // tight_step_ok picks T_LET for a variable
        case N_CALLSTMT: i = tight_add(out, T_CALL, s, s); break;
        case N_SWAP: i = tight_add(out, T_SWAP, s, s); break;
        case N_EXIT: {
            std::vector<int> *to = s->flag == DONE_EXIT_DO ? exits.from_do : s->flag == DONE_EXIT_FOR ? exits.from_for : nullptr;
            i = tight_add(out, to ? T_LEAVE : T_EXIT, s, nullptr);
            if (to) to->push_back(i);
            break;
        }
        case N_DO:
        case N_FOR: {
            int t = tight_nested(s, nest, false);
            if (t == TIGHT_YES) {
                i = tight_add(out, s->kind == N_DO ? T_ENTER : T_FOR, s, nullptr);
                if (s->kind == N_FOR) out[i].leaf_bounds = leaf_shape(s->a) && leaf_shape(s->b) && (!s->c || leaf_shape(s->c));
                if (s->kind == N_DO) tight_build_do(out, s, i, exits, nest);
                else tight_build_for(out, s, i, exits, nest);
            } else {
                i = tight_add(out, T_LOOP, s, nullptr);
                out[i].slot = nest;
                if (t == TIGHT_NOT_YET) out[i].tries = 0;
            }
            break;
        }
        case N_IF: {
            i = tight_add(out, T_IF, s, s->a);
            tight_build(out, s->b, exits, nest);
            int jump = s->c ? tight_add(out, T_JUMP, s, nullptr) : -1;
            out[i].at_to = (int)out.size();
            tight_build(out, s->c, exits, nest);
            if (jump >= 0) out[jump].at_next = (int)out.size();
            break;
        }
        default: {   // N_SELECT, whose CASE table is made (tight_chain)
            i = tight_add(out, T_SELECT, s, s->a);
            std::vector<std::pair<const Node *, int>> starts;   // each clause's statements, and their first step
            std::vector<int> jumps;
            for (Node *cl = s->b; cl; cl = cl->next) {
                starts.push_back({cl->b, (int)out.size()});
                tight_build(out, cl->b, exits, nest);
                jumps.push_back(tight_add(out, T_JUMP, s, nullptr));
            }
            int end = (int)out.size();
            for (int j : jumps) out[j].at_next = end;
            const CaseTable *t = case_table(s);
            int *cases = (int *)tree_alloc(sizeof(int) * (size_t)(t->n ? t->n : 1));
            for (int k = 0; k < t->n; k++) {
                cases[k] = end;   // a clause without statements
                for (const auto &start : starts)
                    if (t->items[k].body && start.first == t->items[k].body) cases[k] = start.second;
            }
            out[i].at_cases = cases;
            break;
        }
        }
        out[i].at_after = (int)out.size();
        if (out[i].kind != T_IF && out[i].kind != T_SELECT && out[i].kind != T_ENTER && out[i].kind != T_FOR)
            out[i].at_next = out[i].at_after;
        if (out[i].kind == T_IF) out[i].at_next = i + 1;
    }
}

// The steps of a loop's body; a DO's conditions come first and last.
static TightProg *tight_prog_make(Node *loop) {
    std::vector<TightStep> out;
    if (loop->kind == N_FOR) {
        tight_build(out, loop->d, TightExits{}, 0);
    } else {
        auto cond = [&](int test, Node *c) {
            if (!test) return;
            int i = tight_add(out, test == 1 ? T_WHILE : T_UNTIL, loop, c);
            out[i].at_next = out[i].at_after = i + 1;
        };
        cond(loop->flag, loop->a);
        tight_build(out, loop->b, TightExits{}, 0);
        cond(loop->op, loop->c);
    }
    tight_add(out, T_END, nullptr, nullptr);
    TightProg *p = (TightProg *)tree_alloc(sizeof(TightProg));
    p->n = (int)out.size();
    p->steps = (TightStep *)tree_alloc(sizeof(TightStep) * out.size());
    // Positions become pointers, each past the jumps it would land on: no pass runs a T_JUMP.
    // The end of the body is nullptr, which tight_run tells from a step by one test.
    auto land = [&](int at) {
        while (out[at].kind == T_JUMP) at = out[at].at_next;
        return out[at].kind == T_END ? nullptr : p->steps + at;
    };
    for (int i = 0; i < p->n; i++) {
        TightStep &st = p->steps[i];
        st = out[i];
        if (st.kind == T_END || st.kind == T_JUMP) continue;
        st.next = land(st.at_next);
        st.after = land(st.at_after);
        bool jumps = st.kind == T_IF || (st.kind >= T_TOP_WHILE && st.kind <= T_NEXT) || st.kind >= T_AGAIN_WHILE;
        if (jumps) st.to = land(st.at_to);
        st.leave_do = st.at_leave_do >= 0 ? land(st.at_leave_do) : nullptr;
        st.leave_for = st.at_leave_for >= 0 ? land(st.at_leave_for) : nullptr;
        if (st.kind == T_SELECT) {
            const CaseTable *t = case_table(st.s);
            st.cases = (TightStep **)tree_alloc(sizeof(TightStep *) * (size_t)(t->n ? t->n : 1));
            for (int k = 0; k < t->n; k++) st.cases[k] = land(st.at_cases[k]);
        }
    }
    return p;
}

// A condition step's comparison made in the step (cond_holds), when its
// form compares a variable or a compiled node with a literal or a variable.
static bool cond_shape(TightStep *st) {
    st->cmp_node = false;
    if ((st->cmp_mask = fast_cmp_mask(st->top, &st->cmp_var))) return true;
    st->cmp_node = (st->cmp_mask = fast_cmp_mask_node(st->top, &st->cmp_var)) != 0;
    return st->cmp_node;
}

// The kind of a step whose statement or condition compiled to r: the
// shapes made in the step (T_ADD_K and the rest) from r's form, which never
// changes, so that a look in another name context (a new call of the
// procedure whose loop it is) only binds. Also whether the step assigns a
// variable (to_var), which must not be the loop's.
[[gnu::noinline]] static void tight_step_shape(TightStep *st, const FastRoot *r) {
    st->cmp_mask = 0;
    st->to_var = false;
    switch (st->kind) {
    case T_LET:
    case T_STORE:
    case T_ADD_K:
    case T_SUB_K:
    case T_MUL_K:
    case T_DIV_K:
    case T_IDIV_K:
    case T_MOD_K:
    case T_ADD_N:
    case T_SUB_N:
    case T_ADD_EL:
    case T_SUB_EL:
    case T_LET_EL:
    case T_SWAP_EL:
    case T_COPY:
    case T_SWAP_V:
    case T_ADD_V:
    case T_SUB_V:
    case T_MUL_V:
    case T_STORE_K:
    case T_STORE_V:
    case T_STORE_EL:
    case T_STORE_N:
        if (st->s->kind != N_LET) return;
        if (r->target) {   // an element or a field is never the variable
            bool target_plus;
            int value = fast_elem_store_kind(r, &target_plus);
            st->at_plus = target_plus ? r->target->ka : 0;
            st->value_plus = value == FAST_STORE_ELK ? r->top->ka : 0;
            switch (value) {
            case FAST_STORE_K: st->kind = T_STORE_K; break;
            case FAST_STORE_V: st->kind = T_STORE_V; break;
            case FAST_STORE_EL:
            case FAST_STORE_ELK: st->kind = T_STORE_EL; break;
            case FAST_STORE_N: st->kind = T_STORE_N; break;
            default: st->kind = T_STORE; break;
            }
            return;
        }
        st->to_var = true;
        if (fast_is_var(r->top)) {   // "v = w"
            st->kind = T_COPY;
            return;
        }
        switch (fast_var_var_kind(r->top)) {   // "v op w"
        case OP_ADD: st->kind = T_ADD_V; return;
        case OP_SUB: st->kind = T_SUB_V; return;
        case OP_MUL: st->kind = T_MUL_V; return;
        default: break;
        }
        switch (fast_var_k_kind(r->top)) {
        case OP_ADD: st->kind = T_ADD_K; break;
        case OP_SUB: st->kind = T_SUB_K; break;
        case OP_MUL: st->kind = T_MUL_K; break;
        case OP_DIV: st->kind = T_DIV_K; break;
        case OP_IDIV: st->kind = T_IDIV_K; break;
        case OP_MOD: st->kind = T_MOD_K; break;
        default:
            switch (fast_var_node_kind(r->top)) {
            case OP_ADD: st->kind = T_ADD_N; break;
            case OP_SUB: st->kind = T_SUB_N; break;
            default:
                bool plus;
                int op = fast_var_elem_kind(r->top, &plus);
                if (op) {
                    st->kind = op == OP_ADD ? T_ADD_EL : T_SUB_EL;
                    st->value_plus = plus ? r->top->kb : 0;
                    break;
                }
                int read = fast_elem_read_kind(r->top);
                st->kind = read ? T_LET_EL : T_LET;
                st->value_plus = read == 2 ? r->top->ka : 0;
                break;
            }
        }
        return;
    case T_IF:
        if (cond_shape(st)) st->kind = T_IF_CMP;
        return;
    case T_WHILE:
    case T_UNTIL:
    case T_TOP_WHILE:
    case T_TOP_UNTIL:
    case T_BOT_WHILE:
    case T_BOT_UNTIL: cond_shape(st); return;
    default: return;
    }
}

// Whether the step can run from its compiled form now, in a loop over
// *loop, as tight_chain finds its statement: its form is found again. A
// statement step that no pass has run yet becomes T_WAIT (true).
[[gnu::noinline]] static bool tight_step_ok(TightStep *st, const Value *loop) {
    if (!st->rn) return true;
    if (st->kind == T_WAIT) st->kind = st->wait_kind;
    if (st->kind == T_IF_CMP) st->kind = T_IF;
    FastRoot *r = ready_root(st->rn);
    if (!r) {
        if (st->rn->fast || st->kind > T_IF) return false;
        st->wait_kind = st->kind;   // not yet run (tight_root_or_later)
        st->kind = T_WAIT;
        return true;
    }
    st->r = r;
    st->top = r->top;
    st->dst = r->dst;
    st->shift = false;
    if (st->part) {   // one operand of the AND the steps were made for
        const FNode *a, *b;
        if (!fast_and_operands(r->top, &a, &b)) return false;
        st->top = st->part == 1 ? a : b;
    }
    if (st->shape_of == r) {   // as at the last look (a fused swap's first step is made again)
        st->kind = st->shape_kind;
        st->cmp_mask = st->shape_mask;
    } else {
        tight_step_shape(st, r);
        st->shape_of = r;
        st->shape_kind = st->kind;
        st->shape_mask = st->cmp_mask;
    }
    if (st->to_var) return r->dst != loop;
    if (st->kind == T_SWAP) return !fast_swap_has_var(r, loop);
    return true;
}

// The value of a step's compiled form into *x: false when it gives up.
[[gnu::always_inline]] static inline bool step_value(const TightStep *st, double *x) {
    fast_bad = false;
    *x = st->top->fn(st->top);
    return !fast_bad;
}

// The assignment of a T_ADD_K ... T_MOD_K step: its variable's number with
// the literal, as the compiled form's arithmetic makes it (its IDIV and MOD
// are never by 0); false where that form would give up.
template <int KIND> [[gnu::always_inline]] static inline bool let_k(const TightStep *st) {
    Value *d = st->dst;
    const Value *a = st->top->va;
    if (d->kind != V_NUM || a->kind != V_NUM) return false;
    double x = a->num, k = st->top->kb, v;
    if constexpr (KIND == T_ADD_K) v = x + k;
    else if constexpr (KIND == T_SUB_K) v = x - k;
    else if constexpr (KIND == T_MUL_K) v = x * k;
    else if constexpr (KIND == T_DIV_K) v = x / k;
    else if constexpr (KIND == T_IDIV_K) v = whole_toward_zero(x / k);
    else v = x - whole_below(x / k) * k;
    if (!std::isfinite(v)) return false;
    d->num = v;
    return true;
}

// "t = a: a = b: b = t" of three numbers (T_SWAP_EL, T_SWAP_V).
[[gnu::always_inline]] static inline void swap_through(Value *t, Value *a, Value *b) {
    double x = a->num;
    t->num = x;
    a->num = b->num;
    b->num = x;
}

// The assignment of a T_ADD_V, T_SUB_V or T_MUL_V step: two variables'
// numbers, as the compiled form adds, subtracts or multiplies them.
template <int KIND> [[gnu::always_inline]] static inline bool let_v(const TightStep *st) {
    Value *d = st->dst;
    const Value *a = st->top->va, *b = st->top->vb;
    if (d->kind != V_NUM || a->kind != V_NUM || b->kind != V_NUM) return false;
    double v = KIND == T_ADD_V ? a->num + b->num : KIND == T_SUB_V ? a->num - b->num : a->num * b->num;
    if (!std::isfinite(v)) return false;
    d->num = v;
    return true;
}

// The assignment of a T_ADD_N or T_SUB_N step: the node first, then the
// variable, as the compiled form takes them.
template <int KIND> [[gnu::always_inline]] static inline bool let_n(const TightStep *st) {
    Value *d = st->dst;
    if (d->kind != V_NUM) return false;
    const FNode *e = st->top->nb;
    fast_bad = false;
    double y = e->fn(e);
    const Value *a = st->top->va;
    if (fast_bad || a->kind != V_NUM) return false;
    double v = KIND == T_ADD_N ? a->num + y : a->num - y;
    if (!std::isfinite(v)) return false;
    d->num = v;
    return true;
}

// The element "a(w + plus)" of a compiled form (its array f->arr, at its
// variable f->va) when it holds a number; else nullptr, where the form
// gives up. (An index of w alone, plus 0, is w exactly: -0 is index 0.)
[[gnu::always_inline]] static inline Value *elem_num_at(const Value *w, const ArrayBlock *arr, double plus) {
    if (w->kind != V_NUM) return nullptr;
    double at = w->num + plus;
    if (!std::isfinite(at)) return nullptr;
    Value *e = elem1_at(arr, at);
    return e && e->kind == V_NUM ? e : nullptr;
}
[[gnu::always_inline]] static inline Value *elem_num_at(const FNode *f, double plus) {
    return elem_num_at(f->va, f->arr, plus);
}

// The assignment of a T_ADD_EL or T_SUB_EL step, as its compiled form makes it.
template <int KIND> [[gnu::always_inline]] static inline bool let_el(const TightStep *st) {
    Value *d = st->dst;
    const FNode *f = st->top;
    const Value *a = f->va, *e = elem_num_at(f->vb, f->arr_b, st->value_plus);
    if (d->kind != V_NUM || a->kind != V_NUM || !e) return false;
    double v = KIND == T_ADD_EL ? a->num + e->num : a->num - e->num;
    if (!std::isfinite(v)) return false;
    d->num = v;
    return true;
}

// The assignment of a T_STORE_K ... T_STORE_N step, as its compiled store
// makes it: the value first, then the element; false where it gives up.
template <int KIND> [[gnu::always_inline]] static inline bool store_el(const TightStep *st) {
    const FastRoot *r = st->r;
    const FNode *top = r->top;
    double v;
    if constexpr (KIND == T_STORE_K) {
        v = top->ka;
    } else if constexpr (KIND == T_STORE_V) {
        if (top->va->kind != V_NUM) return false;
        v = top->va->num;
    } else if constexpr (KIND == T_STORE_EL) {
        const Value *e = elem_num_at(top, st->value_plus);
        if (!e) return false;
        v = e->num;
    } else {
        fast_bad = false;
        v = top->fn(top);
        if (fast_bad) return false;
    }
    Value *d = elem_num_at(r->target, st->at_plus);
    if (!d) return false;
    d->num = v;
    return true;
}

// Whether a condition step's condition holds: 1 or 0, or -1 when its form
// gives up. A comparison of variables holding numbers (or of one with a
// literal) is made here, without a call; one of a compiled node with either,
// with the node's call only (its operands taken in the comparison's order).
[[gnu::always_inline]] static inline int cond_holds(const TightStep *st) {
    if (st->cmp_mask) {
        const FNode *f = st->top;
        const Value *b = st->cmp_var ? f->vb : nullptr;
        if (st->cmp_node) {
            fast_bad = false;
            double x = f->na->fn(f->na);
            if (fast_bad || (b && b->kind != V_NUM)) return -1;
            return fast_mask_holds(st->cmp_mask, x, b ? b->num : f->kb);
        }
        const Value *a = f->va;
        if (a->kind == V_NUM && (!b || b->kind == V_NUM)) {
            double x = a->num, y = b ? b->num : f->kb;
            return fast_mask_holds(st->cmp_mask, x, y);
        }
    }
    double x;
    if (!step_value(st, &x)) return -1;
    return x != 0;
}

// The CASE item that a T_SELECT's text selector picks, or -1 when its form
// gives up or no CASE matches.
[[gnu::noinline]] static int tight_text_case(const TightStep *st) {
    TextPiece p;
    char buf[NUM_BUF];
    if (!fast_piece_bound(st->r, &p, buf)) return -1;
    return case_text_item(case_table(st->s), &p);
}

// Looks over every step: true when all can run from their compiled forms
// (or wait for their first run, T_WAIT). Nothing needs looking at again while no compiled form has changed since
// they last could, in the same context (an inner loop entered again).
// A T_LET_EL st that begins a swap through its variable, "t = a(i): a(i) =
// b(j): b(j) = t" (the same arrays and indices, t neither index), becomes
// T_SWAP_EL; only once every step is ready, since it makes the next two
// without looking at them.
static void tight_fuse_swap(TightStep *st) {
    const TightStep *s2 = st->next, *s3 = s2 ? s2->next : nullptr;
    if (st->kind == T_COPY && s2 && s2->kind == T_COPY && s3 && s3->kind == T_COPY) {   // t = x: x = y: y = t
        const Value *t = st->dst, *x = st->top->va, *y = s2->top->va;
        if (s2->dst == x && s3->dst == y && s3->top->va == t && t != x && t != y) st->kind = T_SWAP_V;
        return;
    }
    if (st->kind == T_ADD_V && s2 && s2->kind == T_COPY && s3 && s3->kind == T_COPY) {   // t = x + y: x = y: y = t
        const Value *t = st->dst, *x = st->top->va, *y = st->top->vb;
        if (s2->dst == x && s2->top->va == y && s3->dst == y && s3->top->va == t && t != x && t != y && x != y)
            st->shift = true;
        return;
    }
    if (st->kind != T_LET_EL || !s2 || s2->kind != T_STORE_EL || !s3 || s3->kind != T_STORE_V) return;
    const FNode *a = st->top, *to_a = s2->r->target, *b = s2->r->top, *to_b = s3->r->target;
    bool same_a = to_a->va == a->va && to_a->arr == a->arr && s2->at_plus == st->value_plus;
    bool same_b = to_b->va == b->va && to_b->arr == b->arr && s3->at_plus == s2->value_plus;
    if (same_a && same_b && s3->r->top->va == st->dst && st->dst != a->va && st->dst != b->va) st->kind = T_SWAP_EL;
}

// A procedure's loop looked over in every call: when the last look was in
// an activation of the same procedure whose entries lie where this one's do
// and refer to the same variables and arrays (a call from the same place),
// every form bound from the entries alone binds as it did, so the steps are
// as that look left them. That holds while no step's form has changed
// (rn->fast as seen then) and none has been bound since (its ctx is still
// that look's). Then the forms are only stamped with this context.
static bool tight_same_frame(TightProg *p, const Value *loop) {
    const Scope *s = sc;
    if (!p->frame_proc || p->frame_proc != s->plain_proc || p->frame_slots != s->slots || p->frame_n != s->nslots ||
        s->added_chains || p->ok_loop != loop)
        return false;
    for (int k = 0; k < s->nslots; k++)
        if (s->slots[k].alias != p->frame_alias[k] || s->slots[k].array != p->frame_array[k]) return false;
    for (int i = 0; i < p->n; i++) {
        const TightStep *st = &p->steps[i];
        if (!st->rn) continue;
        if (st->rn->fast != st->seen) return false;
        if (st->kind != T_WAIT && st->r->ctx != p->ok_ctx && st->r->ctx != var_ctx) return false;
    }
    for (int i = 0; i < p->n; i++)
        if (p->steps[i].rn && p->steps[i].kind != T_WAIT) p->steps[i].r->ctx = var_ctx;
    return true;
}

// After a look that found every step ready: whether the next call's look may
// be tight_same_frame's, and the frame it would compare.
static void tight_note_frame(TightProg *p) {
    const Scope *s = sc;
    p->frame_proc = nullptr;
    if (!s->plain_proc || s->added_chains || s->nslots > TIGHT_FRAME_MAX) return;
    for (int i = 0; i < p->n; i++) {
        TightStep *st = &p->steps[i];
        if (!st->rn) continue;
        st->seen = st->rn->fast;
        if (st->kind != T_WAIT && (st->r->param_proc != s->plain_proc || st->r->ctx != var_ctx)) return;
    }
    for (int k = 0; k < s->nslots; k++) {
        p->frame_alias[k] = s->slots[k].alias;
        p->frame_array[k] = s->slots[k].array;
    }
    p->frame_slots = s->slots;
    p->frame_n = s->nslots;
    p->frame_proc = s->plain_proc;
}

[[gnu::noinline]] static bool tight_check_all(TightProg *p, const Value *loop) {
    if (tight_same_frame(p, loop)) {
        p->ok_ctx = var_ctx, p->ok_epoch = fast_epoch;
        return true;
    }
    bool ok = true;
    for (int i = 0; i < p->n; i++) ok &= tight_step_ok(&p->steps[i], loop);
    p->frame_proc = nullptr;
    if (ok) {
        for (int i = 0; i < p->n; i++) tight_fuse_swap(&p->steps[i]);
        p->ok_ctx = var_ctx, p->ok_epoch = fast_epoch, p->ok_loop = loop;
        tight_note_frame(p);
    }
    return ok;
}
static inline bool tight_check(TightProg *p, const Value *loop) {
    if (p->ok_ctx == var_ctx && p->ok_epoch == fast_epoch && p->ok_loop == loop) return true;
    return tight_check_all(p, loop);
}

// A FOR loop's variable: its entry, its location, its limit and step.
struct TightFor {
    VarEntry *e;
    Value *loc;
    double limit, step;
};
// tight_run's answers at the end of a pass: a stop is requested, or the
// steps are to be made again.
enum { TIGHT_STOP = -1, TIGHT_REGROW = -4 };

// How many times a loop's steps are made again at most.
enum { TIGHT_REGROW_MAX = 4 };

// After the nested loop of st, run as T_LOOP because its statements were not
// all ready, ran: whether they now are (looked at after its runs 1, 2, 4, ...).
[[gnu::noinline]] static void tight_may_grow(TightProg *p, TightStep *st) {
    int tries = ++st->tries;
    if ((tries & (tries - 1)) != 0) return;
    if (tries > TIGHT_TRIES_MAX || p->grown >= TIGHT_REGROW_MAX) {
        st->tries = -1;
        return;
    }
    if (tight_nested(st->s, st->slot, false) == TIGHT_YES) {
        st->tries = -1;
        p->regrow = true;
    }
}

// The steps of the loop s made again, now that a nested loop can run inside
// them. A run of the old ones (a call from inside the loop) goes on with them.
[[gnu::noinline]] static TightProg *tight_regrow(Node *s) {
    const TightProg *old = (const TightProg *)s->fast;
    TightProg *p = tight_prog_make(s);
    p->ctx = old->ctx;
    p->grown = old->grown + 1;
    s->fast = p;
    return p;
}

template <bool UP> static inline int for_tight_pick(Node *s, VarEntry *e, Value *loc, double v, double limit, double step);
static inline bool tight_for_ok(Node *s, const Value *loc, bool wait);

// Enters the nested FOR s, run inside its loop's steps, as exec_for does:
// TIGHT_STEPS when the steps are to make its passes (held in *f);
// TIGHT_ORDINARY (before taking anything) when its variable is not a number
// held where exec_for's fast way holds it, so that exec_for runs the loop and
// raises what is due; else it has run the loop (none or many passes, see
// TIGHT_OWN_PASSES) and this is what the loop ended with.
enum { TIGHT_STEPS = -2, TIGHT_ORDINARY = -3, TIGHT_NOT_QUICK = -5 };

// The rest of the entry of a nested FOR of more than TIGHT_OWN_PASSES
// passes, its variable's location loc holding the start v: the loop runs as
// a loop of its own when its body can, else in the steps.
[[gnu::always_inline]] static inline int tight_for_long_in(Node *s, VarEntry *e, Value *loc, double v, double limit,
                                                           double step, TightFor *f) {
    if (tight_for_ok(s, loc, false)) {
        stack_guard();
        return step > 0 ? for_tight_pick<true>(s, e, loc, v, limit, step) : for_tight_pick<false>(s, e, loc, v, limit, step);
    }
    *f = TightFor{e, loc, limit, step};
    return TIGHT_STEPS;
}
// The same out of line, for tight_for_quick, whose own frame then stays small.
[[gnu::noinline]] static int tight_for_long(Node *s, VarEntry *e, Value *loc, double v, double limit, double step,
                                            TightFor *f) {
    return tight_for_long_in(s, e, loc, v, limit, step, f);
}

[[gnu::noinline]] static int tight_for_enter(Node *s, TightFor *f) {
    orv_cur_line = s->line;
    cur_file = s->file;
    VarEntry *e = var_node_write(s);
    Value *loc = e->path ? nullptr : (e->alias ? e->alias : &e->value);
    if (e->is_array || !loc || loc->kind != V_NUM) return TIGHT_ORDINARY;
    double start = for_value(s->a);
    for_store(e, s->text, start);
    double limit = for_value(s->b);
    double step = s->c ? for_value(s->c) : 1;
    if (step == 0) orv_fail("STEP 0 would loop forever");
    if (loc->kind != V_NUM) for_load(e);   // raises, as exec_for's first pass would
    double v = loc->num;
    if (step > 0 ? limit < v : limit > v) return DONE_OK;
    if ((limit - v) / step > (double)TIGHT_OWN_PASSES) return tight_for_long_in(s, e, loc, v, limit, step, f);
    *f = TightFor{e, loc, limit, step};
    return TIGHT_STEPS;
}

// tight_for_enter for a nested FOR whose variable is a number and whose
// start, limit and step are literals or numbers in variables, all known in
// this context (quick_leaf): the same answers, without a call for the loops
// made in the steps. The start is stored before the limit and step are
// read, as there. TIGHT_NOT_QUICK, having changed nothing tight_for_enter
// would not change the same way, for any other FOR (and for a STEP of 0,
// whose error is tight_for_enter's to raise).
[[gnu::noinline]] static int tight_for_quick(Node *s, TightFor *f) {
    const Node *lim = s->b, *by = s->c;
    if (s->slot != SLOT_VAR_CACHE) return TIGHT_NOT_QUICK;
    const NameCache *c = (const NameCache *)s->ref;
    if (c->ctx != var_ctx || c->name != s->text || !c->val || c->val->kind != V_NUM) return TIGHT_NOT_QUICK;
    double start, limit, step = 1;
    if (!quick_leaf(s->a, &start)) return TIGHT_NOT_QUICK;
    c->val->num = start;
    if (!quick_leaf(lim, &limit) || (by && !quick_leaf(by, &step)) || step == 0) return TIGHT_NOT_QUICK;
    orv_cur_line = s->line;
    cur_file = s->file;
    if (step > 0 ? limit < start : limit > start) return DONE_OK;
    if ((limit - start) / step > (double)TIGHT_OWN_PASSES) return tight_for_long(s, c->e, c->val, start, limit, step, f);
    *f = TightFor{c->e, c->val, limit, step};
    return TIGHT_STEPS;
}

// Raises what stepping a nested FOR's variable raises, with the line of the
// last statement run: the body put a record into it, or it overflows.
[[gnu::cold, gnu::noinline]] static void tight_next_fail(const Node *last, const TightFor *f) {
    tight_line(last);
    if (f->loc->kind != V_NUM) for_load(f->e);
    orv_fail("Overflow or invalid numeric operation");
}

// Where an EXIT that a statement or a nested loop answered with (rc) goes on
// inside the steps: true with the step after the loop it leaves in *st
// (nullptr: the end of the pass), false when it leaves the steps.
static inline bool tight_leave(TightStep **st, int rc) {
    const TightStep *at = *st;
    if (rc == DONE_EXIT_DO && at->at_leave_do >= 0) {
        *st = at->leave_do;
        return true;
    }
    if (rc == DONE_EXIT_FOR && at->at_leave_for >= 0) {
        *st = at->leave_for;
        return true;
    }
    return false;
}

// Runs the steps until the loop ends: DONE_OK then, or what left the loop
// (an EXIT, a DO's condition: DONE_EXIT_DO), or TIGHT_STOP after a pass
// when a stop is requested. *last is the statement whose line errors would
// report, or nullptr when the ordinary way has already set it; *reload is
// set when a statement ran the ordinary way, and reset when the steps have
// been looked over after it. The steps are looked over again after a
// statement that ran the ordinary way or a nested loop (which costs three
// comparisons when no compiled form changed); when one of them could not
// run compiled, each step is looked at before it runs (checked) until the
// steps are found ready again, which is looked at after the next statement
// that runs the ordinary way or at the end of a pass in which one did.
// A FOR loop (f) steps its variable after each pass, with UP its direction.
template <bool FOR, bool UP>
[[gnu::always_inline]] static inline int tight_run(TightProg *p, const Value *loop, const TightFor *f, Node **last_out,
                                                   bool *reload_out) {
    Node *last = *last_out;
    bool reload = *reload_out;
    int rc = DONE_OK;
    TightFor fors[TIGHT_NEST_MAX + 1];   // the nested FORs run inside the steps, by depth
    bool checked = reload && !tight_check(p, loop);
    reload = false;
    // The loop variable's location, limit and step, held here rather than read through f at every pass.
    Value *const loc = FOR ? f->loc : nullptr;
    const double limit = FOR ? f->limit : 0, step = FOR ? f->step : 0;
    for (TightStep *st = p->steps;;) {
        if (!st) {   // the end of a pass
            if constexpr (FOR) {   // the next value of the loop variable
                if (reload && loc->kind != V_NUM) {   // the body put a record into it
                    tight_line(last);
                    for_load(f->e);
                }
                // Read back at every pass: a compiled FUNCTION may have assigned a
                // number to it (FastRoot.writes); anything else runs the ordinary way.
                double v = loc->num + step;
                if (!std::isfinite(v)) {
                    tight_line(last);
                    orv_fail("Overflow or invalid numeric operation");
                }
                loc->num = v;
                if (UP ? limit < v : limit > v) goto done;
            }
            tight_step();
            if (reload && p->regrow) {   // the next pass runs the steps made again (tight_regrow)
                rc = TIGHT_REGROW;
                goto done;
            }
            // Nothing changed the compiled forms unless something ran the
            // ordinary way: a step not ready (one no pass has run) stays so.
            if (reload) checked = !tight_check(p, loop);
            reload = false;
            if (orv_stop_requested.load(std::memory_order_relaxed)) {
                rc = TIGHT_STOP;
                goto done;
            }
            st = p->steps;
        }
        if (checked && !tight_step_ok(st, loop)) goto ordinary;
        switch (st->kind) {
        case T_END:   // the only step of a body without statements (every other step's way there is nullptr)
            st = nullptr;
            continue;
        case T_LET: {
            Value *d = st->dst;
            if (d->kind != V_NUM) goto ordinary;   // before the value, which may change variables (FastRoot.writes)
            double v;
            if (!step_value(st, &v)) goto ordinary;
            d->num = v;
            last = st->s;
            st = st->next;
            continue;
        }
        // As T_LET, with the value computed here, giving up where the compiled form would.
        case T_ADD_K:
            if (!let_k<T_ADD_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SUB_K:
            if (!let_k<T_SUB_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_MUL_K:
            if (!let_k<T_MUL_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_DIV_K:
            if (!let_k<T_DIV_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_IDIV_K:
            if (!let_k<T_IDIV_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_MOD_K:
            if (!let_k<T_MOD_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_ADD_EL:
            if (!let_el<T_ADD_EL>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SUB_EL:
            if (!let_el<T_SUB_EL>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SWAP_EL: {   // as its three steps, none of which can give up once these are found
            Value *d = st->dst;
            const TightStep *s2 = st->next, *s3 = s2->next;
            Value *ea = elem_num_at(st->top, st->value_plus), *eb = elem_num_at(s2->r->top, s2->value_plus);
            if (d->kind == V_NUM && ea && eb) {
                swap_through(d, ea, eb);
                last = s3->s;
                st = s3->next;
                continue;
            }
        }
            [[fallthrough]];
        case T_LET_EL: {
            Value *d = st->dst;
            const Value *e = elem_num_at(st->top, st->value_plus);
            if (d->kind != V_NUM || !e) goto ordinary;
            d->num = e->num;
            last = st->s;
            st = st->next;
            continue;
        }
        case T_STORE_K:
            if (!store_el<T_STORE_K>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_STORE_V:
            if (!store_el<T_STORE_V>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_STORE_EL:
            if (!store_el<T_STORE_EL>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_STORE_N:
            if (!store_el<T_STORE_N>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_ADD_V:
            if (st->shift) {   // t = x + y: x = y: y = t (tight_fuse_swap), the sum first
                const TightStep *s3 = st->next->next;
                Value *t = st->dst, *x = st->top->va, *y = st->top->vb;
                if (t->kind == V_NUM && x->kind == V_NUM && y->kind == V_NUM) {
                    double v = x->num + y->num;
                    if (std::isfinite(v)) {
                        t->num = v;
                        x->num = y->num;
                        y->num = v;
                        last = s3->s;
                        st = s3->next;
                        continue;
                    }
                }
            }
            if (!let_v<T_ADD_V>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SUB_V:
            if (!let_v<T_SUB_V>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_MUL_V:
            if (!let_v<T_MUL_V>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SWAP_V: {   // as its three copies, none of which can give up once these are found
            const TightStep *s2 = st->next, *s3 = s2->next;
            Value *t = st->dst, *x = st->top->va, *y = s2->top->va;
            if (t->kind == V_NUM && x->kind == V_NUM && y->kind == V_NUM) {
                swap_through(t, x, y);
                last = s3->s;
                st = s3->next;
                continue;
            }
        }
            [[fallthrough]];
        case T_COPY: {   // "v = w", both numbers
            Value *d = st->dst;
            const Value *a = st->top->va;
            if (d->kind != V_NUM || a->kind != V_NUM) goto ordinary;
            d->num = a->num;
            last = st->s;
            st = st->next;
            continue;
        }
        case T_ADD_N:
            if (!let_n<T_ADD_N>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SUB_N:
            if (!let_n<T_SUB_N>(st)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_WAIT: goto ordinary;
        case T_STORE:
            if (!fast_let_bound(st->r)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_CALL:
            if (!fast_call_bound(st->r)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_SWAP:
            if (!fast_swap_bound(st->r)) goto ordinary;
            last = st->s;
            st = st->next;
            continue;
        case T_IF: {
            double x;
            if (!step_value(st, &x)) goto ordinary;
            last = st->s;
            st = x == 0 ? st->to : st->next;
            continue;
        }
        case T_IF_CMP: {
            int h = cond_holds(st);
            if (h < 0) goto ordinary;
            last = st->s;
            st = h ? st->next : st->to;
            continue;
        }
        case T_WHILE:
        case T_UNTIL: {
            int h = cond_holds(st);
            if (h < 0) goto ordinary;
            if (h != (st->kind == T_WHILE)) {
                rc = DONE_EXIT_DO;
                goto done;
            }
            st = st->next;
            continue;
        }
        case T_SELECT: {
            double x;
            int k;
            if (st->r->top->fn == fast_piece_fn) {   // a text selector
                if ((k = tight_text_case(st)) < 0) goto ordinary;
            } else if (!step_value(st, &x) || (k = case_item(st->s, x)) < 0) {
                goto ordinary;   // no CASE matches: the ordinary way raises
            }
            last = st->s;
            st = st->cases[k];
            continue;
        }
        case T_ENTER:   // a nested DO's steps
            if (dbg_hook_fn) goto ordinary;   // the debugger sees the loop's own passes
            last = st->s;   // a first test that fails leaves the DO's line
            st = st->next;
            if (orv_stop_requested.load(std::memory_order_relaxed)) goto serve;
            continue;
        case T_TOP_WHILE:
        case T_TOP_UNTIL: {
            int h = cond_holds(st);
            if (h < 0) goto ordinary;
            st = h == (st->kind == T_TOP_WHILE) ? st->next : st->to;
            continue;
        }
        case T_BOT_WHILE:
        case T_BOT_UNTIL: {
            int h = cond_holds(st);
            if (h < 0) goto ordinary;
            if (h != (st->kind == T_BOT_WHILE)) {
                st = st->next;
                continue;
            }
            st = st->to;
            if (orv_stop_requested.load(std::memory_order_relaxed)) goto serve;
            tight_step();
            continue;
        }
        case T_BACK:
            st = st->to;
            if (orv_stop_requested.load(std::memory_order_relaxed)) goto serve;
            tight_step();
            continue;
        case T_AGAIN_WHILE:
        case T_AGAIN_UNTIL: {   // T_BACK to its DO's first test (to), which is made here: one step fewer a pass
            bool more_at = st->kind == T_AGAIN_WHILE;
            st = st->to;
            if (orv_stop_requested.load(std::memory_order_relaxed)) goto serve;
            tight_step();
            if (checked) continue;
            int h = cond_holds(st);
            if (h < 0) goto ordinary;
            st = h == more_at ? st->next : st->to;
            continue;
        }
        case T_LEAVE:   // as T_EXIT leaves the nested DO or FOR, then on after it
            orv_cur_line = st->s->line;
            cur_file = st->s->file;
            last = nullptr;
            st = st->to;
            continue;
        case T_FOR:   // a nested FOR's steps
            if (dbg_hook_fn) goto ordinary;   // the debugger sees the loop's own passes
            rc = st->leaf_bounds ? tight_for_quick(st->s, &fors[st->slot]) : TIGHT_NOT_QUICK;
            if (rc == TIGHT_STEPS) {   // nothing ran: the steps stay as they were
                rc = DONE_OK;
                last = nullptr;
                st = st->next;
                continue;
            }
            if (rc == TIGHT_NOT_QUICK) rc = tight_for_enter(st->s, &fors[st->slot]);
            last = nullptr;
            checked = !tight_check(p, loop);   // its start, limit and step may have run anything
            if (rc == TIGHT_STEPS) {
                rc = DONE_OK;
                st = st->next;
                continue;
            }
            if (rc == TIGHT_ORDINARY) goto ordinary;
            reload = true;
            if (rc) {
                if (!tight_leave(&st, rc)) goto done;
                goto leave;
            }
            st = st->to;
            continue;
        case T_NEXT: {
            TightFor &f = fors[st->slot];
            if (f.loc->kind != V_NUM) tight_next_fail(last, &f);
            double v = f.loc->num + f.step;
            if (!std::isfinite(v)) tight_next_fail(last, &f);
            f.loc->num = v;
            if (f.step > 0 ? f.limit < v : f.limit > v) {
                st = st->next;
                continue;
            }
            st = st->to;
            if (orv_stop_requested.load(std::memory_order_relaxed)) goto serve;
            tight_step();
            continue;
        }
        case T_EXIT:   // as run_one leaves it: the line is the EXIT's
            orv_cur_line = st->s->line;
            cur_file = st->s->file;
            last = nullptr;
            rc = st->s->flag;
            goto done;
        case T_LOOP: {   // a nested loop: run_one's way, without its dispatch
            Node *s = st->s;
            orv_cur_line = s->line;
            cur_file = s->file;
            reload = true;
            last = nullptr;
            if ((rc = s->kind == N_DO ? exec_do(s) : exec_for(s))) {
                if (!tight_leave(&st, rc)) goto done;
                goto leave;
            }
            if (st->tries >= 0) tight_may_grow(p, st);
            checked = !tight_check(p, loop);
            st = st->next;
            continue;
        }
        default: __builtin_unreachable();   // no pass lands on a T_JUMP
        }
    ordinary:   // it counts a compiled form's give-up and raises what is due
        reload = true;
        if (st->kind == T_WHILE || st->kind == T_UNTIL) {   // as the loop tests it, with the line of the last statement run
            tight_line(last);
            last = nullptr;
            if (loop_cond(st->rn) == (st->kind == T_UNTIL)) {
                rc = DONE_EXIT_DO;
                goto done;
            }
        } else if (st->kind >= T_TOP_WHILE && st->kind <= T_BOT_UNTIL) {   // a nested DO's test, the same way
            tight_line(last);
            last = nullptr;
            bool more = loop_cond(st->rn) == (st->kind == T_TOP_WHILE || st->kind == T_BOT_WHILE);
            checked = !tight_check(p, loop);
            if (st->kind <= T_TOP_UNTIL) {
                st = more ? st->next : st->to;
            } else if (!more) {
                st = st->next;
            } else {
                st = st->to;
                if (orv_stop_requested.load(std::memory_order_relaxed)) goto serve;
                tight_step();
            }
            continue;
        } else {
            last = nullptr;
            if ((rc = run_one_stmt(st->s))) {
                if (!tight_leave(&st, rc)) goto done;
                goto leave;
            }
        }
        checked = !tight_check(p, loop);
        st = st->after;
        continue;
    leave:   // an EXIT out of a nested loop whose steps these are: on after it (st)
        rc = DONE_OK;
        checked = !tight_check(p, loop);
        continue;
    serve:   // a stop request before a nested DO's pass, served as its own passes serve it
        tight_line(last);
        last = nullptr;
        serve_stop();
        reload = true;   // an ONSTOP handler may have run anything
        checked = !tight_check(p, loop);
    }
done:
    *last_out = last;
    *reload_out = reload;
    return rc;
}

// The rest of a FOR loop over the variable e (at loc, its value not yet
// past the limit) whose body tight_chain accepted. A pass during a
// stop request runs the ordinary way, which serves it.
template <bool UP>
[[gnu::noinline]] static int for_tight(Node *s, VarEntry *e, Value *loc, double limit, double step) {
    TightProg *p = (TightProg *)s->fast;
    TightFor f{e, loc, limit, step};
    Node *last = nullptr;
    bool reload = true;   // the steps are looked over before the first pass
    tight_step();
    bool stop = orv_stop_requested.load(std::memory_order_relaxed);
    for (;;) {
        int rc;
        if (!stop) {
            rc = tight_run<true, UP>(p, loc, &f, &last, &reload);
            if (rc == DONE_OK || rc == DONE_EXIT_FOR) break;
            if (rc == TIGHT_REGROW) {
                p = tight_regrow(s);
                stop = orv_stop_requested.load(std::memory_order_relaxed);
                continue;
            }
            if (rc != TIGHT_STOP) return rc;
        }
        tight_line(last);
        last = nullptr;
        reload = true;
        rc = run_chain(s->d);
        if (rc == DONE_EXIT_FOR) break;
        if (rc) return rc;
        if (loc->kind != V_NUM) for_load(e);   // the body put a record into it
        double next = loc->num + step;
        if (!std::isfinite(next)) orv_fail("Overflow or invalid numeric operation");
        loc->num = next;
        if (UP ? limit < next : limit > next) break;
        tight_step();
        stop = orv_stop_requested.load(std::memory_order_relaxed);
    }
    tight_line(last);
    return DONE_OK;
}

// ---- tight DO loops: the same, without a loop variable ----


// A loop whose steps were found ready in another name context (an earlier
// call of its procedure) runs tight when every step is ready here: looking
// them over binds their forms, as tight_chain would, without walking the
// statements again. Otherwise tight_chain answers.
static bool tight_ready_again(Node *s, const Value *loop) {
    if (!s->fast || s->fast == TIGHT_NEVER_MARK) return false;
    TightProg *p = (TightProg *)s->fast;
    if (!tight_check_all(p, loop)) return false;
    p->ctx = var_ctx;
    return true;
}

static bool do_tight_ok(Node *s, bool wait) {
    if (dbg_hook_fn || !s->b) return false;
    int t = tight_known(s);
    if (t != TIGHT_NOT_YET) return t == TIGHT_YES;
    if (tight_ready_again(s, &no_loop_var)) return true;
    if (s->flag && (t = tight_root(s->a)) != TIGHT_YES) return tight_found(s, t);
    if (s->op && (t = tight_root(s->c)) != TIGHT_YES) return tight_found(s, t);
    return tight_found(s, tight_chain(s->b, &no_loop_var, 0, wait));
}

[[gnu::noinline]] static int do_tight(Node *s) {
    TightProg *p = (TightProg *)s->fast;
    Node *last = nullptr;
    bool reload = true;   // the steps are looked over before the first pass
    tight_step();
    for (;;) {
        if (orv_stop_requested.load(std::memory_order_relaxed)) {   // the ordinary way, which serves it
            tight_line(last);
            last = nullptr;
            serve_stop();
            reload = true;   // an ONSTOP handler may have run anything
        }
        int rc = tight_run<false, false>(p, &no_loop_var, nullptr, &last, &reload);
        if (rc == DONE_OK || rc == DONE_EXIT_DO) break;
        if (rc == TIGHT_REGROW) {
            p = tight_regrow(s);
            continue;
        }
        if (rc != TIGHT_STOP) return rc;
    }
    tight_line(last);
    return DONE_OK;
}

// The commonest tight body, "a(k) = x" with k the loop variable and x a
// literal or a variable (MV: 1 or 2, fast_fill_kind): each pass is the store
// alone. Anything else, a stop request, or a pass whose store would give up
// hands the rest of the loop, that pass included, to for_tight.
template <bool UP, int MV>
[[gnu::noinline]] static int for_fill(Node *s, VarEntry *e, Value *loc, double v, double limit, double step) {
    Node *body = s->d;
    const FastRoot *r = (const FastRoot *)body->fast;
    const FNode *t = r->target, *top = r->top;
    orv_cur_line = body->line;   // the statement every pass runs
    cur_file = body->file;
    for (;;) {
        tight_step();
        if (orv_stop_requested.load(std::memory_order_relaxed) || body->fast != r || r->ctx != var_ctx) break;
        double x;
        if constexpr (MV == 1) {
            x = top->ka;
        } else {
            if (top->va->kind != V_NUM) break;
            x = top->va->num;
        }
        Value *d = elem1_at(t->arr, v);
        if (!d || d->kind != V_NUM) break;
        d->num = x;
        v += step;
        if (!std::isfinite(v)) orv_fail("Overflow or invalid numeric operation");
        loc->num = v;
        if (UP ? limit < v : limit > v) return DONE_OK;
    }
    return for_tight<UP>(s, e, loc, limit, step);
}

template <bool UP> [[gnu::always_inline]] static inline int for_tight_pick(Node *s, VarEntry *e, Value *loc, double v, double limit, double step) {
    if (!s->d->next && s->d->kind == N_LET && fast_ready(s->d)) {
        int kind = fast_fill_kind((const FastRoot *)s->d->fast, loc);
        if (kind == 1) return for_fill<UP, 1>(s, e, loc, v, limit, step);
        if (kind == 2) return for_fill<UP, 2>(s, e, loc, v, limit, step);
    }
    return for_tight<UP>(s, e, loc, limit, step);
}

[[gnu::always_inline]] static inline bool tight_for_ok(Node *s, const Value *loc, bool wait) {
    int t = tight_known(s);
    if (t != TIGHT_NOT_YET) return t == TIGHT_YES;
    if (tight_ready_again(s, loc)) return true;
    return tight_found(s, tight_chain(s->d, loc, 0, wait));
}

[[gnu::noinline]] static int exec_for(Node *s) {
    stack_guard();   // the body runs inline, without exec_block's guard
    VarEntry *e = var_node_write(s);
    if (e->is_array) orv_fail("%s is an array - give an index", s->text);
    double start = for_value(s->a);
    for_store(e, s->text, start);
    double limit = for_value(s->b);
    double step = s->c ? for_value(s->c) : 1;
    if (step == 0) orv_fail("STEP 0 would loop forever");
    // Without a reference path the variable's location is fixed for as long
    // as its entry lives (an entry's alias never changes), and the entry
    // outlives the loop, which runs in its scope. A path (an element or a
    // field passed by reference) is followed again at every use.
    Value *loc = e->path ? nullptr : (e->alias ? e->alias : &e->value);
    if (loc && loc->kind == V_NUM) {
        const bool up = step > 0;
        int64_t passes = 0;
        for (double v = loc->num;;) {
            if (up ? limit < v : limit > v) break;
            // Once its statements are compiled, the body may run tight
            // (looked at before pass 1, 2, 4, ... while it may not): a loop
            // entered again, its statements compiled the first time, runs
            // tight at once.
            if (s->d && ++passes <= TIGHT_TRIES_MAX && (passes & (passes - 1)) == 0 && !dbg_hook_fn &&
                tight_for_ok(s, loc, passes == 1))
                return up ? for_tight_pick<true>(s, e, loc, v, limit, step)
                          : for_tight_pick<false>(s, e, loc, v, limit, step);
            if (!s->d) serve_stop();   // a body serves the stop request before its first statement
            int rc = run_chain(s->d);
            if (rc == DONE_EXIT_FOR) break;
            if (rc) return rc;
            if (loc->kind != V_NUM) {   // the body put a record into it
                for_load(e);
                break;
            }
            v = loc->num + step;
            if (!std::isfinite(v)) orv_fail("Overflow or invalid numeric operation");
            loc->num = v;
        }
        return DONE_OK;
    }
    for (;;) {
        double v = for_load(e);
        if ((step > 0 && limit < v) || (step < 0 && limit > v)) break;
        serve_stop();
        int rc = exec_block(s->d);
        if (rc == DONE_EXIT_FOR) break;
        if (rc) return rc;
        double next = for_load(e) + step;
        if (!std::isfinite(next)) orv_fail("Overflow or invalid numeric operation");
        for_store(e, s->text, next);
    }
    return DONE_OK;
}

[[gnu::noinline]] static void exec_stop(Node *s) {
    exit_code = s->a ? orv_to_int(orv_eval_num(s->a)) : 0;
    throw OrvStop{};
}

// The message is in place and the text released before the error is
// raised, so that nothing here needs the unwinder's attention on the way
// out (an error that stops at a frame to release something there costs it
// a second search). The code is set last: it belongs to this error only.
// It raises, but is not declared so (see st_unavailable), and returns int,
// so that run_stmt jumps to it.
[[gnu::noipa]] static int exec_error(Node *s) {
    int code = 100;
    {
        TempValue text;
        eval(&text.v, s->a);
        if (text.v.kind != V_STR) orv_fail("ERROR needs a text");
        if (s->b) {
            long long c = round_ll(orv_eval_num(s->b));
            if (c < 1 || c > 1000000) orv_fail("ERROR: the code must be 1-1000000");
            code = (int)c;
        }
        copy_cut(err_msg, ERR_MSG_MAX, text.v.str ? text.v.str : "Error");
    }
    err_user_code = code;
    orv_raise();
    return DONE_OK;
}

[[gnu::noinline]] static int exec_return(Node *s) {
    bool in_function = sc->proc && sc->proc->is_function;
    if (s->a) {
        if (!in_function) orv_fail("RETURN with a value is only for FUNCTION (in SUB use just RETURN)");
        TempValue v;
        double x;
        if (eval_leaf_num(s->a, &x) || fast_num(s->a, &x) || eval_num_or(s->a, &x, &v.v)) {
            // A number, the common case: no temporary to hand over.
            if (sc->result_kind == 1) orv_fail("Function %s returns the wrong type (number/string)", sc->proc->name);
            vfree(&sc->result);
            sc->result = vnum(x);
            return DONE_EXIT_FUNCTION;
        }
        bool want_text = sc->result_kind == 1;
        if (v.v.kind == V_REC || v.v.kind == V_ARR || want_text != (v.v.kind == V_STR))
            orv_fail("Function %s returns the wrong type (number/string)", sc->proc->name);
        // The value is a temporary: it becomes the result instead of a copy.
        vfree(&sc->result);
        sc->result = v.v;
        if (sc->result.kind == V_STR && sc->result.str && !sc->result.str[0]) vfree(&sc->result);
        v.v = vnum(0);
    }
    return in_function ? DONE_EXIT_FUNCTION : DONE_EXIT_SUB;
}

[[gnu::noinline]] static void exec_swap(Node *s) {
    LocBuf la, lb;
    loc_node(s->a, &la, false);
    loc_node(s->b, &lb, false);
    // Both are found again: locating the second may have changed the first's container.
    Value *x = loc_resolve(&la);
    Value *y = loc_resolve(&lb);
    bool ok = (x->kind == V_NUM && y->kind == V_NUM) || (x->kind == V_STR && y->kind == V_STR) ||
              (x->kind == V_REC && y->kind == V_REC && ((RecordBlock *)x->ref)->type == ((RecordBlock *)y->ref)->type);
    if (!ok) orv_fail("SWAP: both must be numbers, both strings or both the same structure");
    Value t = *x;
    *x = *y;
    *y = t;
}

static const char *data_kind(int kind) { return kind == 1 ? "text" : "a number"; }

[[gnu::noinline]] static void exec_read(Node *s) {
    if (fast_read(s)) return;   // one number, from its compiled form
    for (Node *t = s->a; t; t = t->next) {
        if (data_pos >= data_items.size()) {
            if (data_items.empty()) orv_fail("READ: the program has no DATA");
            orv_fail("READ: no more DATA (RESTORE starts again from the first value)");
        }
        const DataItem &it = data_items[data_pos];
        bool want_text = t->kind == N_SUBSTR || orv_is_str_name(node_name(t));
        if (want_text != (it.kind == 1))
            orv_fail("READ: DATA value %d (line %d) is %s, but %s needs %s", (int)data_pos + 1, it.line,
                     data_kind(it.kind), t->kind == N_SUBSTR ? "a substring" : node_name(t),
                     want_text ? "text" : "a number");
        TempValue v;
        if (it.kind == 1) vstr(&v.v, it.text);
        else v.v = vnum(it.num);
        assign(t, &v.v);
        data_pos++;
    }
}

[[gnu::noinline]] static void exec_onstop(Node *s) {
    if (orv_onstop_busy.load()) return;
    TempValue v;
    eval(&v.v, s->a);
    if (v.v.kind != V_STR) orv_fail("ONSTOP: the SUB name must be a string, e.g. ONSTOP \"cleanup\"");
    if (!v.v.str) {
        onstop_proc = nullptr;
        orv_onstop_on.store(0);
        orv_stop_requested.store(0);
        win_ctrl_hook(false);
        return;
    }
    char name[128];
    proc_name_upper(v.v.str, name);
    Proc *p = orv_find_proc_here(name);
    if (!p) orv_fail("ONSTOP: unknown procedure %s", name);
    if (p->is_function) orv_fail("ONSTOP: %s is a FUNCTION - give the name of a SUB", p->name);
    for (Node *par = p->params; par; par = par->next)
        if (!par->c) orv_fail("ONSTOP: SUB %s must have no parameters (or only ones with default values)", p->name);
    onstop_proc = p;
    orv_onstop_on.store(1);
    win_ctrl_hook(true);
}

// The values of the LETs running, innermost last: a LET's value waits here
// rather than in a holder of its own frame, so that an error raised in its
// expression passes exec_let without a cleanup, which would make the
// unwinder stop there and start again (a quarter of a caught error's cost).
// Entries from let_next up hold nothing (no text, record or array). A TRY
// that catches an error releases the values of the LETs the error abandoned
// (let_temps_release), the end of the run any that are left; a LET nested
// deeper than the table holds its value in a holder of its own.
enum { LET_TEMPS_MAX = CALL_DEPTH_MAX + 64 };
static Value let_temps[LET_TEMPS_MAX];
static Value *let_next = let_temps;

static inline void let_temp_free(Value *v) {
    if (v->str || v->ref) vfree_content(v);   // which leaves neither
}

static void let_temps_release(Value *keep) {
    while (let_next > keep) let_temp_free(--let_next);
}

void exec_end_of_run() { let_temps_release(let_temps); }

// The value of a LET is a temporary: with a single target a number is stored
// straight into a numeric location and a text is moved into a string
// location instead of copied (the same result, one copy less).
// Its callers try the compiled form (fast_let) first.
[[gnu::always_inline]] static inline int let_store(Node *s, Value &v, bool num, double x);

[[gnu::noinline]] static int exec_let_held(Node *s) {
    TempValue v;
    double x;
    bool num = eval_num_or(s->b, &x, &v.v);
    return let_store(s, v.v, num, x);
}

// A LET whose value was found a number at once: a number holds nothing to
// release, so it needs no entry of the table.
[[gnu::noinline]] static int let_number(Node *s, double x) {
    Value v = vnum(x);
    return let_store(s, v, true, x);
}

static int exec_let(Node *s) {
    if (text_append_let(s)) return DONE_OK;   // s$ = s$ + text, in place (text_append.cpp)
    double x;
    if (eval_leaf_num(s->b, &x) || fast_num(s->b, &x)) return let_number(s, x);
    Value *v = let_next;
    if (v == let_temps + LET_TEMPS_MAX) return exec_let_held(s);
    // The entry is released here on the way out, or by the TRY that catches an error.
    let_next = v + 1;
    bool num = eval_num_or(s->b, &x, v);
    int r = let_store(s, *v, num, x);
    let_next = v;
    let_temp_free(v);
    return r;
}

// The value v (the number x when num) stored into the LET's targets.
static inline int let_store(Node *s, Value &v, bool num, double x) {
    Node *t = s->a;
    // A number into a numeric variable whose cache holds its location in this context.
    if (num && !t->next) {
        if (t->kind == N_NAME && t->slot == SLOT_VAR_CACHE && t->ref_kind == RK_VAR) {
            const NameCache *c = (const NameCache *)t->ref;
            if (c->ctx == var_ctx && c->name == t->text && c->val && c->val->kind == V_NUM) {
                c->val->num = x;
                return DONE_OK;
            }
        }
    }
    // A number for the result of the numeric FUNCTION running (its own name:
    // the procedure of exactly that name).
    if (num && !t->next && t->kind == N_NAME && name_class(t) == RK_PROC && t->ref == sc->proc &&
        sc->result_kind == 0 && sc->result.kind == V_NUM && sc->proc->is_function) {
        sc->result.num = x;
        return DONE_OK;
    }
    if (num) v = vnum(x);
    if (t->next || t->kind == N_SUBSTR || function_result_target(t)) {
        for (; t; t = t->next) assign(t, &v);
        return DONE_OK;
    }
    Value *dst;
    if (t->kind == N_NAME && t->ref_kind == RK_VAR) {   // lvalue_ptr's first case, through the cache
        VarEntry *e = var_node_cached(t);
        if (!e) e = var_node_write(t);
        if (e->is_array) orv_fail("%s is an array - give an index", t->text);
        dst = var_value(e);
    } else {
        dst = lvalue_ptr(t);
    }
    if (num && dst->kind == V_NUM) {
        dst->num = x;
    } else if (v.kind == V_STR && dst->kind == V_STR) {
        if (dst->str) text_block_gone(dst->str);   // what was known of the old block goes with it
        free(dst->str);
        dst->str = v.str && v.str[0] ? v.str : nullptr;   // an empty text is stored as none
        if (!dst->str) free(v.str);
        v.str = nullptr;
    } else {
        store_checked(t, dst, &v);
    }
    return DONE_OK;
}

static int exec_try(Node *s);

// Each kind of statement has a function of its own, so that every case of
// run_stmt is a jump to it: run_stmt keeps no frame and no registers, and an
// error raised in a statement unwinds past it without the unwinder reading
// a long description of how a large frame was laid out, nor searching its
// table of calls (about a third of the cost of an error caught one
// statement up).
[[gnu::noinline]] static int st_let(Node *s) { return fast_let(s) ? DONE_OK : exec_let(s); }
[[gnu::noinline]] static int st_print(Node *s) { exec_print(s); return DONE_OK; }
[[gnu::noinline]] static int st_input(Node *s) { exec_input(s); return DONE_OK; }
[[gnu::noinline]] static int st_line_input(Node *s) { exec_line_input(s); return DONE_OK; }
[[gnu::noinline]] static int st_dim(Node *s) { exec_dim(s); return DONE_OK; }
[[gnu::noinline]] static int st_redim(Node *s) { exec_redim(s); return DONE_OK; }
[[gnu::noipa]] static int st_stop(Node *s) { exec_stop(s); return DONE_OK; }   // noipa: see st_unavailable
[[gnu::noinline]] static int st_randomize(Node *) { orv_randomize(); return DONE_OK; }
[[gnu::noinline]] static int st_cls(Node *s) { exec_cls(s); return DONE_OK; }
[[gnu::noinline]] static int st_color(Node *s) { exec_color(s); return DONE_OK; }
[[gnu::noinline]] static int st_locate(Node *s) { exec_locate(s); return DONE_OK; }
[[gnu::noinline]] static int st_clear(Node *s) { exec_clear(s); return DONE_OK; }
[[gnu::noinline]] static int st_local(Node *s) { exec_local(s); return DONE_OK; }
[[gnu::noinline]] static int st_shared(Node *s) { exec_shared(s); return DONE_OK; }
[[gnu::noinline]] static int st_read(Node *s) { exec_read(s); return DONE_OK; }
[[gnu::noinline]] static int st_onstop(Node *s) { exec_onstop(s); return DONE_OK; }

[[gnu::noinline]] static int st_exec(Node *s) {   // the exit status is dropped: EXEC() gives it
    TempValue cmd;
    eval(&cmd.v, s->a);
    if (cmd.v.kind != V_STR) orv_fail("EXEC requires a string");
    run_command_sys(vtext(&cmd.v), nullptr);
    return DONE_OK;
}

[[gnu::noinline]] static int st_builtin(Node *s) {
    if (fast_append(s)) return DONE_OK;
    TempValue r;
    eval(&r.v, s->a);
    return DONE_OK;
}

[[gnu::noinline]] static int st_swap(Node *s) {
    if (!fast_swap(s)) exec_swap(s);
    return DONE_OK;
}

[[gnu::noinline]] static int st_restore(Node *) {
    data_pos = 0;
    return DONE_OK;
}

// Raises, but is not declared so (noipa keeps the compiler from finding
// out): a call that cannot return would need run_stmt to keep a frame.
[[gnu::noipa]] static int st_unavailable(Node *s) {
    switch (s->kind) {
    case N_ROW: exec_unavailable("ROW (window layout)", AREA_GUI);
    case N_END_GROUP: exec_unavailable("END of a window group", AREA_GUI);
    case N_PAGE: exec_unavailable("PAGE (window layout)", AREA_GUI);
    case N_PRINTER: exec_unavailable("PRINTER", AREA_CORE);
    case N_LPRINT_END: exec_unavailable("LPRINT END", AREA_CORE);
    default: orv_fail("Internal error: unknown statement");
    }
}

static int run_stmt(Node *s) {
    switch (s->kind) {
    case N_LET: return st_let(s);
    case N_PRINT: return st_print(s);
    case N_INPUT: return st_input(s);
    case N_LINPUT: return st_line_input(s);
    case N_IF: return exec_if(s);
    case N_SELECT: return exec_select(s);
    case N_DO: return exec_do(s);
    case N_FOR: return exec_for(s);
    case N_EXIT: return s->flag;
    case N_CALLSTMT: return exec_callstmt(s);
    case N_DIM: return st_dim(s);
    case N_REDIM: return st_redim(s);
    case N_STOP: return st_stop(s);
    case N_RANDOMIZE: return st_randomize(s);
    case N_CLS: return st_cls(s);
    case N_COLOR: return st_color(s);
    case N_LOCATE: return st_locate(s);
    case N_CLEAR: return st_clear(s);
    case N_LOCAL: return st_local(s);
    case N_SHARED: return st_shared(s);
    case N_EXEC: return st_exec(s);
    case N_BUILTIN_STMT: return st_builtin(s);
    case N_OPEN: case N_CLOSE: case N_WRITE_CH: case N_READ_CH: case N_FIELD_CH: case N_GET: case N_PUT:
    case N_ERASE: case N_SET: case N_ASK: case N_KILL: case N_NAME_AS:
        return exec_file_stmt(s);   // runs with error area 2
    case N_READ: return st_read(s);
    case N_RESTORE: return st_restore(s);
    case N_TRY: return exec_try(s);
    case N_ERROR: return exec_error(s);
    case N_RETURN: return exec_return(s);
    case N_SWAP: return st_swap(s);
    case N_ONSTOP: return st_onstop(s);
    default: return st_unavailable(s);
    }
}

int exec_stmt_in(Node *s) {
    orv_cur_line = s->line;
    cur_file = s->file;
    if (dbg_hook_fn) dbg_hook_fn(s);
    return run_stmt(s);
}

// ---- blocks and TRY ------------------------------------------------------------

int exec_block(Node *first) {
    stack_guard();
    return run_chain(first);
}

[[gnu::noinline]] static int exec_try(Node *s) {
    // 1. What an error must find again as it was.
    Scope *saved_sc = sc;
    int saved_depth = depth;
    int saved_area = err_area;
    FILE *saved_file = o_file;
    int saved_lp = o_lp;
    int *saved_col = o_col;
    int my_level = ++try_level;
    Value *saved_lets = let_next;
    struct Level {
        ~Level() { try_level--; }
    } level;
    // 2. The TRY block; EXIT and RETURN pass through.
    try {
        stack_guard();
        return run_chain(s->a);   // not exec_block: an error unwinds one frame fewer
    } catch (OrvError &) {
        if (my_level <= try_floor) throw;   // suspended by an event loop: to the top level
        let_temps_release(saved_lets);
        // 3. Caught: the calls abandoned on the way have released their scopes.
        err_user_code = 0;
        sc = saved_sc;
        var_ctx_new();
        depth = saved_depth;
        o_file = saved_file;
        o_lp = saved_lp;
        o_col = saved_col;
        copy_cut(last_err, sizeof last_err, err_msg);
        last_err_line = orv_cur_line;
        last_err_code = err_code_now;
        err_area = saved_area;
        cur_file = s->file;
        stack_rearm();
    }
    // The CATCH block runs outside the handler, so its errors go outward.
    return exec_block(s->b);
}

// ---- early DIM -----------------------------------------------------------------

static bool lit_number(const Node *x) {
    double v;
    return x && case_literal(x, &v);
}

static bool lit_values(const Node *lit) {
    for (const Node *x = lit->a; x; x = x->next) {
        if (x->kind == N_ARRAY_LIT) {
            if (!lit_values(x)) return false;
        } else if (!lit_number(x) && x->kind != N_STR) {
            return false;
        }
    }
    return true;
}

static bool early_item(const Node *item) {
    if (item->flag == 1) return true;
    for (const Node *b = item->a; b; b = b->next) {
        if (b->flag == 2) continue;
        if (b->a && !lit_number(b->a)) return false;
        if (!lit_number(b->b)) return false;
    }
    return !item->c || lit_values(item->c);
}

void exec_early_dim(Node *block) {
    for (Node *s = block; s; s = s->next) {
        if (s->kind != N_DIM) continue;
        bool all = true;
        for (Node *item = s->a; item && all; item = item->next) all = early_item(item);
        if (!all) continue;
        orv_cur_line = s->line;
        cur_file = s->file;
        exec_dim(s);
    }
}

// ---- stop and waiting ----------------------------------------------------------

void run_onstop() {
    orv_stop_requested.store(0);
    orv_onstop_busy.store(1);
    {
        // The run ends after the handler: an error in it must not land in a
        // TRY around the statement it interrupted and let the program go on.
        // Never resumed: whatever way the handler ends, the run ends.
        int suspended;
        try_suspend(&suspended);
        TempValue r;
        orv_call_user(&r.v, onstop_proc, nullptr);
    }
    con_flush();
    fflush(stdout);
    exit_code = 10;
    throw OrvStop{};
}

double orv_now_ms() { return win_now_ms(); }

void orv_delay_ms(double ms) {
    if (!(ms > 0)) return;
    con_flush();
    fflush(stdout);
    if (!orv_onstop_on.load() || orv_onstop_busy.load()) {
        win_sleep_ms(ms);
        return;
    }
    double end = win_now_ms() + ms;
    for (;;) {
        serve_stop();
        double left = end - win_now_ms();
        if (left <= 0) return;
        win_sleep_ms(left < 50 ? left : 50);
    }
}
