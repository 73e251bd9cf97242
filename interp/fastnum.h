// interp/fastnum.h - numeric expressions compiled once into a small tree of
// specialised functions, for the evaluator's hot paths.
// An expression qualifies when nothing in it can have an effect: literals,
// numeric variables, elements of numeric arrays, numeric fields of records
// held in variables or elements, and the operators on them.
// Calls of a FUNCTION whose body is made of such expressions over its
// parameters, IF and RETURN qualify too: the body is compiled once into a
// short list of steps (FastProc) that runs with its parameters in a frame of
// numbers.
// Such an expression may be evaluated twice without anyone noticing, so the
// compiled form never raises: anything unusual (a record where a number was
// expected, an index out of range, a division by zero, an overflow, a name
// not yet looked up in this context) makes it give up, and the tree walk then
// evaluates the node as always, with its errors in their order. Assignments
// of such an expression to a numeric variable, element or field are compiled
// the same way (the target is found without effects too).
#pragma once
#include <cmath>
#include <cstdint>

#include "node.h"
#include "eval.h"

struct FNode;
struct FastProc;
typedef double (*FastFn)(const FNode *f);
typedef Value *(*FastLoc)(const FNode *f);

// One operator, operand or element of a compiled expression.
struct FNode {
    FastFn fn;
    FastLoc loc;               // an element: its location (nullptr when it gives up)
    const FNode *na, *nb;      // operands held as compiled nodes
    Value *va, *vb;            // operands held as variables: their values, bound per name context
    double ka, kb;             // operands held as literals
    ArrayBlock *arr, *arr_b;   // an element, or operands held as elements: the arrays, bound per name context
    int nidx;                  // an element of several indices: how many (idx holds them)
    const FNode *idx[ARR_MAX_DIMS];
    const Node *field;         // a field: its node, whose cache holds the TYPE and position
    // A field: the last TYPE its node's cache was found to hold here, and the
    // field's position in it (a TYPE's fields never move), so that a record
    // of that TYPE needs no look at the node.
    mutable const void *field_type;
    mutable int field_pos;
    int pa, pb;                // operands held as parameters of a compiled body: their positions
    int parr;                  // an element of two indices of an array parameter: its position
    const FastProc *proc;      // a call: the compiled body, and
    const FNode **args;        // its arguments (nidx of them): a record parameter's is a location,
    TypeDef *const *rec_types; // and its TYPE is here (nullptr for a number; no array when none is a record)
    const unsigned char *arg_modes;   // a SUB's call: how each argument is passed (ARG_VALUE, ...)
};

// A pointer that binding fills from a name node's cache.
struct Bind {
    Node *name;                // N_NAME of a variable or N_CALL of an array
    Value **val;               // a variable's value location, or
    ArrayBlock **arr;          // an array's block
    int param;                 // with FastRoot.param_proc: the parameter's position (a slot), or
                               // BIND_GLOBAL: a main-program variable, where it always is
};
enum { BIND_GLOBAL = -1 };

// What Node.fast points to for a compiled expression or assignment.
struct FastRoot {
    const FNode *top;          // the expression (an assignment: its value)
    uint64_t ctx;              // the name context the binds were made in (0: never)
    int nbinds;
    Bind *binds;               // the variables' binds first, then the arrays'
    int nvalues;               // how many binds are variables'
    int gave_up;               // times the compiled form left the node to the tree walk
    int gave_up_max;           // after this many the tree walk keeps it
    Value *dst;                // an assignment to a variable: its value, bound with the rest
    const FNode *target;       // an assignment to an element or field: its location, and
    bool (*store)(const FastRoot *r);   // the whole assignment, value and store (false: it gave up)
    // When every bind is a parameter of this procedure: an activation whose
    // parameters all hold their own values or a variable's (Scope.plain_proc)
    // binds them from its entries without looking at the caches.
    Proc *param_proc;
    // Its calls may change main-program variables (undone when it gives
    // up): it is not a SELECT's compiled selector in a tight loop.
    bool writes;
};

// Node.fast: nullptr until the node is first run, then one of these or a FastRoot.
#define FAST_NONE ((void *)1)    // not compiled: the tree walk runs it
#define FAST_INNER ((void *)2)   // part of a compiled ancestor: the tree walk when that one gives up
#define FAST_TEXT ((void *)3)    // a comparison of two texts that does not compile (an element of a field array)
#define FAST_VIEWS ((void *)4)   // a comparison of two texts, one of them a text built-in (text_compare_views)

