// interp/fastnum.cpp - numeric expressions compiled into trees of specialised
// functions (fastnum.h says which expressions and why they may give up).
// Each operator node gets a function made for its operator and for the kind
// of each operand: a literal (kept in the node), a numeric variable (a
// pointer to its value, bound once per name context) or another compiled
// node. Variables and arrays are found through the name caches of their
// nodes (eval.h); the pointers of a compiled expression are bound again
// whenever the name context has changed since they were last bound, and
// only from caches confirmed in the new context, so they always name what a
// lookup would find. An expression never looks a name up itself: the tree
// walk does that the first time, and the compiled form runs from then on.
#include "fastnum.h"
#include "btab.h"
#include "driver.h"
#include "eval.h"
#include "locate.h"
#include "orv_math.h"
#include "parser.h"
#include <cmath>
#include <cstring>
#include <vector>

bool fast_bad;

namespace {

// How an operand is held: a literal, a variable, a compiled node; and, for
// the index of an element only, a variable plus a literal (a(j + 1), a(i - 1)).
enum { M_K = 0, M_V = 1, M_N = 2, M_VK = 3 };

[[gnu::cold, gnu::noinline]] double give_up() {
    fast_bad = true;
    return 0;
}

inline double fin(double r) { return std::isfinite(r) ? r : give_up(); }

template <int M> inline double opnd(const FNode *sub, const Value *v, double k) {
    if constexpr (M == M_K) return k;
    else if constexpr (M == M_V) return v->kind == V_NUM ? v->num : give_up();
    else if constexpr (M == M_VK) return v->kind == V_NUM ? fin(v->num + k) : give_up();   // x - k is x + -k exactly
    else return sub->fn(sub);
}

inline double cmp_result(int op, double x, double y) { return compare_op(op, x < y ? -1 : (x > y ? 1 : 0)); }

// The operators with the evaluator's arithmetic, bit for bit; every case in
// which the evaluator raises gives up instead.
template <int OP> inline double apply(double x, double y) {
    if constexpr (OP == OP_ADD) return fin(x + y);
    else if constexpr (OP == OP_SUB) return fin(x - y);
    else if constexpr (OP == OP_MUL) return fin(x * y);
    else if constexpr (OP == OP_DIV) return y == 0 ? give_up() : fin(x / y);
    else if constexpr (OP == OP_IDIV) return y == 0 ? give_up() : fin(std::trunc(x / y));
    else if constexpr (OP == OP_MOD) return y == 0 ? give_up() : fin(x - std::floor(x / y) * y);
    else if constexpr (OP == OP_POW) {
        if ((x == 0 && y < 0) || (x < 0 && y != std::floor(y))) return give_up();
        return fin(orv_m_pow(x, y));
    } else return cmp_result(OP, x, y);
}

template <int OP, int MA, int MB> double bin_fn(const FNode *f) {
    double x = opnd<MA>(f->na, f->va, f->ka);
    double y = opnd<MB>(f->nb, f->vb, f->kb);
    return apply<OP>(x, y);
}

// MOD and \ round with floor and trunc, which processors with SSE4.1 do in
// one instruction (the same results: both are exact).
#if defined(__x86_64__) && !defined(__SSE4_1__)
#define FAST_ROUNDING 1
template <int OP, int MA, int MB> [[gnu::target("sse4.1")]] double bin_fn_sse41(const FNode *f) {
    double x = opnd<MA>(f->na, f->va, f->ka);
    double y = opnd<MB>(f->nb, f->vb, f->kb);
    return apply<OP>(x, y);
}
bool has_sse41() {
    static const bool yes = __builtin_cpu_supports("sse4.1");
    return yes;
}
#endif

template <int MA> double neg_fn(const FNode *f) { return -opnd<MA>(f->na, f->va, f->ka); }
template <int MA> double not_fn(const FNode *f) { return opnd<MA>(f->na, f->va, f->ka) == 0 ? 1 : 0; }

// AND and OR look at the right operand only when the left one leaves the
// answer open, as the evaluator does.
template <int MA, int MB> double and_fn(const FNode *f) {
    if (opnd<MA>(f->na, f->va, f->ka) == 0) return 0;
    return opnd<MB>(f->nb, f->vb, f->kb) != 0 ? 1 : 0;
}
template <int MA, int MB> double or_fn(const FNode *f) {
    if (opnd<MA>(f->na, f->va, f->ka) != 0) return 1;
    return opnd<MB>(f->nb, f->vb, f->kb) != 0 ? 1 : 0;
}

// An element of a one-dimensional array with the evaluator's checks: an
// index out of range or an empty list gives up (nullptr). An index that gave
// up still yields a checked location; the root ignores it (fast_bad).
template <int MA> [[gnu::always_inline]] inline Value *elem1_loc(const FNode *f) {
    double dv = opnd<MA>(f->na, f->va, f->ka);
    ArrayBlock *a = f->arr;
    if (a->ndims != 1 || a->count == 0) return nullptr;
    long long i = round_ll(dv) - a->lower[0];
    if (i < 0 || i >= a->size[0]) return nullptr;
    return &a->items[i];
}

inline Value *elemn_loc(const FNode *f) {
    ArrayBlock *a = f->arr;
    if (a->ndims != f->nidx || a->count == 0) return nullptr;
    size_t off = 0;
    for (int d = 0; d < f->nidx; d++) {
        long long i = round_ll(f->idx[d]->fn(f->idx[d])) - a->lower[d];
        if (i < 0 || i >= a->size[d]) return nullptr;
        off = off * (size_t)a->size[d] + (size_t)i;
    }
    return &a->items[off];
}

// The number at a location; anything else gives up.
inline double num_at(const Value *v) { return v && v->kind == V_NUM ? v->num : give_up(); }

template <int MA> double elem1_fn(const FNode *f) { return num_at(elem1_loc<MA>(f)); }
double elemn_fn(const FNode *f) { return num_at(elemn_loc(f)); }

// A numeric field of a record, found from its base's location with the TYPE
// and position that the field node's cache holds (arrays.cpp fills it when
// the tree walk first finds the field): a record of another TYPE, or a base
// that holds no record, gives up.
Value *field_loc(const FNode *f) {
    Value *base = f->na->loc(f->na);
    if (!base || base->kind != V_REC || !base->ref) return nullptr;
    const RecordBlock *r = (const RecordBlock *)base->ref;
    const Node *n = f->field;
    if (n->ref != r->type || n->ref_kind <= 0) return nullptr;
    return &r->fields[n->ref_kind - 1];
}

double field_fn(const FNode *f) { return num_at(field_loc(f)); }

Value *var_loc(const FNode *f) { return f->va; }

// Built-ins of numbers, computed as core_math computes them; where core_math
// raises, they give up. Arguments are compiled nodes, evaluated left to right.
template <int BI> double builtin_fn(const FNode *f) {
    double x = f->na->fn(f->na);
    if constexpr (BI == BI_ABS) return std::fabs(x);
    else if constexpr (BI == BI_INT) return std::floor(x);
    else if constexpr (BI == BI_CEIL) return std::ceil(x);
    else if constexpr (BI == BI_IP) return std::trunc(x);
    else if constexpr (BI == BI_FP) return x - std::trunc(x);
    else if constexpr (BI == BI_SGN) return x > 0 ? 1 : x < 0 ? -1 : 0;
    else if constexpr (BI == BI_SQR) return x < 0 ? give_up() : std::sqrt(x);
    else if constexpr (BI == BI_SIN) return orv_m_sin(option_degrees ? x * K_PI / 180.0 : x);
    else if constexpr (BI == BI_COS) return orv_m_cos(option_degrees ? x * K_PI / 180.0 : x);
    else if constexpr (BI == BI_ATN) {
        double r = orv_m_atan(x);
        return option_degrees ? r * 180.0 / K_PI : r;
    } else if constexpr (BI == BI_EXP) return fin(orv_m_exp(x));
    else if constexpr (BI == BI_LOG) return x > 0 ? orv_m_log(x) : give_up();
    else if constexpr (BI == BI_LOG10) return x > 0 ? orv_m_log10(x) : give_up();
    else {
        double y = f->nb->fn(f->nb);
        if constexpr (BI == BI_MAX) return x > y ? x : y;
        else if constexpr (BI == BI_MIN) return x < y ? x : y;
        else if constexpr (BI == BI_MOD) return y == 0 ? give_up() : fin(x - std::floor(x / y) * y);
        else return y == 0 ? give_up() : fin(x - std::trunc(x / y) * y);   // REMAINDER
    }
}

// The built-in's function and its number of arguments, or nullptr.
FastFn builtin_for(int idx, int *nargs) {
    *nargs = 1;
    switch (idx) {
    case BI_ABS: return builtin_fn<BI_ABS>;
    case BI_INT: return builtin_fn<BI_INT>;
    case BI_CEIL: return builtin_fn<BI_CEIL>;
    case BI_IP: return builtin_fn<BI_IP>;
    case BI_FP: return builtin_fn<BI_FP>;
    case BI_SGN: return builtin_fn<BI_SGN>;
    case BI_SQR: return builtin_fn<BI_SQR>;
    case BI_SIN: return builtin_fn<BI_SIN>;
    case BI_COS: return builtin_fn<BI_COS>;
    case BI_ATN: return builtin_fn<BI_ATN>;
    case BI_EXP: return builtin_fn<BI_EXP>;
    case BI_LOG: return builtin_fn<BI_LOG>;
    case BI_LOG10: return builtin_fn<BI_LOG10>;
    default: break;
    }
    *nargs = 2;
    switch (idx) {
    case BI_MAX: return builtin_fn<BI_MAX>;
    case BI_MIN: return builtin_fn<BI_MIN>;
    case BI_MOD: return builtin_fn<BI_MOD>;
    case BI_REMAINDER: return builtin_fn<BI_REMAINDER>;
    default: return nullptr;
    }
}

double const_fn(const FNode *f) { return f->ka; }
double var_fn(const FNode *f) { return opnd<M_V>(nullptr, f->va, 0); }

// ---- choosing the functions ----

template <int OP> FastFn bin_pick(int ma, int mb) {
#ifdef FAST_ROUNDING
    if constexpr (OP == OP_MOD || OP == OP_IDIV) {
        static const FastFn r[3][3] = {
            {bin_fn_sse41<OP, M_K, M_K>, bin_fn_sse41<OP, M_K, M_V>, bin_fn_sse41<OP, M_K, M_N>},
            {bin_fn_sse41<OP, M_V, M_K>, bin_fn_sse41<OP, M_V, M_V>, bin_fn_sse41<OP, M_V, M_N>},
            {bin_fn_sse41<OP, M_N, M_K>, bin_fn_sse41<OP, M_N, M_V>, bin_fn_sse41<OP, M_N, M_N>},
        };
        if (has_sse41()) return r[ma][mb];
    }
#endif
    static const FastFn t[3][3] = {
        {bin_fn<OP, M_K, M_K>, bin_fn<OP, M_K, M_V>, bin_fn<OP, M_K, M_N>},
        {bin_fn<OP, M_V, M_K>, bin_fn<OP, M_V, M_V>, bin_fn<OP, M_V, M_N>},
        {bin_fn<OP, M_N, M_K>, bin_fn<OP, M_N, M_V>, bin_fn<OP, M_N, M_N>},
    };
    return t[ma][mb];
}

FastFn bin_for(int op, int ma, int mb) {
    switch (op) {
    case OP_ADD: return bin_pick<OP_ADD>(ma, mb);
    case OP_SUB: return bin_pick<OP_SUB>(ma, mb);
    case OP_MUL: return bin_pick<OP_MUL>(ma, mb);
    case OP_DIV: return bin_pick<OP_DIV>(ma, mb);
    case OP_IDIV: return bin_pick<OP_IDIV>(ma, mb);
    case OP_MOD: return bin_pick<OP_MOD>(ma, mb);
    case OP_POW: return bin_pick<OP_POW>(ma, mb);
    case OP_EQ: return bin_pick<OP_EQ>(ma, mb);
    case OP_NE: return bin_pick<OP_NE>(ma, mb);
    case OP_LT: return bin_pick<OP_LT>(ma, mb);
    case OP_GT: return bin_pick<OP_GT>(ma, mb);
    case OP_LE: return bin_pick<OP_LE>(ma, mb);
    case OP_GE: return bin_pick<OP_GE>(ma, mb);
    default: return nullptr;   // & and anything new: the tree walk
    }
}

FastFn two_for(int kind, int ma, int mb) {
    static const FastFn ands[3][3] = {
        {and_fn<M_K, M_K>, and_fn<M_K, M_V>, and_fn<M_K, M_N>},
        {and_fn<M_V, M_K>, and_fn<M_V, M_V>, and_fn<M_V, M_N>},
        {and_fn<M_N, M_K>, and_fn<M_N, M_V>, and_fn<M_N, M_N>},
    };
    static const FastFn ors[3][3] = {
        {or_fn<M_K, M_K>, or_fn<M_K, M_V>, or_fn<M_K, M_N>},
        {or_fn<M_V, M_K>, or_fn<M_V, M_V>, or_fn<M_V, M_N>},
        {or_fn<M_N, M_K>, or_fn<M_N, M_V>, or_fn<M_N, M_N>},
    };
    return kind == N_AND ? ands[ma][mb] : ors[ma][mb];
}

FastFn one_for(int kind, int ma) {
    static const FastFn negs[3] = {neg_fn<M_K>, neg_fn<M_V>, neg_fn<M_N>};
    static const FastFn nots[3] = {not_fn<M_K>, not_fn<M_V>, not_fn<M_N>};
    static const FastFn elems[4] = {elem1_fn<M_K>, elem1_fn<M_V>, elem1_fn<M_N>, elem1_fn<M_VK>};
    switch (kind) {
    case N_NEG: return negs[ma];
    case N_NOT: return nots[ma];
    default: return elems[ma];
    }
}

// ---- compiling ----

// Deeper expressions stay with the tree walk, whose stack guard measures them.
enum { DEPTH_MAX = 40 };

struct Builder {
    std::vector<Bind> binds;
    std::vector<Node *> inner;   // nodes the compiled form covers (marked FAST_INNER)
};

bool is_num_var(Node *x) { return x->kind == N_NAME && name_class(x) == RK_VAR && !orv_is_str_name(x->text); }
bool is_num_array(Node *x) { return x->kind == N_CALL && name_class(x) == RK_VAR && !orv_is_str_name(x->text); }

FNode *compile_node(Builder &b, Node *x, int depth);
FNode *compile_base(Builder &b, Node *x, int depth);

// A field without an index and without "$": a number, a record or an array.
bool is_num_field(Node *x) { return x->kind == N_FIELD && !(x->flag & 1) && !orv_is_str_name(x->text); }

// One operand into its mode, literal, value binding or compiled node.
bool compile_operand(Builder &b, Node *x, int depth, int *mode, double *k, const FNode **sub, Value **val) {
    if (x->kind == N_NUM) {
        *mode = M_K;
        *k = x->num;
        return true;
    }
    if (is_num_var(x)) {
        *mode = M_V;
        b.binds.push_back(Bind{x, val, nullptr, 0});
        return true;
    }
    FNode *f = compile_node(b, x, depth + 1);
    if (!f) return false;
    *mode = M_N;
    *sub = f;
    return true;
}

FNode *new_fnode() { return (FNode *)tree_alloc(sizeof(FNode)); }

FNode *compile_node(Builder &b, Node *x, int depth) {
    if (depth > DEPTH_MAX) return nullptr;
    FNode *f = new_fnode();
    int ma = 0, mb = 0;
    switch (x->kind) {
    case N_NUM:
        f->fn = const_fn;
        f->ka = x->num;
        return f;
    case N_NAME:
        if (!is_num_var(x)) return nullptr;
        f->fn = var_fn;
        b.binds.push_back(Bind{x, &f->va, nullptr, 0});
        return f;
    case N_BIN:
        if (!bin_for(x->op, 0, 0)) return nullptr;
        if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va)) return nullptr;
        if (!compile_operand(b, x->b, depth, &mb, &f->kb, &f->nb, &f->vb)) return nullptr;
        f->fn = bin_for(x->op, ma, mb);
        break;
    case N_AND:
    case N_OR:
        if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va)) return nullptr;
        if (!compile_operand(b, x->b, depth, &mb, &f->kb, &f->nb, &f->vb)) return nullptr;
        f->fn = two_for(x->kind, ma, mb);
        break;
    case N_NEG:
    case N_NOT:
        if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va)) return nullptr;
        f->fn = one_for(x->kind, ma);
        break;
    case N_CALL: {
        if (x->a && name_class(x) == RK_BUILTIN) {
            int want = 0;
            FastFn fn = builtin_for(x->op, &want);
            int n = 0;
            for (Node *i = x->a; i; i = i->next) n++;
            if (!fn || n != want) return nullptr;
            if (!(f->na = compile_node(b, x->a, depth + 1))) return nullptr;
            if (n == 2 && !(f->nb = compile_node(b, x->a->next, depth + 1))) return nullptr;
            f->fn = fn;
            break;
        }
        if (!is_num_array(x) || !x->a) return nullptr;
        int n = 0;
        for (Node *i = x->a; i; i = i->next) n++;
        if (n > ARR_MAX_DIMS) return nullptr;
        if (n == 1) {
            Node *i = x->a;
            if (i->kind == N_BIN && (i->op == OP_ADD || i->op == OP_SUB) && is_num_var(i->a) && i->b->kind == N_NUM) {
                ma = M_VK;
                f->ka = i->op == OP_ADD ? i->b->num : -i->b->num;
                b.binds.push_back(Bind{i->a, &f->va, nullptr, 0});
                b.inner.push_back(i);
            } else if (!compile_operand(b, i, depth, &ma, &f->ka, &f->na, &f->va)) {
                return nullptr;
            }
            static const FastLoc locs[4] = {elem1_loc<M_K>, elem1_loc<M_V>, elem1_loc<M_N>, elem1_loc<M_VK>};
            f->fn = one_for(N_CALL, ma);
            f->loc = locs[ma];
        } else {
            int d = 0;
            for (Node *i = x->a; i; i = i->next) {
                FNode *s = compile_node(b, i, depth + 1);
                if (!s) return nullptr;
                f->idx[d++] = s;
            }
            f->nidx = n;
            f->fn = elemn_fn;
            f->loc = elemn_loc;
        }
        b.binds.push_back(Bind{x, nullptr, &f->arr, 0});
        break;
    }
    case N_FIELD: {
        if (!is_num_field(x)) return nullptr;
        FNode *base = compile_base(b, x->a, depth + 1);
        if (!base) return nullptr;
        f->na = base;
        f->field = x;
        f->fn = field_fn;
        f->loc = field_loc;
        break;
    }
    default: return nullptr;
    }
    b.inner.push_back(x);
    return f;
}

