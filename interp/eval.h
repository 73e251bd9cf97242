// interp/eval.h - the expression evaluator and the array/record access it uses.
// Every function may raise (OrvError); results are owned by the caller.
#pragma once
#include "node.h"
#include "value.h"
#ifdef __SSE2__
#include <emmintrin.h>
#endif

struct RefPath;

// ---- Evaluation (eval.cpp) ----
void eval(Value *out, Node *n);                 // calls stack_check on entry; *out is not looked at
// Evaluates n: a number is stored in *x and the result is true (*out is then
// not looked at, or holds that number); any other value goes to *out, owned by
// the caller, and the result is false. The same checks and errors as eval.
bool eval_num_or(Node *n, double *x, Value *out);
void orv_eval_val(Value *out, Node *n);         // the same, for modules
double orv_eval_num(Node *n);                   // requires a number
int cond_true(Node *n);                         // 0 or 1; a string is an error
int orv_num_arg(Node *n, const char *fname, const char *what);
int compare_values(const Value *a, const Value *b);
// A comparison operator (OP_EQ..OP_GE) applied to c, the sign of a comparison: 1 or 0.
inline int compare_op(int op, int c) {
    switch (op) {
    case OP_EQ: return c == 0;
    case OP_NE: return c != 0;
    case OP_LT: return c < 0;
    case OP_GT: return c > 0;
    case OP_LE: return c <= 0;
    default: return c >= 0;
    }
}
// Copies a value into *out (numbers as they are, texts copied, records deep);
// *out is not looked at. Never raises.
void value_copy(Value *out, const Value *v);
// Rounds half up into 64 bits, saturating; NaN gives 0. Never raises.
// A whole number rounds to itself (the common index) inline; the rest is a call.
long long round_ll_other(double x);
[[gnu::always_inline]] inline long long round_ll(double x) {
    if (x > -4e15 && x < 4e15) {
        long long i = (long long)x;
        if ((double)i == x) return i;
    }
    return round_ll_other(x);
}

// round_ll for an index into an array, whose bounds are 32-bit: a whole
// number converts exactly, in one instruction that is defined for every
// double (anything out of the 64-bit range gives the lowest value, which
// differs from it); any other goes to round_ll. Whole numbers of 4e15 and
// up, which round_ll may round to a neighbour, are out of every array's
// range either way.
[[gnu::always_inline]] inline long long index_ll(double x) {
#ifdef __SSE2__
    long long i = _mm_cvttsd_si64(_mm_set_sd(x));
    if ((double)i == x) return i;
    return round_ll(x);
#else
    return round_ll(x);
#endif
}

// The element of the one-dimensional array a at index x, or nullptr when a
// has other dimensions or x is out of its range (an empty list has size 0).
[[gnu::always_inline]] inline Value *elem1_at(const ArrayBlock *a, double x) {
    if (a->ndims != 1) return nullptr;
    // In unsigned arithmetic: below the lower bound is huge, and nothing overflows.
    unsigned long long i = (unsigned long long)index_ll(x) - (unsigned long long)(long long)a->lower[0];
    if (i >= (unsigned long long)a->size[0]) return nullptr;
    return &a->items[i];
}

// stack_check at the cost of one comparison while the stack is not near its
// limit (the full check raises the error). Fuzz builds always take the full
// check, which also counts their steps.
inline void stack_guard() {
#ifdef ORV_FUZZ
    stack_check();
#else
    // The stack grows down: a frame above the base wraps round to a large
    // distance, and stack_check then measures properly.
    uintptr_t here = (uintptr_t)__builtin_frame_address(0);
    if (stack_base && stack_base - here > stack_usable) stack_check();
#endif
}

// A temporary value, released however the function that holds it is left.
struct TempValue {
    Value v{};
    TempValue() = default;
    ~TempValue() {
        if (v.kind != V_NUM || v.str || v.ref) vfree(&v);
    }
    TempValue(const TempValue &) = delete;
    TempValue &operator=(const TempValue &) = delete;
};

