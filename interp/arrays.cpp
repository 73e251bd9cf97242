// interp/arrays.cpp - arrays, lists and records.
// Builds array blocks (DIM bounds, { } literals, REDIM with PRESERVE) and
// record values, finds elements and fields (as a path from a stable root,
// locate.h), and runs the list built-ins (APPEND, INSERT, REMOVE, FIND) and
// the size queries (LBOUND, UBOUND, SIZE), plus the array helpers the other
// built-ins use. Sizes are computed in 64 bits; offsets are size_t.
// Divisions: blocks, records, paths, element and field access, DIM and REDIM,
// list built-ins, size queries, helpers for built-ins.
#include "btab.h"
#include "errors.h"
#include "eval.h"
#include "locate.h"
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

// ---- blocks --------------------------------------------------------------------

// Owns a block under construction, freed if an error leaves early.
struct BlockHolder {
    ArrayBlock *a = nullptr;
    ~BlockHolder() { arr_free(a); }
    ArrayBlock *take() {
        ArrayBlock *r = a;
        a = nullptr;
        return r;
    }
};

static ArrayBlock *block_new() {
    ArrayBlock *a = (ArrayBlock *)orv_xmalloc(sizeof(ArrayBlock));
    memset(a, 0, sizeof *a);
    return a;
}

// Sets every element to its initial value: records of elem_type, else 0, or ""
// for an array whose name ends in "$". count must already be the number of
// allocated items; on an error the items built so far are valid values
// (arr_free releases them).
static void init_items(ArrayBlock *a, size_t from, int depth, bool text) {
    Value init = vnum(0);
    if (text) init.kind = V_STR;   // the empty string is stored as no text
    for (size_t i = from; i < (size_t)a->count; i++) a->items[i] = init;
    if (!a->elem_type) return;
    for (size_t i = from; i < (size_t)a->count; i++) rec_new(&a->items[i], a->elem_type, depth + 1);
}

// The list library has the same check (files.h); this one keeps the core
// independent of it.
static void pin_check(ArrayBlock *a, const char *name) {
    if (a && a->pins > 0)
        orv_fail("%s cannot change while SORT is working on it - change it after SORT has finished", name);
}

static double bound_num(Node *e) { return orv_eval_num(e); }

// arr_make with REDIM PRESERVE's rule: a dimension without an explicit lower
// bound keeps keep_lower[d] when d < keep_n.
static ArrayBlock *make_block(Node *bounds, const char *name, TypeDef *et, int depth, const int32_t *keep_lower,
                              int keep_n) {
    BlockHolder h;
    h.a = block_new();
    ArrayBlock *a = h.a;
    a->elem_type = et;
    if (!bounds) {   // the one-element block without dimensions
        a->ndims = 0;
        a->count = 1;
        a->items = (Value *)orv_xmalloc(sizeof(Value));
        init_items(a, 0, depth, name && orv_is_str_name(name));
        return h.take();
    }
    if (bounds->flag == 2) {   // empty "()": an empty list
        a->ndims = 1;
        a->lower[0] = keep_n > 0 && !bounds->a ? keep_lower[0] : (int32_t)bounds->num;
        a->size[0] = 0;
        a->count = 0;
        return h.take();
    }
    long long total = 1;
    int d = 0;
    for (Node *b = bounds; b; b = b->next, d++) {
        if (d >= ARR_MAX_DIMS) orv_fail("Array %s has too many dimensions (max %d)", name, (int)ARR_MAX_DIMS);
        long long lo;
        if (b->a) lo = round_ll(bound_num(b->a));
        else if (d < keep_n) lo = keep_lower[d];
        else lo = (long long)b->num;
        long long hi = round_ll(bound_num(b->b));
        if (hi < lo) orv_fail("Invalid range for array %s (%lld TO %lld)", name, lo, hi);
        // Bounds are 32-bit; a range that does not fit is too large whatever its size.
        if (lo < INT32_MIN || hi > INT32_MAX) orv_fail("Array %s is too large", name);
        long long size = hi - lo + 1;
        if (size > ARR_MAX_ELEMS) orv_fail("Array %s is too large", name);
        total *= size;
        if (total > ARR_MAX_ELEMS) orv_fail("Array %s is too large", name);
        a->lower[d] = (int32_t)lo;
        a->size[d] = (int32_t)size;
    }
    a->ndims = d;
    a->items = (Value *)orv_xmalloc(sizeof(Value) * (size_t)total);
    a->count = (int32_t)total;
    init_items(a, 0, depth, name && orv_is_str_name(name));
    return h.take();
}

static TypeDef *type_or_fail(const char *type_name) {
    TypeDef *t = find_type(type_name);
    if (!t) orv_fail("Unknown type %s (define it with TYPE ... END TYPE)", type_name);
    return t;
}

void arr_refill(ArrayBlock *a, const char *name) {
    for (int32_t i = 0; i < a->count; i++) vfree(&a->items[i]);
    init_items(a, 0, 0, name && orv_is_str_name(name));
}

ArrayBlock *arr_make(Node *bounds, const char *name, const char *type_name, int depth) {
    TypeDef *et = type_name ? type_or_fail(type_name) : nullptr;
    return make_block(bounds, name, et, depth, nullptr, 0);
}

// ---- array literals ----

static long long chain_len(Node *n) {
    long long k = 0;
    for (; n; n = n->next) k++;
    return k;
}

static void lit_shape(Node *group, int level, int ndims, const long long *size, const char *name, long long row) {
    long long k = chain_len(group->a);
    if (k != size[level]) {
        if (level == 1)
            orv_fail("DIM %s() = {...}: row %lld has %lld values, row 1 has %lld - every row needs the same number",
                     name, row, k, size[1]);
        orv_fail("DIM %s() = {...}: the parts in { } have different lengths (%lld and %lld) - they must be the same",
                 name, size[level], k);
    }
    long long i = 1;
    for (Node *x = group->a; x; x = x->next, i++) {
        bool is_group = x->kind == N_ARRAY_LIT;
        if (level < ndims - 1) {
            if (!is_group)
                orv_fail("DIM %s() = {...}: a value where a row in { } should be - every row needs { }", name);
            lit_shape(x, level + 1, ndims, size, name, level == 0 ? i : row);
        } else if (is_group) {
            orv_fail("DIM %s() = {...}: a row in { } where a value should be - every row needs the same depth", name);
        }
    }
}