// The base of a field: a variable, an element or a field, as a location.
FNode *compile_base(Builder &b, Node *x, int depth) {
    if (depth > DEPTH_MAX) return nullptr;
    if (x->kind == N_NAME) {
        if (name_class(x) != RK_VAR || orv_is_str_name(x->text)) return nullptr;
        FNode *f = new_fnode();
        f->loc = var_loc;
        b.binds.push_back(Bind{x, &f->va, nullptr, 0});
        b.inner.push_back(x);
        return f;
    }
    if (x->kind == N_CALL && is_num_array(x)) return compile_node(b, x, depth);
    if (x->kind == N_FIELD && !(x->flag & 1) && !orv_is_str_name(x->text)) {
        FNode *base = compile_base(b, x->a, depth + 1);
        if (!base) return nullptr;
        FNode *f = new_fnode();
        f->na = base;
        f->field = x;
        f->loc = field_loc;
        b.inner.push_back(x);
        return f;
    }
    return nullptr;
}

// Fills r with the compiled expression top and the builder's binds, and marks
// the nodes it covers FAST_INNER (but own, which keeps its state).
FastRoot *finish_root(FastRoot *r, const Builder &b, const FNode *top, const Node *own) {
    for (Node *x : b.inner)
        if (x != own && !x->fast) x->fast = FAST_INNER;
    r->top = top;
    r->nbinds = (int)b.binds.size();
    r->binds = (Bind *)tree_alloc(sizeof(Bind) * (b.binds.size() + 1));
    for (size_t i = 0; i < b.binds.size(); i++) r->binds[i] = b.binds[i];
    return r;
}