// ---- Arrays and records (arrays.cpp) ----
// Locations returned stay valid until the program next changes the container
// (a REDIM, a list operation, an assignment to the record): use them at once.
Value *lvalue_ptr(Node *target);                // location to write
Value *elem_ptr(const char *name, Node *indices);
Value *elem_node_ptr(Node *call);               // the element an N_CALL of an array names (for reading)
Value *field_slot(Node *field_node);            // the field itself (an array field as kind 3)
Value *field_ptr(Node *field_node);             // with the optional index applied
ArrayBlock *orv_array_arg(Node *arg);           // nullptr when arg names no array
ArrayBlock *out_array(Node *arg, const char *bname);
void fill_array(ArrayBlock *a, char **texts, int n); // takes over the texts, not the vector
// Element location from an index list; a must stay alive while the indices
// are evaluated (an array owned or borrowed by a variable entry).
Value *arr_elem(ArrayBlock *a, const char *name, Node *indices);
// New blocks, owned by the caller (arr_free). depth is the record nesting depth.
ArrayBlock *arr_make(Node *bounds, const char *name, const char *type_name, int depth);
// Every element of a block without a TYPE released and set as arr_make sets it
// for the array name (a number, or an empty text for a name with $).
void arr_refill(ArrayBlock *a, const char *name);
ArrayBlock *arr_from_lit(Node *lit, int base, const char *name);
void rec_new(Value *out, TypeDef *t, int depth);   // *out is not looked at
// Stores v into the location dst as an assignment does: a record of the same
// TYPE is copied into the existing record block (its field arrays keep their
// blocks), anything else by vset. Does not check kinds.
void store_value(Value *dst, const Value *v);
// DIM and REDIM statements (N_DIM, N_REDIM).
void exec_dim(Node *stmt);
void exec_redim(Node *stmt);

// Array built-ins on unevaluated arguments: UBOUND, LBOUND, SIZE (75-77) and
// APPEND, INSERT, REMOVE, FIND (114-117).
void arr_query_builtin(Value *res, int idx, Node *args, const char *name);
void list_builtin(Value *res, int idx, Node *args, const char *name);
// APPEND of the number x to the list a, for a compiled APPEND of a list of
// numbers: false, with nothing changed, where list_builtin would raise (a
// list of records, not one dimension, SORT working on it, the largest size).
// Never raises.
bool list_append_num(ArrayBlock *a, double x);
// The same for a list of texts: the heap text (nullptr for "") becomes its
// new last element; false, the text not taken, where list_append_num's are.
bool list_append_text(ArrayBlock *a, char *text);

// ---- Variables (vars.cpp) ----
// Lookup in the current scope: the local table, the outer one, the EXTERNAL
// check (reading only), then creation with the initial value (in the outer
// table when there is one, else the local one).
VarEntry *var_for_read(const char *name);
VarEntry *var_for_write(const char *name);
// The same through the cache of a name node (N_NAME, N_CALL, N_FOR text).
VarEntry *var_node_read(Node *n);
VarEntry *var_node_write(Node *n);
// An entry in the local table or the outer one, or nullptr; no creation, no check.
VarEntry *var_find(const char *name);
// The same through the cache of a name node (an array name of N_CALL).
VarEntry *var_node_find(Node *n);
// Raises the "belongs to the main program" error when the current scope is
// an EXTERNAL procedure and the main program has the name.
void var_external_check(const char *name);
// Adds an entry to a live table (tadd) and invalidates the name caches.
VarEntry *var_add(VarTable *t, const char *name);
VarEntry *var_add_at(VarTable *t, const char *name, unsigned h);   // the same, h being vt_hash(name)
// tadd for the local table of a running procedure (calls.cpp): the entry
// comes from the call's frame and goes with it; h is vt_hash(name).
VarEntry *frame_entry_add(VarTable *t, const char *name, unsigned h);
// The cache of a name node (vars.cpp says when each kind is valid); Node.slot
// SLOT_VAR_CACHE marks a node whose ref points to one.
enum { SLOT_VAR_CACHE = 0x56415243 };
enum { NC_SERIAL = 0, NC_PARAM = 1, NC_GLOBAL = 2, NC_LOCAL = 3 };
struct NameCache {
    VarEntry *e;
    const char *name;    // a node copied with its cache and given another name must not use it
    uint64_t serial;     // NC_SERIAL: the activation's serial
    Proc *proc;          // NC_PARAM, NC_GLOBAL, NC_LOCAL: the procedure (nullptr for the main program)
    int kind;
    int k;               // NC_PARAM: the parameter's position; NC_LOCAL, NC_GLOBAL: the name's chain
    const char *entry_name;   // NC_LOCAL: the name text the entry was made with
    // The context (var_ctx) in which e was last confirmed, and e's value
    // location (nullptr for an array or a reference path): while var_ctx is
    // unchanged the lookup would find e again, and e and its location live.
    uint64_t ctx;
    Value *val;
};
// The name-resolution context: a new value whenever the current scope
// changes, a table gains an entry or a scope's unsettled flag changes. Every
// value is issued once (var_ctx_issued), so a cache stamped with the current
// value was confirmed in exactly this context. A call that returns gives its
// caller's value back (calls.cpp): the call changed no name of the caller's.
extern uint64_t var_ctx;
extern uint64_t var_ctx_issued;
inline void var_ctx_new() { var_ctx = ++var_ctx_issued; }
// NC_GLOBAL's rule without a look at the table: the main program, or an
// activation of the cache's procedure past its binding that added no name to
// the cached name's chain. global_cache_holds is the whole rule (vars.cpp).
inline bool global_cache_quick(const NameCache *c, const Scope *s) {
    return c->proc == s->proc && !s->binding && !((s->added_chains >> c->k) & 1);
}
bool global_cache_holds(const NameCache *c, const Scope *s);
// The rest of var_node_cached, out of line (vars.cpp): the cache c of a
// node, made in another context, checked for this one by its kind's rule and,
// when it holds, stamped with it.
VarEntry *var_node_confirm(NameCache *c);
// The entry a name node's cache holds for the current scope, or nullptr when
// the name must be looked up; a cache made in another context is checked
// for this one and, when it holds, stamped with it. Never raises.
inline VarEntry *var_node_cached(Node *n) {
    if (n->slot != SLOT_VAR_CACHE) return nullptr;
    NameCache *c = (NameCache *)n->ref;
    if (c->name != n->text) return nullptr;
    if (c->ctx == var_ctx) return c->e;
    return var_node_confirm(c);
}