static void lit_store(Node *group, int level, int ndims, ArrayBlock *a, size_t *pos, const char *name, bool text) {
    for (Node *x = group->a; x; x = x->next) {
        if (level < ndims - 1) {
            lit_store(x, level + 1, ndims, a, pos, name, text);
            continue;
        }
        long long k = (long long)*pos + 1;
        TempValue v;
        eval(&v.v, x);
        if (v.v.kind == V_REC || v.v.kind == V_ARR)
            orv_fail("DIM %s() = {...}: value %lld is a structure - only numbers or text", name, k);
        if (text && v.v.kind == V_NUM)
            orv_fail("DIM %s() = {...}: %s holds text - value %lld is a number (STR$ makes text of it)", name, name, k);
        if (!text && v.v.kind == V_STR)
            orv_fail("DIM %s() = {...}: %s holds numbers - value %lld is text (a list of text needs a name with $: %s$)",
                     name, name, k, name);
        a->items[*pos] = v.v;
        v.v = vnum(0);
        (*pos)++;
    }
}

ArrayBlock *arr_from_lit(Node *lit, int base, const char *name) {
    BlockHolder h;
    h.a = block_new();
    ArrayBlock *a = h.a;
    if (!lit->a) {   // {}: an empty list
        a->ndims = 1;
        a->lower[0] = base;
        return h.take();
    }
    int ndims = 1;
    for (Node *g = lit; g->a && g->a->kind == N_ARRAY_LIT; g = g->a) {
        ndims++;
        if (ndims > ARR_MAX_DIMS)
            orv_fail("DIM %s() = {...}: too many levels of { } (max %d)", name, (int)ARR_MAX_DIMS);
    }
    long long size[ARR_MAX_DIMS] = {0, 0, 0, 0};
    Node *g = lit;
    for (int d = 0; d < ndims; d++) {
        if (!g->a) orv_fail("DIM %s() = {...}: a row in { } is empty - every row needs values", name);
        size[d] = chain_len(g->a);
        g = g->a;
    }
    lit_shape(lit, 0, ndims, size, name, 1);
    long long total = 1;
    for (int d = 0; d < ndims; d++) {
        total *= size[d];
        if (size[d] > ARR_MAX_ELEMS || total > ARR_MAX_ELEMS) orv_fail("Array %s is too large", name);
        a->lower[d] = base;
        a->size[d] = (int32_t)size[d];
    }
    a->ndims = ndims;
    a->items = (Value *)orv_xmalloc(sizeof(Value) * (size_t)total);
    // Elements not stored yet hold number 0, so a failing value frees cleanly.
    a->count = (int32_t)total;
    for (long long i = 0; i < total; i++) a->items[i] = vnum(0);
    size_t pos = 0;
    lit_store(lit, 0, ndims, a, &pos, name, orv_is_str_name(name));
    return h.take();
}

// ---- records -------------------------------------------------------------------

void rec_new(Value *out, TypeDef *t, int depth) {
    *out = vnum(0);
    if (depth > REC_MAX_DEPTH) orv_fail("Structures nested too deep (TYPE %s)", t->name);
    RecordBlock *r = (RecordBlock *)orv_xmalloc(sizeof(RecordBlock));
    r->type = t;
    r->fields = (Value *)orv_xmalloc(sizeof(Value) * (size_t)(t->nfields > 0 ? t->nfields : 1));
    for (int i = 0; i < t->nfields; i++) r->fields[i] = vnum(0);
    out->kind = V_REC;
    out->ref = r;
    // From here an error releases the fields built so far with the record.
    struct Guard {
        Value *v;
        bool done = false;
        ~Guard() {
            if (!done) vfree(v);
        }
    } guard{out};
    for (int i = 0; i < t->nfields; i++) {
        const TypeField *f = &t->fields[i];
        Value *fv = &r->fields[i];
        if (f->bounds) {
            ArrayBlock *a = arr_make(f->bounds, f->name, f->type_name, depth);
            fv->kind = V_ARR;
            fv->ref = a;
        } else if (f->type_name) {
            rec_new(fv, type_or_fail(f->type_name), depth + 1);
        } else if (orv_is_str_name(f->name)) {
            vstr(fv, nullptr);
        }
    }
    guard.done = true;
}

static int field_index(TypeDef *t, const char *field) {
    for (int i = 0; i < t->nfields; i++)
        if (strcmp(t->fields[i].name, field) == 0) return i;
    return -1;
}

// Replaces the content of d by a copy of s; d keeps its identity, so array
// parameters that borrow it stay valid.
static void arr_copy_into(ArrayBlock *d, const ArrayBlock *s, const char *name) {
    if (d == s) return;
    pin_check(d, name);
    ArrayBlock *c = arr_dup(s);
    for (int32_t i = 0; i < d->count; i++) vfree(&d->items[i]);
    free(d->items);
    int32_t pins = d->pins;
    *d = *c;
    d->pins = pins;
    free(c);
}

static void rec_copy_into(RecordBlock *d, const RecordBlock *s) {
    for (int i = 0; i < d->type->nfields; i++) {
        Value *df = &d->fields[i];
        const Value *sf = &s->fields[i];
        if (df->kind == V_ARR && sf->kind == V_ARR && df->ref && sf->ref)
            arr_copy_into((ArrayBlock *)df->ref, (const ArrayBlock *)sf->ref, d->type->fields[i].name);
        else
            store_value(df, sf);
    }
}

void store_value(Value *dst, const Value *v) {
    if (dst->kind == V_REC && v->kind == V_REC && dst->ref && v->ref && dst != v) {
        RecordBlock *d = (RecordBlock *)dst->ref;
        const RecordBlock *s = (const RecordBlock *)v->ref;
        if (d->type == s->type) {
            rec_copy_into(d, s);
            return;
        }
    }
    vset(dst, v);
}

// ---- paths ---------------------------------------------------------------------

const char *node_name(Node *n) {
    switch (n->kind) {
    case N_NAME: case N_CALL: case N_FIELD: return n->text;
    case N_SUBSTR: return n->a ? node_name(n->a) : "a substring";
    default: return "the value";
    }
}