// Compiles n into its FastRoot, or marks it FAST_NONE. A literal or a plain
// variable alone is left to the evaluator's own leaf path.
// A literal text, a string variable, an element of a string array or a text field.
bool is_text_leaf(Node *x) {
    switch (x->kind) {
    case N_STR: return true;
    case N_NAME: case N_CALL: return name_class(x) == RK_VAR && orv_is_str_name(x->text);
    case N_FIELD: return orv_is_str_name(x->text);
    default: return false;
    }
}

void compile(Node *n) {
    n->fast = FAST_NONE;
    if (n->kind == N_NUM || n->kind == N_NAME) return;
    if (n->kind == N_BIN && n->op >= OP_EQ && n->op <= OP_GE && is_text_leaf(n->a) && is_text_leaf(n->b)) {
        n->fast = FAST_TEXT;
        return;
    }
    Builder b;
    FNode *top = compile_node(b, n, 0);
    if (!top) return;   // unused FNodes stay in the tree arena: compiling happens once per node
    n->fast = finish_root((FastRoot *)tree_alloc(sizeof(FastRoot)), b, top, n);
}

// Compiles the assignment s into its FastRoot, or marks it FAST_NONE: one
// target, a numeric variable, an element of a numeric array or a numeric
// field, and a value that compiles (a literal or a variable alone too).
void compile_let(Node *s) {
    s->fast = FAST_NONE;
    Node *t = s->a;
    if (t->next || (!is_num_var(t) && !is_num_array(t) && !is_num_field(t))) return;
    Builder b;
    FNode *top = compile_node(b, s->b, 0);
    if (!top) return;
    FNode *target = nullptr;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    if (t->kind == N_CALL || t->kind == N_FIELD) {
        target = compile_node(b, t, 0);
        if (!target) return;
    } else {
        b.binds.push_back(Bind{t, &r->dst, nullptr, 0});
    }
    // The value keeps its own state: it is compiled as an expression of its
    // own for the runs that exec_let makes.
    r->target = target;
    s->fast = finish_root(r, b, top, s->b);
}

