// interp/eval.cpp - the expression evaluator: a recursive walk of the tree.
// Every operator evaluates its operands left to right, checks their kinds,
// computes, and releases the operands (temporaries are held by TempValue, so
// an error releases them too). Numbers never allocate: a number is a Value on
// the C++ stack. Name classes are decided once per node and cached there.
// Not here: element and field location (arrays.cpp), variable lookup (vars.cpp).
#include "btab.h"
#include "builtins.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "fastnum.h"
#include "files.h"
#include "locate.h"
#include "orv_math.h"
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

long long round_ll_other(double x) {
    if (x != x) return 0;
    double r = __builtin_floor(x + 0.5);
    if (r >= 9.2e18) return INT64_MAX;
    if (r <= -9.2e18) return INT64_MIN;
    return (long long)r;
}

void value_copy(Value *out, const Value *v) {
    switch (v->kind) {
    case V_NUM: *out = vnum(v->num); return;
    case V_STR:
        *out = vnum(0);
        out->kind = V_STR;
        out->str = (v->str && v->str[0]) ? orv_xstrdup(v->str) : nullptr;
        return;
    default: orv_rec_dup(out, v); return;
    }
}

int name_class_decide(Node *n) {
    if (Proc *p = orv_find_proc(n->text)) {
        n->ref = p;
        n->ref_kind = RK_PROC;
    } else {
        n->ref_kind = RK_VAR;
    }
    return n->ref_kind;
}

[[noreturn]] static void not_a_number(const Value *v) {
    if (v->kind == V_STR) orv_fail("Expected a number, found a string");
    orv_fail("Expected a number, found a structure (use a field, e.g. a.x)");
}

[[noreturn]] static void not_logical() { orv_fail("A condition must be a logical expression, not a string"); }

static inline double checked(double r) {
    if (!std::isfinite(r)) orv_fail("Overflow or invalid numeric operation");
    return r;
}