// elem_at's general part: the messages in their order.
[[gnu::noinline]] static Value *elem_at_checked(ArrayBlock *a, const char *name, const int32_t *idx, int n) {
    if (n > a->ndims) orv_fail("Too many indices for array %s", name);
    size_t off = 0;
    for (int d = 0; d < n; d++) {
        long long lo = a->lower[d], hi = (long long)a->lower[d] + a->size[d] - 1;
        if (idx[d] < lo || idx[d] > hi)
            orv_fail("Index %lld out of range for array %s (%lld TO %lld)", (long long)idx[d], name, lo, hi);
        off = off * (size_t)a->size[d] + (size_t)((long long)idx[d] - lo);
    }
    if (n < a->ndims) orv_fail("Too few indices for array %s", name);
    return &a->items[off];
}

// The element at the given indices, with every check.
static inline Value *elem_at(ArrayBlock *a, const char *name, const int32_t *idx, int n) {
    if (n == 1 && a->ndims == 1) {   // the common case; anything outside gets the messages
        long long rel = (long long)idx[0] - a->lower[0];
        if (rel >= 0 && rel < a->size[0]) return &a->items[rel];
    }
    return elem_at_checked(a, name, idx, n);
}

[[gnu::noinline]] static Value *follow(Value *v, ArrayBlock *arr, const LocStep *st, int n) {
    for (int i = 0; i < n; i++) {
        const LocStep *s = &st[i];
        if (s->kind == LS_ELEM) {
            ArrayBlock *a = arr;
            if (v) {
                if (v->kind != V_ARR || !v->ref) orv_fail("Field %s is not an array", s->name);
                a = (ArrayBlock *)v->ref;
            }
            if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", s->name);
            v = elem_at(a, s->name, s->idx, s->n);
        } else {
            if (v->kind != V_REC || !v->ref)
                orv_fail("%s is not a structure (declare it with DIM %s AS type)", s->base, s->base);
            RecordBlock *r = (RecordBlock *)v->ref;
            int pos = s->idx[0];
            if (r->type != s->type) {
                pos = field_index(r->type, s->name);
                if (pos < 0) orv_fail("TYPE %s has no field %s", r->type->name, s->name);
            }
            v = &r->fields[pos];
        }
    }
    return v;
}

Value *loc_resolve(const LocBuf *lb) {
    if (Value *v = follow_quick(lb->root_arr, lb->st, lb->n)) return v;
    return follow(lb->root_val, lb->root_arr, lb->st, lb->n);
}
Value *ref_path_value(const RefPath *p) {
    if (Value *v = follow_quick(p->root_arr, p->st, p->n)) return v;
    return follow(p->root_val, p->root_arr, p->st, p->n);
}

RefPath *ref_from_loc(const LocBuf *lb) {
    if (lb->n == 0) return nullptr;
    RefPath *p = (RefPath *)orv_xmalloc(sizeof(RefPath) + sizeof(LocStep) * (size_t)lb->n);
    p->root_val = lb->root_val;
    p->root_arr = lb->root_arr;
    p->n = lb->n;
    p->st = (LocStep *)(p + 1);
    memcpy(p->st, lb->st, sizeof(LocStep) * (size_t)lb->n);
    return p;
}

RefPath *ref_dup(const RefPath *q) {
    if (!q) return nullptr;
    RefPath *p = (RefPath *)orv_xmalloc(sizeof(RefPath) + sizeof(LocStep) * (size_t)q->n);
    *p = *q;
    p->st = (LocStep *)(p + 1);
    memcpy(p->st, q->st, sizeof(LocStep) * (size_t)q->n);
    return p;
}

void ref_free(RefPath *p) { free(p); }

static LocStep *push_step(LocBuf *lb) {
    if (lb->n >= LOC_MAX) orv_fail("Internal error: a variable path is too long");
    return &lb->st[lb->n++];
}

Value *loc_from_entry(LocBuf *lb, VarEntry *e) {
    if (e->path) {
        lb->root_val = e->path->root_val;
        lb->root_arr = e->path->root_arr;
        lb->n = 0;
        for (int i = 0; i < e->path->n; i++) *push_step(lb) = e->path->st[i];
        return loc_resolve(lb);
    }
    if (e->is_array) {
        lb->root_val = nullptr;
        lb->root_arr = e->array;
        lb->n = 0;
        return nullptr;
    }
    lb->root_val = e->alias ? e->alias : &e->value;
    lb->root_arr = nullptr;
    lb->n = 0;
    return lb->root_val;
}

// An index expression that cannot change any array or record: variables,
// literals and operators on them (a call might REDIM the array being indexed).
static bool simple_expr(Node *x, int budget) {
    if (budget <= 0) return false;
    switch (x->kind) {
    case N_NUM: case N_STR: return true;
    case N_NAME: return name_class(x) == RK_VAR;
    case N_NEG: case N_NOT: return simple_expr(x->a, budget - 1);
    case N_BIN: case N_AND: case N_OR: return simple_expr(x->a, budget - 1) && simple_expr(x->b, budget - 1);
    default: return false;
    }
}


// simple_expr of an index, kept in an operator node (slot 1 simple, 2 not;
// the answer cannot change: it depends on the node kinds and name classes).
static inline bool index_simple(Node *x) {
    switch (x->kind) {
    case N_NUM: return true;
    case N_NAME: if (x->ref_kind == RK_VAR) return true; break;
    case N_BIN: case N_NEG: case N_NOT: case N_AND: case N_OR:
        if (!x->slot) x->slot = simple_expr(x, 6) ? 1 : 2;
        return x->slot == 1;
    default: break;
    }
    return simple_expr(x, 6);
}

// Out-of-32-bit indices are reported with their real value.
[[noreturn]] static void range_fail(long long i, const char *name, const ArrayBlock *a, int d) {
    orv_fail("Index %lld out of range for array %s (%lld TO %lld)", i, name, (long long)a->lower[d],
             (long long)a->lower[d] + a->size[d] - 1);
}