// After a bind in an activation whose parameters all hold their own values:
// whether every bind is one of its parameters (a parameter cache of that
// procedure names entry k of every such activation: vars.cpp).
void note_params(FastRoot *r) {
    r->param_proc = nullptr;
    Proc *p = sc->plain_proc;
    if (!p) return;
    for (int i = 0; i < r->nbinds; i++) {
        Bind &b = r->binds[i];
        const NameCache *c = (const NameCache *)b.name->ref;
        if (!b.val || c->kind != NC_PARAM || c->proc != p) return;
        b.param = c->k;
    }
    r->param_proc = p;
}

// Fills the pointers from the name caches confirmed in this context; false
// when one of them is not (the tree walk then looks the name up and caches it).
bool bind(FastRoot *r) {
    for (int i = 0; i < r->nbinds; i++) {
        const Bind &b = r->binds[i];
        VarEntry *e = var_node_cached(b.name);
        if (!e || e->path) return false;
        if (b.val) {
            if (e->is_array) return false;
            *b.val = e->alias ? e->alias : &e->value;
        } else {
            if (!e->is_array || !e->array) return false;
            *b.arr = e->array;
        }
    }
    r->ctx = var_ctx;
    note_params(r);
    return true;
}

// After this many give-ups a node is left to the tree walk for good.
enum { GIVE_UP_MAX = 64 };

} // namespace