// Set by a compiled expression that gives up; its result is then ignored.
extern bool fast_bad;

// Counts the changes of any compiled form's state: a root (re)bound, or
// left to the tree walk for good. Whoever found roots bound in a name
// context may trust that finding while var_ctx and this count stay as
// they were then.
extern uint64_t fast_epoch;

// The out-of-line parts: compiling, binding, giving up.
bool fast_num_run(Node *n, double *x);
// A call of a text FUNCTION whose body compiles (n, compiled by fast_num's
// first look at it): true with its text in *out, false when the tree walk
// must make the call. Never raises; no effects.
bool fast_text_call(Node *n, Value *out);
void fast_compile_selector(Node *n);   // a SELECT's selector that is a variable alone
// A call of the FUNCTION proc with the numbers or texts a and b, by value
// (SORT's compare FUNCTION): true with its number in *out when its body
// compiles, changes nothing outside its frame and ran to its end; false when
// the tree walk must make the call. Never raises; no effects. What the call
// needs of proc is looked at once (fast_two_prepare): whether it is a
// numeric FUNCTION of two parameters, numbers or texts, and which are texts.
struct FastTwo {
    Proc *proc;
    bool fits;
    bool text[2];
};
void fast_two_prepare(FastTwo *t, Proc *p);
bool fast_call_two(const FastTwo *t, const Value *a, const Value *b, double *out);
bool fast_let_run(Node *s);
void fast_gave_up(Node *n);

inline bool fast_ready(const Node *n) { return (uintptr_t)n->fast > (uintptr_t)FAST_VIEWS; }
inline bool fast_open(const Node *n) { return !n->fast || fast_ready(n); }

// A root whose binds are all parameters (slots) or main-program variables,
// in an activation whose parameters hold their own values, a variable's or
// an array's (Scope.plain_proc), binds from the activation's entries; a main-program
// variable keeps its pointer while its cache's rule holds here (vars.cpp).
// False when that does not apply.
bool fast_global_holds(const Node *name);   // its cache's rule holds in this scope (fastnum.cpp)
bool fast_bind_arrays(FastRoot *r, const Scope *s);   // the array parameters' binds (fastnum.cpp)
inline bool fast_bind_params(FastRoot *r) {
    const Scope *s = sc;
    if (!r->param_proc || r->param_proc != s->plain_proc) return false;
    // Unbound until every pointer is filled: one that fails half-way must
    // not leave pointers into this activation under the old context.
    r->ctx = 0;
    fast_epoch++;
    for (int i = 0; i < r->nvalues; i++) {
        const Bind &b = r->binds[i];
        if (b.param == BIND_GLOBAL) {
            if (!fast_global_holds(b.name)) return false;
            continue;
        }
        VarEntry *e = &s->slots[b.param];
        *b.val = e->alias ? e->alias : &e->value;
    }
    if (r->nvalues < r->nbinds && !fast_bind_arrays(r, s)) return false;
    r->ctx = var_ctx;
    return true;
}

// The compiled form of the expression n (compiled at the first call): true
// with the number in *x, or false when the tree walk must evaluate n. Never
// raises; no effects.
inline bool fast_num_bound(Node *n, const FastRoot *r, double *x) {   // r bound for this run
    fast_bad = false;
    double v = r->top->fn(r->top);
    if (!fast_bad) {
        *x = v;
        return true;
    }
    fast_gave_up(n);
    return false;
}
inline bool fast_num(Node *n, double *x) {
    if (fast_ready(n)) {
        FastRoot *r = (FastRoot *)n->fast;
        if (r->ctx == var_ctx || fast_bind_params(r)) return fast_num_bound(n, r, x);
    }
    return fast_open(n) && fast_num_run(n, x);
}

// A FAST_TEXT comparison compared in place, without copying either text:
// true with 1 or 0 in *x, false when a name is not cached in this context
// (the tree walk then evaluates n). Never raises.
bool fast_text_compare(Node *n, double *x);