// Evaluates the indices of an element step, checking each against the array
// as it is at that moment. The array comes from the path in lb (stable: the
// root array; else found again after an index that may have side effects).
static Value *elem_step(LocBuf *lb, ArrayBlock *a, const char *name, Node *indices) {
    bool stable = lb->n == 0 && lb->root_arr == a;
    LocStep s{};
    s.kind = LS_ELEM;
    s.name = name;
    bool changed = false;
    for (Node *x = indices; x; x = x->next) {
        bool simple = index_simple(x);
        double dv;
        if (!quick_index(x, &dv) && !eval_leaf_num(x, &dv)) dv = orv_eval_num(x);
        if (!simple) {
            changed = true;
            if (!stable) {
                Value *av = loc_resolve(lb);
                if (av->kind != V_ARR || !av->ref) orv_fail("Field %s is not an array", name);
                a = (ArrayBlock *)av->ref;
            }
        }
        if (s.n >= a->ndims) orv_fail("Too many indices for array %s", name);
        long long i = round_ll(dv);
        long long lo = a->lower[s.n], hi = (long long)a->lower[s.n] + a->size[s.n] - 1;
        if (i < lo || i > hi) range_fail(i, name, a, s.n);
        s.idx[s.n++] = (int32_t)i;
    }
    if (s.n < a->ndims) orv_fail("Too few indices for array %s", name);
    *push_step(lb) = s;
    if (changed) {
        // An index may have changed the array: check all of them against it as it is now.
        if (!stable) return loc_resolve(lb);
        if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", name);
        return elem_at(a, name, s.idx, s.n);
    }
    return elem_at(a, name, s.idx, s.n);
}

// The array entry that an element access names (N_CALL of an array).
static VarEntry *array_entry(Node *n) {
    VarEntry *e = nullptr;
    if (n->kind == N_CALL || n->kind == N_NAME) {
        e = var_node_cached(n);   // var_find through the node's cache
        if (!e) e = var_node_find(n);
        if (!e) var_external_check(n->text);
    }
    if (!e || !e->is_array) orv_fail("Unknown function or array %s (arrays are declared with DIM)", n->text);
    return e;
}

// var_find for the name of an argument node (an array given to a built-in),
// through the node's cache when the name is a variable's: a name of a
// procedure or built-in keeps its own use of the node's cache fields.
static VarEntry *arg_entry(Node *n) {
    if (n->kind != N_NAME || name_class(n) != RK_VAR) return var_find(n->text);
    VarEntry *e = var_node_cached(n);
    return e ? e : var_node_find(n);
}

static ArrayBlock *entry_block(LocBuf *lb, VarEntry *e, const char *name) {
    Value *v = loc_from_entry(lb, e);
    if (!v) return lb->root_arr;
    if (v->kind != V_ARR || !v->ref) orv_fail("Field %s is not an array", name);
    return (ArrayBlock *)v->ref;
}

// The position of field n->text in the record held by base, with the TYPE and
// position cached in the node for the next record of the same TYPE.
static int field_pos(Node *n, Value *base) {
    if (base->kind != V_REC || !base->ref) {
        const char *bn = node_name(n->a);
        orv_fail("%s is not a structure (declare it with DIM %s AS type)", bn, bn);
    }
    RecordBlock *r = (RecordBlock *)base->ref;
    if (n->ref == r->type && n->ref_kind > 0) return n->ref_kind - 1;
    int pos = field_index(r->type, n->text);
    if (pos < 0) orv_fail("TYPE %s has no field %s", r->type->name, n->text);
    n->ref = r->type;
    n->ref_kind = pos + 1;
    return pos;
}

static Value *field_step(Node *n, LocBuf *lb, Value *base) {
    RecordBlock *r = (RecordBlock *)base->ref;
    int pos = field_pos(n, base);
    LocStep *s = push_step(lb);
    *s = LocStep{};
    s->kind = LS_FIELD;
    s->idx[0] = pos;
    s->type = r->type;
    s->name = n->text;
    s->base = node_name(n->a);
    Value *f = &r->fields[pos];
    if (!(n->flag & 1)) return f;
    if (f->kind != V_ARR || !f->ref) orv_fail("Field %s is not an array", n->text);
    ArrayBlock *a = (ArrayBlock *)f->ref;
    if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", n->text);
    return elem_step(lb, a, n->text, n->b);
}

static Value *loc_general(Node *n, LocBuf *lb, bool reading);

Value *loc_node(Node *n, LocBuf *lb, bool reading) {
    if (n->kind == N_NAME && n->slot == SLOT_VAR_CACHE && n->ref_kind == RK_VAR) {
        // A variable whose cache is confirmed here: found, so reading and
        // writing find the same; a value location means no array and no path.
        const NameCache *c = (const NameCache *)n->ref;
        if (c->ctx == var_ctx && c->name == n->text && c->val) {
            lb->root_val = c->val;
            lb->root_arr = nullptr;
            lb->n = 0;
            return c->val;
        }
    }
    if (n->kind == N_CALL) {
        if (Value *v = elem_quick(n)) {   // the path of an array the entry holds directly: one step
            ArrayBlock *a = ((const NameCache *)n->ref)->e->array;
            lb->root_val = nullptr;
            lb->root_arr = a;
            lb->n = 1;
            LocStep *s = &lb->st[0];
            *s = LocStep{};
            s->kind = LS_ELEM;
            s->name = n->text;
            s->n = 1;
            s->idx[0] = (int32_t)(v - a->items) + a->lower[0];
            return v;
        }
    }
    return loc_general(n, lb, reading);
}

[[gnu::noinline]] static Value *loc_general(Node *n, LocBuf *lb, bool reading) {
    switch (n->kind) {
    case N_NAME: {
        if (name_class(n) != RK_VAR) orv_fail("Cannot assign to procedure name %s", n->text);
        VarEntry *e = reading ? var_node_read(n) : var_node_write(n);
        if (e->is_array) orv_fail("%s is an array - give an index", n->text);
        return loc_from_entry(lb, e);
    }
    case N_CALL: {
        if (name_class(n) != RK_VAR) orv_fail("Cannot assign to function %s", n->text);
        VarEntry *e = array_entry(n);
        ArrayBlock *a = entry_block(lb, e, n->text);
        if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", n->text);
        return elem_step(lb, a, n->text, n->a);
    }
    case N_FIELD: {
        Value *base = loc_node(n->a, lb, true);
        return field_step(n, lb, base);
    }
    default:
        orv_fail("A variable is required here");
    }
}

// ---- element and field access --------------------------------------------------

Value *arr_elem(ArrayBlock *a, const char *name, Node *indices) {
    LocBuf lb;
    lb.root_arr = a;
    return elem_step(&lb, a, name, indices);
}

Value *elem_ptr(const char *name, Node *indices) {
    VarEntry *e = var_find(name);
    if (!e) var_external_check(name);
    if (!e || !e->is_array) orv_fail("Unknown function or array %s (arrays are declared with DIM)", name);
    LocBuf lb;
    ArrayBlock *a = entry_block(&lb, e, name);
    if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", name);
    return elem_step(&lb, a, name, indices);
}