void fast_gave_up(Node *n) {
    FastRoot *r = (FastRoot *)n->fast;
    if (++r->gave_up >= GIVE_UP_MAX) n->fast = FAST_NONE;
}

bool fast_let_run(Node *s) {
    if (!s->fast) compile_let(s);
    if (!fast_ready(s)) return false;
    FastRoot *r = (FastRoot *)s->fast;
    if (r->ctx != var_ctx && !fast_bind_params(r) && !bind(r)) return false;
    return fast_let(s);
}

// The text of a literal, or of a string variable, element or field that the
// caches confirmed in this context find without any effect; nullptr otherwise.
static const char *text_view(Node *x) {
    const Value *v;
    switch (x->kind) {
    case N_STR: return x->text ? x->text : "";
    case N_CALL: v = elem_quick(x); break;    // effect-free indices only, or nullptr
    case N_FIELD: v = field_quick(x); break;
    default: {
        VarEntry *e = var_node_cached(x);
        if (!e || e->is_array || e->path) return nullptr;
        v = e->alias ? e->alias : &e->value;
    }
    }
    return v && v->kind == V_STR ? vtext(v) : nullptr;
}

bool fast_text_compare(Node *n, double *x) {
    const char *a = text_view(n->a);
    if (!a) return false;
    const char *b = text_view(n->b);
    if (!b) return false;
    int c = strcmp(a, b);
    *x = cmp_result(n->op, c, 0);
    return true;
}

bool fast_num_run(Node *n, double *x) {
    if (!n->fast) compile(n);
    if (!fast_ready(n)) return false;
    FastRoot *r = (FastRoot *)n->fast;
    if (r->ctx != var_ctx && !fast_bind_params(r) && !bind(r)) return false;
    return fast_num(n, x);
}