// A SELECT's text selector (a text leaf, or CHR$, STR$, MID$, LEFT$ or
// RIGHT$ of one with compiled numbers: no FUNCTION call), compiled at its
// first run: true with its text in *out (buf holds a character or a
// number's text; a whole text is TV_UNMEASURED, terminated), false when
// the tree walk must evaluate it. Never raises; no effects.
// fast_piece_bound runs a root bound for this run.
struct TextPiece;
bool fast_piece(Node *n, TextPiece *out, char *buf);
bool fast_piece_bound(const FastRoot *r, TextPiece *out, char *buf);
double fast_piece_fn(const FNode *f);   // the top's fn of such a root (as a number it gives up)

// A compiled assignment run once in the context it is bound in: true when
// it is done, false when it gave up (nothing is stored then). An assignment
// to a variable is inline; one to an element or field has its own function.
inline bool fast_let_bound(const FastRoot *r) {
    if (r->target) return r->store(r);
    Value *d = r->dst;
    if (d->kind != V_NUM) return false;   // before the value, which may change variables (FastRoot.writes)
    fast_bad = false;
    double v = r->top->fn(r->top);
    if (fast_bad) return false;
    d->num = v;
    return true;
}

// Whether x and y hold records of one TYPE (fastnum.cpp).
bool fast_same_records(const Value *x, const Value *y);

// A compiled SWAP of two numbers, two texts or two records of one TYPE (its
// FastRoot holds the two locations, top and target), run once in the context
// it is bound in: false when it gave up (nothing changed then). Texts and
// records trade their blocks, as exec_swap does.
inline bool fast_swap_bound(const FastRoot *r) {
    fast_bad = false;
    Value *x = r->top->loc(r->top);
    Value *y = r->target->loc(r->target);
    if (fast_bad || !x || !y || x->kind != y->kind || (x->kind != V_NUM && x->kind != V_STR && !fast_same_records(x, y)))
        return false;
    Value t = *x;
    *x = *y;
    *y = t;
    return true;
}
bool fast_swap_run(Node *s);
// Whether one side of the compiled SWAP r is the variable whose value is at v.
bool fast_swap_has_var(const FastRoot *r, const Value *v);

// A compiled statement s from its form: BOUND runs it in the context it is
// bound in; FIRST compiles and binds it at its first runs (and then runs
// it). True when it is done; false when it gave up or is not compiled.
template <bool (*BOUND)(const FastRoot *)> inline bool fast_stmt_bound(Node *s, const FastRoot *r) {
    if (BOUND(r)) return true;
    fast_gave_up(s);
    return false;
}
template <bool (*BOUND)(const FastRoot *), bool (*FIRST)(Node *)> inline bool fast_stmt(Node *s) {
    if (fast_ready(s)) {
        FastRoot *r = (FastRoot *)s->fast;
        if (r->ctx == var_ctx || fast_bind_params(r)) return fast_stmt_bound<BOUND>(s, r);
    }
    return fast_open(s) && FIRST(s);
}

// Runs SWAP s (N_SWAP) from its compiled form when both sides are numbers,
// or both texts, found without effects (variables, elements, fields): true when it is done,
// false when exec_swap must run it. Never raises.
inline bool fast_swap(Node *s) { return fast_stmt<fast_swap_bound, fast_swap_run>(s); }

// A compiled SUB call statement (its FastRoot's top is the call), run once
// in the context it is bound in: false when it gave up (nothing changed then).
inline bool fast_call_bound(const FastRoot *r) {
    fast_bad = false;
    r->top->fn(r->top);
    return !fast_bad;
}
bool fast_call_run(Node *s);

// Runs the SUB call s (N_CALLSTMT naming a SUB whose body compiles) from its
// compiled form: true when it is done, false when orv_call_user must run it.
// Never raises.
inline bool fast_call(Node *s) { return fast_stmt<fast_call_bound, fast_call_run>(s); }

// Whether the compiled assignment r is "a(v) = x" for a one-dimensional
// array a, the variable whose value is at index_var, and x a literal (1) or
// a variable (2): its kind then, else 0.
int fast_fill_kind(const FastRoot *r, const Value *index_var);

// A whole number as std::trunc and std::floor round it, exactly, without
// the instruction for it that not every x86-64 processor has.
inline double whole_toward_zero(double q) {
    if (!(std::fabs(q) < 4503599627370496.0)) return q;   // 2^52: whole already (or not finite)
    return std::copysign((double)(int64_t)q, q);           // the sign of a zero kept
}
inline double whole_below(double q) {
    double t = whole_toward_zero(q);
    return t > q ? t - 1 : t;
}