// ---- the same without a path, for reading and for assignment ----
// Reads and plain assignments use a location at once, so they need no path:
// these find the same location with the same checks in the same order, and
// record nothing.

// The element of a two-dimensional array at two quick_sum indices from x,
// when both are whole numbers inside the bounds; nullptr otherwise (elem_direct's
// first try: the inline quick paths keep to one dimension). Never raises.
static Value *quick_elem2(const ArrayBlock *a, const Node *x) {
    if (a->ndims != 2 || !x->next || x->next->next) return nullptr;
    long long i = quick_pos(a, 0, x);
    if (i < 0) return nullptr;
    long long j = quick_pos(a, 1, x->next);
    if (j < 0) return nullptr;
    return &a->items[(size_t)i * (size_t)a->size[1] + (size_t)j];
}

// Element of an array that a variable entry owns or borrows directly (REDIM
// and the list operations change that block in place, so it stays the
// array's block while the indices are evaluated, as the stable root of
// elem_step does).
static Value *elem_direct(ArrayBlock *a, const char *name, Node *indices) {
    // The common case first: one index that cannot change the array (a
    // literal, a variable, operators on them) into a one-dimensional array.
    double dv;
    if (indices && indices->next)   // two indices into a two-dimensional array, the next common case
        if (Value *v = quick_elem2(a, indices)) return v;
    if (indices && !indices->next && a->ndims == 1) {   // w() has no index: the loop below refuses it
        bool leaf = quick_index(indices, &dv) || eval_leaf_num(indices, &dv);
        if (leaf || index_simple(indices)) {
            if (!leaf) dv = orv_eval_num(indices);
            long long i = round_ll(dv);
            long long lo = a->lower[0];
            if (i < lo || i > lo + a->size[0] - 1) range_fail(i, name, a, 0);
            return &a->items[i - lo];
        }
    }
    int32_t idx[ARR_MAX_DIMS];
    int n = 0;
    bool changed = false;   // an index that might have changed the array (a call)
    for (Node *x = indices; x; x = x->next) {
        if (!index_simple(x)) changed = true;
        if (!quick_index(x, &dv) && !eval_leaf_num(x, &dv)) dv = orv_eval_num(x);
        if (n >= a->ndims) orv_fail("Too many indices for array %s", name);
        long long i = round_ll(dv);
        long long lo = a->lower[n], hi = (long long)a->lower[n] + a->size[n] - 1;
        if (i < lo || i > hi) range_fail(i, name, a, n);
        idx[n++] = (int32_t)i;
    }
    if (n < a->ndims) orv_fail("Too few indices for array %s", name);
    if (changed) {
        if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", name);
        return elem_at(a, name, idx, n);   // checked again against the array as it is now
    }
    if (n == 1) return &a->items[idx[0] - a->lower[0]];
    size_t off = 0;
    for (int d = 0; d < n; d++) off = off * (size_t)a->size[d] + (size_t)((long long)idx[d] - a->lower[d]);
    return &a->items[off];
}

// The element an N_CALL of an array names (loc_node's N_CALL case).
static Value *call_elem(Node *n) {
    if (name_class(n) != RK_VAR) orv_fail("Cannot assign to function %s", n->text);
    VarEntry *e = var_node_cached(n);
    if (!e) e = var_node_find(n);
    if (!e) var_external_check(n->text);
    if (!e || !e->is_array) orv_fail("Unknown function or array %s (arrays are declared with DIM)", n->text);
    if (e->path) {   // a record's array field, borrowed: found again along its path
        LocBuf lb;
        ArrayBlock *a = entry_block(&lb, e, n->text);
        if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", n->text);
        return elem_step(&lb, a, n->text, n->a);
    }
    ArrayBlock *a = e->array;
    if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", n->text);
    return elem_direct(a, n->text, n->a);
}

// elem_ptr with the node's cache: the same lookup (no creation) and checks.
[[gnu::noinline]] static Value *elem_node_general(Node *call) {
    VarEntry *e = var_node_cached(call);
    if (!e) e = var_node_find(call);
    if (!e) var_external_check(call->text);
    if (!e || !e->is_array) orv_fail("Unknown function or array %s (arrays are declared with DIM)", call->text);
    if (e->path) return elem_ptr(call->text, call->a);
    ArrayBlock *a = e->array;
    if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", call->text);
    return elem_direct(a, call->text, call->a);
}

Value *elem_node_ptr(Node *call) {
    if (Value *v = elem_quick(call)) return v;
    return elem_node_general(call);
}

// Whether direct_loc can find a field node: a field of a variable, an
// element or such a field, without an index or with indices that cannot
// change any array or record (a call in one could replace the record that
// owns the field's array: that needs the path of loc_node).
static bool field_direct(Node *n) {
    if (n->flag & 1)
        for (Node *x = n->b; x; x = x->next)
            if (!index_simple(x)) return false;
    Node *b = n->a;
    return b->kind == N_NAME || b->kind == N_CALL || (b->kind == N_FIELD && field_direct(b));
}

// loc_node for what field_direct accepts, and for names and elements.
static Value *direct_loc(Node *n) {
    switch (n->kind) {
    case N_NAME: {
        if (name_class(n) != RK_VAR) orv_fail("Cannot assign to procedure name %s", n->text);
        VarEntry *e = var_node_read(n);
        if (e->is_array) orv_fail("%s is an array - give an index", n->text);
        return var_value(e);
    }
    case N_CALL: return call_elem(n);
    default: {   // N_FIELD: field_step's checks in its order
        Value *base = direct_loc(n->a);
        int pos = field_pos(n, base);
        Value *f = &((RecordBlock *)base->ref)->fields[pos];
        if (!(n->flag & 1)) return f;
        if (f->kind != V_ARR || !f->ref) orv_fail("Field %s is not an array", n->text);
        ArrayBlock *a = (ArrayBlock *)f->ref;
        if (a->count == 0) orv_fail("The list %s is empty - APPEND adds to it", n->text);
        return elem_direct(a, n->text, n->b);
    }
    }
}

Value *field_slot(Node *field_node) {
    LocBuf lb;
    Value *base = loc_node(field_node->a, &lb, true);
    Node tmp = *field_node;   // the slot itself: without the index
    tmp.flag &= ~1;
    Value *f = field_step(&tmp, &lb, base);
    field_node->ref = tmp.ref;
    field_node->ref_kind = tmp.ref_kind;
    return f;
}