int compare_values(const Value *a, const Value *b) {
    if (a->kind == V_REC || b->kind == V_REC || a->kind == V_ARR || b->kind == V_ARR)
        orv_fail("Structures cannot be compared - compare their fields");
    if (a->kind != b->kind) orv_fail("Cannot compare a number with a string");
    if (a->kind == V_NUM) return a->num < b->num ? -1 : (a->num > b->num ? 1 : 0);
    int c = strcmp(vtext(a), vtext(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}


// Joins two texts into out, reusing the left one's buffer; both are consumed.
static void join_texts(Value *out, Value *l, Value *r) {
    *out = vnum(0);
    out->kind = V_STR;
    if (!r->str) {
        out->str = l->str;
        l->str = nullptr;
        return;
    }
    if (!l->str) {
        out->str = r->str;
        r->str = nullptr;
        return;
    }
    size_t n1 = strlen(l->str), n2 = strlen(r->str);
    char *s = (char *)orv_xrealloc(l->str, n1 + n2 + 1);
    l->str = nullptr;
    memcpy(s + n1, r->str, n2 + 1);
    out->str = s;
}

static double arith(int op, double x, double y) {
    switch (op) {
    case OP_ADD: return checked(x + y);
    case OP_SUB: return checked(x - y);
    case OP_MUL: return checked(x * y);
    case OP_DIV:
        if (y == 0) orv_fail("Division by zero");
        return checked(x / y);
    case OP_IDIV:
        if (y == 0) orv_fail("Division by zero");
        return checked(trunc(x / y));
    case OP_MOD:
        if (y == 0) orv_fail("Division by zero");
        return checked(x - floor(x / y) * y);
    case OP_POW:
        if (x == 0 && y < 0) orv_fail("Zero to a negative power");
        if (x < 0 && y != floor(y)) orv_fail("Negative number to a non-integer power");
        return checked(orv_pow(x, y));   // the same bits on both builds
    default: orv_fail("Internal error: unknown operator %d", op);
    }
}

// An operator on two numbers (the comparisons give 1 or 0).
static inline double num_op(int op, double x, double y) {
    if (op >= OP_EQ && op <= OP_GE) return compare_op(op, x < y ? -1 : (x > y ? 1 : 0));
    if (op == OP_CAT) orv_fail("Operator & joins only strings (convert numbers with STR$)");
    return arith(op, x, y);
}

// An operator on two evaluated operands of which at least one is not a number.
static void bin_values(Value *out, int op, Value *l, Value *r) {
    if (l->kind == V_REC || r->kind == V_REC || l->kind == V_ARR || r->kind == V_ARR)
        orv_fail("A whole structure cannot be used in an expression - use its fields, e.g. a.x");
    if (op >= OP_EQ && op <= OP_GE) {
        *out = vnum(compare_op(op, compare_values(l, r)));
        return;
    }
    bool both_text = l->kind == V_STR && r->kind == V_STR;
    switch (op) {
    case OP_ADD:
        if (!both_text) orv_fail("Cannot add a number to a string (convert with STR$ or VAL)");
        join_texts(out, l, r);
        return;
    case OP_CAT:
        if (!both_text) orv_fail("Operator & joins only strings (convert numbers with STR$)");
        join_texts(out, l, r);
        return;
    default: orv_fail("Arithmetic on a string");
    }
}

// s$(a:b): the characters a to b of the text, read where it is when the
// bounds cannot change it (a walk through a long text one substring at a
// time copies only the pieces).
static void eval_substr(Value *out, Node *n) {
    TextView s;
    if (!text_view(n->a, &s, text_calm(n->b) && text_calm(n->c))) orv_fail("Substrings apply only to strings");
    long long first = round_ll(orv_eval_num(n->b));
    long long last = round_ll(orv_eval_num(n->c));
    if (first < 1) first = 1;
    *out = vnum(0);
    out->kind = V_STR;
    if (last < first) return;
    // The characters first to last are MID$'s from first, last - first + 1 of them.
    size_t from = 0, bytes = 0;
    double count = (double)(last - first + 1);
    if (s.len == TV_UNMEASURED) text_mid_z(s.p, (double)first, count, &from, &bytes);
    else text_mid(s.p, s.length(), (double)first, count, &from, &bytes);
    if (bytes == 0) return;
    char *r = (char *)orv_xmalloc(bytes + 1);
    memcpy(r, s.p + from, bytes);
    r[bytes] = 0;
    out->str = r;
}

static void eval_name(Value *out, Node *n) {
    int cls = name_class(n);
    if (cls == RK_VAR) {
        VarEntry *e = var_node_read(n);
        if (e->is_array) orv_fail("%s is an array - give an index", n->text);
        value_copy(out, var_value(e));
        return;
    }
    if (cls == RK_BUILTIN) {
        call_builtin(out, n->op, nullptr);
        return;
    }
    Proc *p = (Proc *)n->ref;
    if (!p->is_function) orv_fail("%s is a SUB - call it with CALL", n->text);
    orv_call_user(out, p, nullptr);
}

static void eval_call(Value *out, Node *n) {
    int cls = name_class(n);
    if (cls == RK_BUILTIN) {
        call_builtin(out, n->op, n->a);
        return;
    }
    if (cls == RK_PROC) {
        Proc *p = (Proc *)n->ref;
        if (!p->is_function) orv_fail("%s is a SUB - call it with CALL", n->text);
        orv_call_user(out, p, n->a);
        return;
    }
    value_copy(out, elem_node_ptr(n));
}

// MORE #n and END #n: the channel layer's test; errors there carry the file area.
static double channel_more(Node *chan) {
    int saved = err_area;
    double r = chan_more(chan);
    err_area = saved;
    return r;
}

// The evaluator proper. Numbers stay in doubles: eval_num_or gives a number
// in *x and only builds a Value for anything else, so arithmetic, comparisons
// and numeric variables never touch a Value record on the way.

static inline bool leaf_num(Node *n, double *x) { return eval_leaf_num(n, x); }

static inline bool operand(Node *n, double *x, Value *out) {
    return leaf_num(n, x) || fast_num(n, x) || eval_num_or(n, x, out);
}

// The result of bin_values as eval_num_or gives it.
static bool bin_result(double *x, const Value *out) {
    if (out->kind != V_NUM) return false;
    *x = out->num;
    return true;
}

// N_BIN whose left operand gave the value in *out (not a number).
[[gnu::noinline]] static bool bin_left_value(Node *n, double *x, Value *out) {
    TempValue l, r;
    l.v = *out;
    *out = vnum(0);
    double b;
    if (operand(n->b, &b, &r.v)) r.v = vnum(b);
    bin_values(out, n->op, &l.v, &r.v);
    return bin_result(x, out);
}

// N_BIN with the left operand a and the right one's value in *out (not a number).
[[gnu::noinline]] static bool bin_right_value(Node *n, double a, double *x, Value *out) {
    TempValue l, r;
    l.v = vnum(a);
    r.v = *out;
    *out = vnum(0);
    bin_values(out, n->op, &l.v, &r.v);
    return bin_result(x, out);
}

// ---- Chains of joins ----
// "a$ + b$ + c$" is a left-deep chain of joins. When its leftmost operand
// gives a text, the whole chain is built in one buffer: each operand is read
// as a view (a literal or a variable in place, MID$ and its kin as pieces
// of their text) and copied at once, before the next one is evaluated, so
// what was read cannot change under it. The operands are evaluated in the
// same order, with the same errors and size limit, as by joining two at a
// time.

enum { JOIN_CHAIN_MAX = 16 };

// Whether the chain of joins whose outermost join is n is one to build at
// once: at most JOIN_CHAIN_MAX joins (a longer one's inner part is a chain
// of its own), and a leftmost operand that may give a text, a literal text
// or a name ending in $. Never raises.
static bool join_chain(const Node *n) {
    int count = 0;
    const Node *l = n;
    for (; l->kind == N_BIN && (l->op == OP_ADD || l->op == OP_CAT); l = l->a)
        if (++count > JOIN_CHAIN_MAX) return false;
    if (l->kind == N_STR) return true;
    if (l->kind != N_NAME && l->kind != N_CALL && l->kind != N_FIELD) return false;
    return orv_is_str_name(l->text);
}

// join_chain's answer, kept in the outermost join's Node.slot (it depends
// on node kinds and names only). An operator that an index used first holds
// index_simple's 1 or 2 there (arrays.cpp): it is then asked every time, and
// an index that finds a mark here takes its general path, which is always safe.
enum { SLOT_JOIN_CHAIN = 0x4A4F494E, SLOT_NO_JOIN_CHAIN = 0x4E4F4A4E };
static inline bool join_chain_known(Node *n) {
    if (n->slot == SLOT_JOIN_CHAIN) return true;
    if (n->slot == SLOT_NO_JOIN_CHAIN) return false;
    bool chain = join_chain(n);
    if (!n->slot) n->slot = chain ? SLOT_JOIN_CHAIN : SLOT_NO_JOIN_CHAIN;
    return chain;
}

// The text being built: on the stack while it is short.
struct JoinBuf {
    char local[256];
    char *p = local;
    size_t len = 0, cap = sizeof local;
    JoinBuf() = default;
    ~JoinBuf() {
        if (p != local) free(p);
    }
    JoinBuf(const JoinBuf &) = delete;
    JoinBuf &operator=(const JoinBuf &) = delete;
    void add(const char *s, size_t n) {
        if (n > ORV_BLOCK_MAX - 1 - len) orv_out_of_memory();   // the limit of a join of two
        if (len + n + 1 > cap) {
            size_t need = len + n + 1, c = need + need / 2;   // room for the pieces still to come
            if (c > ORV_BLOCK_MAX) c = need;
            if (p == local) {
                p = (char *)orv_xmalloc(c);
                memcpy(p, local, len);
            } else {
                p = (char *)orv_xrealloc(p, c);
            }
            cap = c;
        }
        memcpy(p + len, s, n);
        len += n;
    }
    // The text as a value of its own (an empty text is none).
    void take(Value *out) {
        *out = vnum(0);
        out->kind = V_STR;
        if (!len) return;
        char *t;
        if (p == local) {
            t = (char *)orv_xmalloc(len + 1);
            memcpy(t, local, len);
        } else {
            // A block at most a third empty, as a text grown by appending.
            t = cap - (len + 1) > (len + 1) / 2 ? (char *)orv_xrealloc(p, len + 1) : p;
            p = local;
        }
        t[len] = 0;
        out->str = t;
    }
};

// The chain of joins whose outermost join is n, as eval_num_or gives it.
// Apart from eval_num_or, whose frame every level of a deep expression
// takes.
[[gnu::noinline]] static bool eval_join_chain(Node *n, double *x, Value *out) {
    Node *joins[JOIN_CHAIN_MAX];   // outermost first
    int count = 0;
    for (Node *l = n; count < JOIN_CHAIN_MAX && l->kind == N_BIN && (l->op == OP_ADD || l->op == OP_CAT); l = l->a)
        joins[count++] = l;
    JoinBuf buf;
    {
        TextView first;
        if (!text_view(joins[count - 1]->a, &first, true)) {
            // Not a text after all: each join the general way, innermost first.
            *out = first.own;
            first.own = vnum(0);
            bool num = out->kind == V_NUM;
            double a = out->num;
            for (int i = count - 1; i >= 0; i--) {
                Node *j = joins[i];
                if (!num) {
                    num = bin_left_value(j, &a, out);
                    continue;
                }
                double b;
                if (!operand(j->b, &b, out)) {
                    num = bin_right_value(j, a, &a, out);
                    continue;
                }
                // num_op for + and & (arith keeps its one caller, where it is inlined).
                if (j->op == OP_CAT) orv_fail("Operator & joins only strings (convert numbers with STR$)");
                a = checked(a + b);
            }
            if (num) *x = a;
            return num;
        }
        buf.add(first.p, first.length());
    }
    for (int i = count - 1; i >= 0; i--) {
        Node *j = joins[i];
        TextView tv;
        if (!text_view(j->b, &tv, true)) {   // bin_values' errors for a text and what is not one
            int k = tv.own.kind;
            if (k == V_REC || k == V_ARR)
                orv_fail("A whole structure cannot be used in an expression - use its fields, e.g. a.x");
            if (j->op == OP_ADD) orv_fail("Cannot add a number to a string (convert with STR$ or VAL)");
            orv_fail("Operator & joins only strings (convert numbers with STR$)");
        }
        buf.add(tv.p, tv.length());
    }
    buf.take(out);
    return false;
}

static bool eval_other(Node *n, double *x, Value *out);

// The FUNCTION call n: a text FUNCTION's through its compiled body when it
// has one, else the tree walk's call.
[[gnu::noinline]] static void call_function(Value *out, Node *n) {
    if (fast_ready(n) && fast_text_call(n, out)) return;
    orv_call_user(out, (Proc *)n->ref, n->a);
}

// Operators on numbers are the hot case: kept small here, everything else
// goes to eval_other.
bool eval_num_or(Node *n, double *x, Value *out) {
    stack_guard();
    if (fast_num(n, x)) return true;
    if (n->kind == N_CALL && n->ref_kind == RK_PROC && ((Proc *)n->ref)->is_function) {
        // A FUNCTION call, eval_call's case without the way through eval_other.
        call_function(out, n);
        if (out->kind != V_NUM) return false;
        *x = out->num;
        return true;
    }
    if (n->kind == N_BIN) {
        if (n->fast == FAST_TEXT && fast_text_compare(n, x)) return true;
        if (n->fast == FAST_VIEWS) {
            *x = text_compare_views(n);
            return true;
        }
        if ((n->op == OP_ADD || n->op == OP_CAT) && join_chain_known(n)) return eval_join_chain(n, x, out);
        // Left operand, then right one, then the kinds: the order errors come in.
        // A value that is not a number waits in *out for the general part.
        double a, b;
        if (!operand(n->a, &a, out)) return bin_left_value(n, x, out);
        if (!operand(n->b, &b, out)) return bin_right_value(n, a, x, out);
        *x = num_op(n->op, a, b);
        return true;
    }
    return eval_other(n, x, out);
}

[[gnu::noinline]] static bool eval_other(Node *n, double *x, Value *out) {
    switch (n->kind) {
    case N_NUM: *x = n->num; return true;
    case N_NAME:
        if (n->ref_kind == RK_VAR) {
            VarEntry *e = var_node_cached(n);
            if (!e) e = var_node_read(n);
            if (e->is_array) orv_fail("%s is an array - give an index", n->text);
            const Value *v = var_value(e);
            if (v->kind == V_NUM) {
                *x = v->num;
                return true;
            }
            value_copy(out, v);
            return false;
        }
        eval_name(out, n);
        break;
    case N_NEG: *x = -orv_eval_num(n->a); return true;
    case N_NOT: {
        double a;
        TempValue v;
        if (!eval_num_or(n->a, &a, &v.v)) not_logical();
        *x = a == 0 ? 1 : 0;
        return true;
    }
    case N_AND:
    case N_OR: {
        double a;
        TempValue v;
        if (!eval_num_or(n->a, &a, &v.v)) not_logical();
        bool left = a != 0;
        if (n->kind == N_AND) *x = left ? cond_true(n->b) : 0;
        else *x = left ? 1 : cond_true(n->b);
        return true;
    }
    case N_CALL:
        if (n->ref_kind == RK_VAR) {
            const Value *v = elem_node_ptr(n);
            if (v->kind == V_NUM) {
                *x = v->num;
                return true;
            }
            value_copy(out, v);
            return false;
        }
        eval_call(out, n);
        break;
    case N_FIELD: {
        const Value *v = field_ptr(n);
        if (v->kind == V_NUM) {
            *x = v->num;
            return true;
        }
        value_copy(out, v);
        return false;
    }
    case N_STR:
        *out = vnum(0);
        out->kind = V_STR;
        out->str = (n->text && n->text[0]) ? orv_xstrdup(n->text) : nullptr;
        return false;
    case N_SUBSTR: eval_substr(out, n); return false;
    case N_MORE: *x = channel_more(n->a) ? 1 : 0; return true;
    case N_EOF: *x = channel_more(n->a) ? 0 : 1; return true;
    default: orv_fail("Internal error: unknown expression node");
    }
    // A name or call gave its value in *out.
    if (out->kind == V_NUM && !out->str && !out->ref) {
        *x = out->num;
        return true;
    }
    return false;
}

void eval(Value *out, Node *n) {
    double x;
    if (eval_num_or(n, &x, out)) *out = vnum(x);
}

void orv_eval_val(Value *out, Node *n) { eval(out, n); }

double orv_eval_num(Node *n) {
    double x;
    TempValue v;
    if (operand(n, &x, &v.v)) return x;
    not_a_number(&v.v);   // the holder releases the value
}

int cond_true(Node *n) {
    double x;
    TempValue v;
    if (!operand(n, &x, &v.v)) not_logical();
    return x != 0;
}

int orv_num_arg(Node *n, const char *fname, const char *what) {
    double x;
    TempValue v;
    if (!eval_num_or(n, &x, &v.v)) orv_fail("%s: %s must be a number", fname, what);
    return orv_to_int(x);
}