// Whether the compiled expression f is "v op k", v a variable (f->va), k a
// literal (f->kb) and op +, -, *, /, \ or MOD (never by 0): op then (OP_ADD,
// ...), else 0. A loop's step may then compute it in place, with the same
// arithmetic, giving up where f would.
int fast_var_k_kind(const FNode *f);
// Whether f is a variable alone (f->va).
bool fast_is_var(const FNode *f);
// Whether f is "v op w" of two variables (f->va, f->vb) with op +, - or *:
// op then, else 0.
int fast_var_var_kind(const FNode *f);

// Whether the compiled expression f is an element of the one-dimensional
// array f->arr at the variable f->va, "a(v)" (1) or "a(v + k)" (2, k in
// f->ka; "a(v - k)" too), else 0.
int fast_elem_read_kind(const FNode *f);

// Whether the compiled assignment r is "a(v) = x" or "a(v + k) = x" (then
// *target_plus is set), its target as fast_elem_read_kind finds it, with x a
// literal (FAST_STORE_K: r->top->ka), a variable (FAST_STORE_V:
// r->top->va), an element "b(w)" or "b(w + k)" (FAST_STORE_EL,
// FAST_STORE_ELK: r->top) or a compiled node (FAST_STORE_N: r->top): which,
// else FAST_STORE_OTHER. The value is taken before the element.
enum { FAST_STORE_OTHER, FAST_STORE_K, FAST_STORE_V, FAST_STORE_EL, FAST_STORE_ELK, FAST_STORE_N };
int fast_elem_store_kind(const FastRoot *r, bool *target_plus);

// Whether the compiled expression f is "v + e" or "v - e", v a variable
// (f->va) and e a compiled node (f->nb) taken first: OP_ADD or OP_SUB, else 0.
int fast_var_node_kind(const FNode *f);

// Whether the compiled expression f is "v + b(w)" or "v - b(w)", v a
// variable (f->va) and b(w) an element of the one-dimensional array
// f->arr_b at the variable f->vb, or at f->vb + f->kb (then *plus is set):
// OP_ADD or OP_SUB, else 0.
int fast_var_elem_kind(const FNode *f, bool *plus);

// Whether the compiled expression f is a comparison "v op k" or "v op w" of a
// variable (f->va) with a literal (f->kb) or a variable (f->vb; *second_var
// is then set): its answers as a mask, else 0. Bit 0 is set when it holds
// for operands that are equal (or unordered), bit 1 when the first is less,
// bit 2 when it is greater; a loop's step may then compute it in place.
int fast_cmp_mask(const FNode *f, bool *second_var);
// The same for a comparison of a compiled node (f->na) with a literal or a variable.
int fast_cmp_mask_node(const FNode *f, bool *second_var);

// Whether f is "a AND b" of two compiled nodes (into *a and *b).
bool fast_and_operands(const FNode *f, const FNode **a, const FNode **b);

// Whether a comparison whose answers are mask (as fast_cmp_mask gives them)
// holds for x and y.
inline bool fast_mask_holds(int mask, double x, double y) {
    return mask >> ((x < y) | (x > y) << 1) & 1;   // at 0: equal or unordered, 1: less, 2: greater
}

// Runs the statement s (N_BUILTIN_STMT) from its compiled form when it is
// APPEND of a number, found without effects, to a list of numbers: true when
// it is done, false when the statement must run the ordinary way. Never raises.
// Its FastRoot is an assignment's: the value, and the list as its target.
bool fast_append_run(Node *s);
// READ of one numeric variable from its compiled form (store_read): true
// when it is done, false when exec_read must run it.
bool fast_read_run(Node *s);
inline bool fast_read(Node *s) { return fast_stmt<fast_let_bound, fast_read_run>(s); }
inline bool fast_append(Node *s) { return fast_stmt<fast_let_bound, fast_append_run>(s); }

// Runs the assignment s (N_LET) from its compiled form: true when it is done,
// false when exec_let must run it. Never raises.
inline bool fast_let(Node *s) { return fast_stmt<fast_let_bound, fast_let_run>(s); }