[[gnu::noinline]] static Value *field_general(Node *field_node) {
    Value *v;
    if (field_direct(field_node)) {
        v = direct_loc(field_node);
    } else {
        LocBuf lb;
        v = loc_node(field_node, &lb, true);
    }
    if (!(field_node->flag & 1) && v->kind == V_ARR)
        orv_fail("Field %s is an array - give an index", field_node->text);
    return v;
}

Value *field_quick_out(const Node *f) { return field_quick(f); }

Value *field_ptr(Node *field_node) {
    if (Value *v = field_quick(field_node)) return v;
    return field_general(field_node);
}

[[gnu::noinline]] static Value *lvalue_general(Node *target) {
    if (target->kind == N_NAME) {   // the common case, without a path
        if (name_class(target) != RK_VAR) orv_fail("Cannot assign to procedure name %s", target->text);
        VarEntry *e = var_node_write(target);
        if (e->is_array) orv_fail("%s is an array - give an index", target->text);
        return var_value(e);
    }
    if (target->kind == N_CALL) return call_elem(target);
    Value *v;
    if (target->kind == N_FIELD && field_direct(target)) {
        v = direct_loc(target);
    } else {
        LocBuf lb;
        v = loc_node(target, &lb, false);
    }
    if (target->kind == N_FIELD && !(target->flag & 1) && v->kind == V_ARR)
        orv_fail("Field %s is an array - give an index", target->text);
    return v;
}

Value *lvalue_ptr(Node *target) {
    Value *v = nullptr;
    if (target->kind == N_CALL) v = elem_quick(target);
    else if (target->kind == N_FIELD) v = field_quick(target);
    return v ? v : lvalue_general(target);
}

// ---- DIM and REDIM -------------------------------------------------------------

static int item_base(Node *item) { return item->a ? (int)item->a->num : 0; }

static ArrayBlock *build_item(Node *item, int depth) {
    const char *name = item->text;
    if (item->c) return arr_from_lit(item->c, item_base(item), name);
    return arr_make(item->a, name, item->b ? item->b->text : nullptr, depth);
}

static VarTable *home_table() { return sc->outer ? sc->outer : sc->locals; }

static void add_array_entry(VarTable *t, const char *name, ArrayBlock *a) {
    VarEntry *e = var_add(t, name);
    e->is_array = 1;
    e->owns_array = 1;
    e->array = a;
}

static void dim_record(Node *item) {
    TypeDef *t = type_or_fail(item->b->text);
    VarEntry *e = var_find(item->text);
    if (e) {
        if (!e->is_array && !e->alias && !e->path && e->value.kind == V_REC) return;
        orv_fail("%s already exists - DIM ... AS must come before using it", item->text);
    }
    TempValue r;
    rec_new(&r.v, t, 1);
    VarEntry *ne = var_add(home_table(), item->text);
    vfree(&ne->value);
    ne->value = r.v;
    r.v = vnum(0);
}

static void dim_item(Node *item) {
    if (item->flag == 1) {
        dim_record(item);
        return;
    }
    VarEntry *e = var_find(item->text);
    if (e) {
        if (e->is_array) return;   // a DIM that runs again does nothing
        orv_fail("%s is already a simple variable", item->text);
    }
    BlockHolder h;
    h.a = build_item(item, 0);
    add_array_entry(home_table(), item->text, h.take());
}

void exec_dim(Node *stmt) {
    for (Node *item = stmt->a; item; item = item->next) dim_item(item);
}

static void redim_item(Node *item, bool preserve) {
    const char *name = item->text;
    if (item->flag == 1) orv_fail("REDIM is only for arrays: %s", name);
    VarEntry *e = var_find(name);
    if (!e) {
        BlockHolder h;
        h.a = build_item(item, 0);
        add_array_entry(home_table(), name, h.take());
        return;
    }
    if (!e->is_array) orv_fail("%s is already a simple variable", name);
    ArrayBlock *old = var_array(e);
    pin_check(old, name);
    TypeDef *et = item->b ? type_or_fail(item->b->text) : old->elem_type;
    BlockHolder h;
    if (item->c) h.a = arr_from_lit(item->c, item_base(item), name);
    else h.a = make_block(item->a, name, et, 0, preserve ? old->lower : nullptr, preserve ? old->ndims : 0);
    // The bounds may call a function that changes the array: look at it again.
    old = var_array(e);
    pin_check(old, name);
    ArrayBlock *nb = h.a;
    if (preserve) {
        if (nb->ndims != old->ndims) orv_fail("REDIM PRESERVE cannot change the number of dimensions of %s", name);
        // Walk the new block's indices; take over every old element inside the old bounds.
        int nd = nb->ndims;
        int32_t idx[ARR_MAX_DIMS] = {0, 0, 0, 0};
        for (int d = 0; d < nd; d++) idx[d] = nb->lower[d];
        for (int32_t k = 0; k < nb->count; k++) {
            bool inside = true;
            size_t off = 0;
            for (int d = 0; d < nd; d++) {
                long long rel = (long long)idx[d] - old->lower[d];
                if (rel < 0 || rel >= old->size[d]) {
                    inside = false;
                    break;
                }
                off = off * (size_t)old->size[d] + (size_t)rel;
            }
            if (inside) {
                vfree(&nb->items[k]);
                nb->items[k] = old->items[off];
                old->items[off] = vnum(0);
            }
            for (int d = nd - 1; d >= 0; d--) {   // next index, last dimension fastest
                if (++idx[d] < nb->lower[d] + nb->size[d]) break;
                idx[d] = nb->lower[d];
            }
        }
    }
    // The new content replaces the old in place, so borrowers see it.
    for (int32_t i = 0; i < old->count; i++) vfree(&old->items[i]);
    free(old->items);
    int32_t pins = old->pins;
    *old = *nb;
    old->pins = pins;
    free(h.take());
}

void exec_redim(Node *stmt) {
    for (Node *item = stmt->a; item; item = item->next) redim_item(item, stmt->flag == 1);
}

// ---- list built-ins ------------------------------------------------------------

// The list a list built-in works on, found again after its other arguments
// are evaluated (they may change it).
struct ListArg {
    LocBuf lb;
    VarEntry *entry = nullptr;   // plain name
    bool is_field = false;
    const char *disp = "";       // name shown in messages
    std::string field_disp;      // its text for a field (base.field)
    bool text = false;           // holds text (its name ends in "$")
};