// The value location of the name node n, whose own cache is c, when the
// cache holds in this scope without a look at any table; nullptr when the
// name must be confirmed or looked up, or has no location of its own (an
// array, a reference path). Never raises.
[[gnu::always_inline]] inline Value *name_quick_loc(const Node *n, NameCache *c) {
    if (c->ctx == var_ctx) return c->val;   // the cache confirmed in this context
    if (n->ref_kind != RK_VAR) return nullptr;
    if (c->kind == NC_PARAM && c->proc == sc->plain_proc && c->val) {
        // A parameter is entry k of any activation of its procedure that has
        // bound it: no context to confirm. Every entry holds its own value, a
        // variable's, or an array (c->val nullptr: a parameter is an array in
        // every activation or in none).
        VarEntry *pe = &sc->slots[c->k];
        return pe->alias ? pe->alias : &pe->value;
    }
    if (c->kind == NC_GLOBAL && global_cache_quick(c, sc)) {
        c->ctx = var_ctx;   // a main-program entry, where it always was: confirmed for this context
        return c->val;
    }
    return nullptr;
}

// A literal, or a numeric variable whose entry the node's cache holds: its
// number in *x without a call (true); false when n needs evaluating. Never raises.
bool eval_leaf_confirm(Node *n, double *x);   // the rest of eval_leaf_num, out of line (vars.cpp)
[[gnu::always_inline]] inline bool eval_leaf_num(Node *n, double *x) {
    if (n->kind == N_NUM) {
        *x = n->num;
        return true;
    }
    if (n->slot != SLOT_VAR_CACHE || n->kind != N_NAME) return false;   // no cache: a lookup is needed
    NameCache *c = (NameCache *)n->ref;
    if (c->name != n->text) return false;   // a copied node's cache is not its own
    const Value *v = name_quick_loc(n, c);
    if (!v) return c->ctx != var_ctx && eval_leaf_confirm(n, x);
    if (v->kind != V_NUM) return false;
    *x = v->num;
    return true;
}

// ---- Quick element and field access (the hot loops' cases) ----
// Small enough to inline anywhere: they take only caches already confirmed
// in this context (the general paths confirm them, so from the second run of
// a node in a context these apply), and they call nothing.

// A literal, or a numeric variable whose cache is confirmed in this context
// (eval_leaf_num without the confirming). Never raises.
[[gnu::always_inline]] inline bool quick_leaf(const Node *n, double *x) {
    if (n->kind == N_NUM) {
        *x = n->num;
        return true;
    }
    if (n->slot != SLOT_VAR_CACHE || n->kind != N_NAME) return false;
    const NameCache *c = (const NameCache *)n->ref;
    if (c->ctx != var_ctx || c->name != n->text || !c->val || c->val->kind != V_NUM) return false;
    *x = c->val->num;
    return true;
}

// What an index usually is: a quick_leaf, or + - * of two. The result of an
// operator may be an infinity or NaN, where the evaluator raises instead.
// Has no effects, so the evaluator may evaluate it again. Never raises.
[[gnu::always_inline]] inline bool quick_sum(const Node *x, double *dv) {
    if (quick_leaf(x, dv)) return true;
    double l, r;
    if (x->kind != N_BIN || !quick_leaf(x->a, &l) || !quick_leaf(x->b, &r)) return false;
    if (x->op == OP_ADD) *dv = l + r;
    else if (x->op == OP_SUB) *dv = l - r;
    else if (x->op == OP_MUL) *dv = l * r;
    else return false;
    return true;
}
// The same when the result is the evaluator's: finite.
[[gnu::always_inline]] inline bool quick_index(const Node *x, double *dv) {
    return quick_sum(x, dv) && *dv - *dv == 0;   // false for an infinity or NaN
}

// The position of a quick_sum index in dimension d of a, when it is a whole
// number inside the bounds; -1 otherwise. Never raises.
[[gnu::always_inline]] inline long long quick_pos(const ArrayBlock *a, int d, const Node *x) {
    double dv;
    if (!quick_sum(x, &dv)) return -1;   // an infinity or NaN fails the bounds below
    // Inside the bounds as a double first (NaN fails), so the conversion is
    // defined; an index that is not whole is rounded by the general path. An
    // empty list has size 0: nothing is inside, and the general path says so.
    double lo = a->lower[d];
    if (!(dv >= lo && dv <= lo + (a->size[d] - 1))) return -1;
    int32_t i = (int32_t)dv;
    if ((double)i != dv) return -1;
    return (long long)i - a->lower[d];
}
// The element of a one-dimensional array at one quick_sum index, when it is
// a whole number inside the bounds; nullptr otherwise. Never raises.
[[gnu::always_inline]] inline Value *quick_elem_of(const ArrayBlock *a, const Node *x) {
    if (a->ndims != 1 || !x || x->next) return nullptr;
    long long k = quick_pos(a, 0, x);
    return k >= 0 ? &a->items[k] : nullptr;
}

// The element an N_CALL of an array names, for the plain case only: the
// node's cache confirmed, an array the entry owns or borrows directly, and
// quick_elem_of's index. In every other case (nullptr) the caller takes
// elem_node_ptr or lvalue_ptr, which do the same again with every check in
// its order. The location is good only until the program next changes the
// array: use it at once. Never raises.
[[gnu::always_inline]] inline Value *elem_quick(const Node *call) {
    if (call->slot != SLOT_VAR_CACHE || call->ref_kind != RK_VAR) return nullptr;
    const NameCache *c = (const NameCache *)call->ref;
    if (c->ctx != var_ctx || c->name != call->text) return nullptr;
    const VarEntry *e = c->e;
    if (!e->is_array || e->path) return nullptr;
    return quick_elem_of(e->array, call->a);
}

// The field a field node names, of an element elem_quick finds, of a record
// variable whose cache is confirmed or of such a field, when the field
// position cached in the node is for this record's TYPE: the field when it
// is not an array and the node has no index, the element when it is one and
// the node's index is quick_elem_of's; nullptr otherwise (the caller takes
// field_ptr or lvalue_ptr). The same lifetime as elem_quick. Never raises.
Value *field_quick_out(const Node *f);   // field_quick, out of line (arrays.cpp)
inline Value *field_quick(const Node *f) {
    if (f->ref_kind <= 0) return nullptr;
    const Node *b = f->a;
    const Value *base;
    if (b->kind == N_CALL) {
        base = elem_quick(b);
    } else if (b->kind == N_NAME && b->slot == SLOT_VAR_CACHE && b->ref_kind == RK_VAR) {
        const NameCache *c = (const NameCache *)b->ref;
        base = c->ctx == var_ctx && c->name == b->text ? c->val : nullptr;   // nullptr for an array or a path
    } else if (b->kind == N_FIELD) [[unlikely]] {
        base = field_quick_out(b);   // a record inside a record
    } else {
        return nullptr;
    }
    if (!base || base->kind != V_REC || !base->ref) return nullptr;
    const RecordBlock *r = (const RecordBlock *)base->ref;
    if (r->type != f->ref) return nullptr;
    Value *v = &r->fields[f->ref_kind - 1];
    if (f->flag & 1) return v->kind == V_ARR && v->ref ? quick_elem_of((const ArrayBlock *)v->ref, f->b) : nullptr;
    return v->kind == V_ARR ? nullptr : v;
}

// The value an entry stands for (through its alias or reference path).
// Raises only when a reference path no longer resolves.
Value *ref_path_value(const RefPath *p);
inline Value *var_value(VarEntry *e) {
    if (e->path) return ref_path_value(e->path);
    return e->alias ? e->alias : &e->value;
}
// The array of an array entry (through its reference path when it borrows a
// record's array field).
ArrayBlock *var_array(VarEntry *e);
// Bumped whenever an entry is added to a live table (the name caches need
// no more than var_ctx and Scope.serial; vars.cpp says why).
extern uint64_t var_epoch;
// A unique serial for a new procedure activation (Scope.serial).
extern uint64_t scope_serial_next;
inline uint64_t scope_new_serial() { return scope_serial_next++; }