static ArrayBlock *list_block(ListArg *L) {
    if (L->entry) return var_array(L->entry);
    Value *v = loc_resolve(&L->lb);
    if (v->kind != V_ARR || !v->ref) orv_fail("Field %s is not an array", L->disp);
    return (ArrayBlock *)v->ref;
}

static ArrayBlock *list_first(ListArg *L, Node *arg, const char *fname) {
    if (arg->kind == N_NAME) {
        VarEntry *e = arg_entry(arg);
        if (!e) {
            var_external_check(arg->text);
            orv_fail("%s: %s is not a list yet - create it first with DIM %s() or DIM %s() = {...}", fname, arg->text,
                     arg->text, arg->text);
        }
        if (!e->is_array) orv_fail("%s needs a list (an array name) first, e.g. %s(names$, ...)", fname, fname);
        L->entry = e;
        L->disp = arg->text;
        L->text = orv_is_str_name(arg->text);
    } else if (arg->kind == N_FIELD && !(arg->flag & 1)) {
        Value *base = loc_node(arg->a, &L->lb, true);
        Node tmp = *arg;
        Value *f = field_step(&tmp, &L->lb, base);
        arg->ref = tmp.ref;   // the field position, for the next time
        arg->ref_kind = tmp.ref_kind;
        if (f->kind != V_ARR) orv_fail("%s needs a list (an array name) first, e.g. %s(names$, ...)", fname, fname);
        L->is_field = true;
        L->field_disp = std::string(node_name(arg->a)) + "." + arg->text;
        L->disp = L->field_disp.c_str();
        L->text = orv_is_str_name(arg->text);
    } else {
        orv_fail("%s needs a list (an array name) first, e.g. %s(names$, ...)", fname, fname);
    }
    ArrayBlock *a = list_block(L);
    if (a->ndims != 1)
        orv_fail("%s works on a list with one dimension - %s has %d", fname, L->disp, a->ndims);
    return a;
}

static void list_value_check(const ArrayBlock *a, const ListArg *L, const Value *v, const char *fname) {
    const char *dn = L->disp;
    if (a->elem_type) {
        const char *tn = a->elem_type->name;
        if (v->kind != V_REC)
            orv_fail("%s: %s holds %s records - give a whole record, e.g. DIM one AS %s ... %s(%s, one)", fname, dn,
                     tn, tn, fname, dn);
        const RecordBlock *r = (const RecordBlock *)v->ref;
        if (r->type != a->elem_type) orv_fail("%s: %s holds %s records - this one is a %s", fname, dn, tn, r->type->name);
        return;
    }
    if (v->kind == V_REC || v->kind == V_ARR)
        orv_fail("%s: %s holds %s - a whole structure cannot go in", fname, dn, L->text ? "text" : "numbers");
    if (L->text && v->kind == V_NUM) {
        char num[NUM_BUF];
        num_core(v->num, num);
        orv_fail("%s: %s holds text - %s is a number (STR$(%s) makes text of it)", fname, dn, num, num);
    }
    if (!L->text && v->kind == V_STR)
        orv_fail("%s: %s holds numbers - \"%s\" is text (VAL makes a number of it; a list of text needs a name with $)",
                 fname, dn, vtext(v));
}

// Makes room for one more element at the end (count is not changed).
static void list_grow(ArrayBlock *a, const char *name) {
    if (a->count >= INT32_MAX - 1) orv_fail("Array %s is too large", name);
    long long have = a->capacity ? a->capacity : a->count;
    if (a->count + 1 <= have && a->items) return;
    long long cap = have > 8 ? have : 8;
    while (cap < (long long)a->count + 1) cap *= 2;
    if (cap > INT32_MAX) cap = INT32_MAX;
    a->items = (Value *)orv_xrealloc(a->items, sizeof(Value) * (size_t)cap);
    a->capacity = (int32_t)cap;
}

bool list_append_num(ArrayBlock *a, double x) {
    if (a->ndims != 1 || a->elem_type || a->pins > 0 || a->count >= INT32_MAX - 1) return false;
    list_grow(a, "");   // cannot raise now: only running out of memory ends the run there
    a->items[a->count] = vnum(x);
    a->count++;
    a->size[0]++;
    return true;
}

bool list_append_text(ArrayBlock *a, char *text) {
    if (a->ndims != 1 || a->elem_type || a->pins > 0 || a->count >= INT32_MAX - 1) return false;
    list_grow(a, "");
    Value *v = &a->items[a->count];
    *v = vnum(0);
    v->kind = V_STR;
    v->str = text;
    a->count++;
    a->size[0]++;
    return true;
}

static bool same_value(const Value *x, const Value *v) {
    if (x->kind != v->kind) return false;
    if (x->kind == V_NUM) return x->num == v->num;
    if (x->kind == V_STR) return strcmp(vtext(x), vtext(v)) == 0;
    return false;
}

void list_builtin(Value *res, int idx, Node *args, const char *fname) {
    *res = vnum(0);
    ListArg L;
    ArrayBlock *a = list_first(&L, args, fname);
    const char *dn = L.disp;
    switch (idx) {
    case BI_APPEND: {
        TempValue v;
        eval(&v.v, args->next);
        a = list_block(&L);
        list_value_check(a, &L, &v.v, fname);
        pin_check(a, dn);
        list_grow(a, dn);
        a->items[a->count] = v.v;
        v.v = vnum(0);
        a->count++;
        a->size[0]++;
        return;
    }
    case BI_INSERT: {
        long long pos = round_ll(orv_eval_num(args->next));
        TempValue v;
        eval(&v.v, args->next->next);
        a = list_block(&L);
        long long lo = a->lower[0], n = a->count;
        if (pos < lo || pos > lo + n) {
            if (n == 0) orv_fail("INSERT: %s is empty - position %lld adds the first one", dn, lo);
            orv_fail("INSERT: position %lld is outside %s (%lld to %lld; %lld adds at the end)", pos, dn, lo, lo + n - 1,
                     lo + n);
        }
        list_value_check(a, &L, &v.v, fname);
        pin_check(a, dn);
        list_grow(a, dn);
        size_t at = (size_t)(pos - lo);
        memmove(&a->items[at + 1], &a->items[at], sizeof(Value) * ((size_t)a->count - at));
        a->items[at] = v.v;
        v.v = vnum(0);
        a->count++;
        a->size[0]++;
        return;
    }
    case BI_REMOVE: {
        long long pos = round_ll(orv_eval_num(args->next));
        a = list_block(&L);
        long long lo = a->lower[0], n = a->count;
        if (n == 0) orv_fail("REMOVE: %s is empty", dn);
        if (pos < lo || pos > lo + n - 1) orv_fail("REMOVE: position %lld is outside %s (%lld to %lld)", pos, dn, lo, lo + n - 1);
        pin_check(a, dn);
        size_t at = (size_t)(pos - lo);
        Value gone = a->items[at];
        memmove(&a->items[at], &a->items[at + 1], sizeof(Value) * ((size_t)a->count - at - 1));
        a->count--;
        a->size[0]--;
        if (!a->capacity) a->capacity = a->count + 1;   // the slot stays allocated
        vfree(&gone);
        return;
    }
    case BI_FIND: {
        if (a->elem_type)
            orv_fail("FIND compares numbers or text - %s holds records. Look at a field in a loop: FOR i = LBOUND(%s) "
                     "TO UBOUND(%s): IF %s(i).name$ = x$ THEN ...",
                     dn, dn, dn, dn);
        TempValue v;
        eval(&v.v, args->next);
        long long start = LLONG_MIN;
        if (args->next->next) start = round_ll(orv_eval_num(args->next->next));
        a = list_block(&L);
        list_value_check(a, &L, &v.v, fname);
        long long lo = a->lower[0];
        long long from = start > lo ? start : lo;
        for (long long i = from; i < lo + a->count; i++)
            if (same_value(&a->items[i - lo], &v.v)) {
                res->num = (double)i;
                return;
            }
        res->num = (double)(lo - 1);
        return;
    }
    default:
        orv_fail("Internal error: %s is not a list built-in", fname);
    }
}

// ---- size queries --------------------------------------------------------------

void arr_query_builtin(Value *res, int idx, Node *args, const char *fname) {
    *res = vnum(0);
    int count = 0;
    for (Node *x = args; x; x = x->next) count++;
    if (count < 1 || count > 2) orv_fail("Wrong number of arguments for function %s", fname);
    ArrayBlock *a = orv_array_arg(args);
    if (!a) orv_fail("%s needs an array name, e.g. %s(t)", fname, fname);
    int dim = 0;
    if (args->next) {
        long long d = round_ll(orv_eval_num(args->next));
        a = orv_array_arg(args);   // the expression may have changed it
        if (!a) orv_fail("%s needs an array name, e.g. %s(t)", fname, fname);
        if (d < 1 || d > a->ndims) orv_fail("%s: the array has %d dimension(s)", fname, a->ndims);
        dim = (int)d;
    } else if (a->ndims == 1) {
        dim = 1;
    } else if (idx != BI_SIZE) {
        orv_fail("%s: give the dimension for a %d-dimensional array, e.g. %s(t, 1)", fname, a->ndims, fname);
    }
    if (idx == BI_SIZE) {
        res->num = dim ? (double)a->size[dim - 1] : (double)a->count;
    } else if (idx == BI_LBOUND) {
        res->num = dim ? (double)a->lower[dim - 1] : 0;
    } else {
        res->num = dim ? (double)((long long)a->lower[dim - 1] + a->size[dim - 1] - 1) : 0;
    }
}

// ---- helpers for built-ins -----------------------------------------------------

ArrayBlock *orv_array_arg(Node *arg) {
    if (!arg) return nullptr;
    if (arg->kind == N_NAME) {
        VarEntry *e = arg_entry(arg);
        if (!e || !e->is_array) return nullptr;
        return var_array(e);
    }
    if (arg->kind == N_FIELD && !(arg->flag & 1)) {
        Value *f = field_slot(arg);
        return f->kind == V_ARR ? (ArrayBlock *)f->ref : nullptr;
    }
    return nullptr;
}

ArrayBlock *var_array(VarEntry *e) {
    if (!e->path) return e->array;
    Value *v = ref_path_value(e->path);
    if (v->kind != V_ARR || !v->ref) orv_fail("%s is no longer an array", e->name);
    return (ArrayBlock *)v->ref;
}

static bool string_array_ok(const ArrayBlock *a, bool dollar) {
    if (a->count > 0) return a->items[0].kind == V_STR;
    return !a->elem_type && dollar;
}

ArrayBlock *out_array(Node *arg, const char *bname) {
    if (arg && arg->kind == N_NAME) {
        VarEntry *e = arg_entry(arg);
        if (e) {
            if (!e->is_array) orv_fail("%s needs an array name, e.g. parts$", bname);
            ArrayBlock *a = var_array(e);
            if (!string_array_ok(a, orv_is_str_name(arg->text))) orv_fail("%s needs a string array, e.g. parts$", bname);
            return a;
        }
        if (!orv_is_str_name(arg->text)) orv_fail("%s needs a string array, e.g. parts$", bname);
        ArrayBlock *a = block_new();
        a->ndims = 1;
        a->lower[0] = 1;
        a->size[0] = 1;
        a->count = 1;
        a->items = (Value *)orv_xmalloc(sizeof(Value));
        vstr(&a->items[0], nullptr);
        add_array_entry(home_table(), arg->text, a);
        return a;
    }
    if (arg && arg->kind == N_FIELD && !(arg->flag & 1)) {
        Value *f = field_slot(arg);
        if (f->kind != V_ARR || !f->ref) orv_fail("%s needs an array name, e.g. parts$", bname);
        ArrayBlock *a = (ArrayBlock *)f->ref;
        if (!string_array_ok(a, true)) orv_fail("%s needs a string array, e.g. parts$", bname);
        return a;
    }
    orv_fail("%s needs an array name, e.g. parts$", bname);
}

void fill_array(ArrayBlock *a, char **texts, int n) {
    for (int32_t i = 0; i < a->count; i++) vfree(&a->items[i]);
    free(a->items);
    a->items = nullptr;
    a->ndims = 1;
    a->lower[0] = 1;
    a->size[0] = n;
    a->count = n;
    a->capacity = 0;
    a->elem_type = nullptr;
    if (n > 0) a->items = (Value *)orv_xmalloc(sizeof(Value) * (size_t)n);
    for (int i = 0; i < n; i++) {
        a->items[i] = vnum(0);
        a->items[i].kind = V_STR;
        if (texts[i] && texts[i][0]) {
            a->items[i].str = texts[i];
        } else {
            free(texts[i]);
        }
    }
}
