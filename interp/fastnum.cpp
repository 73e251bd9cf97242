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
#include "builtins.h"
#include "driver.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "locate.h"
#include "orv_math.h"
#include "parser.h"
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

bool fast_bad;
uint64_t fast_epoch;

namespace {

// How an operand is held: a literal, a variable, a compiled node, a
// parameter of a compiled body; for the index of an element only, a
// variable plus a literal (a(j + 1), a(i - 1)); and, for the operands of a
// binary operator only, an element of a one-dimensional array at such an
// index (a(j), a(j + 1)).
enum { M_K = 0, M_V = 1, M_N = 2, M_P = 3, M_VK = 4, M_EL = 5, M_ELK = 6 };

// How a compiled SUB call passes an argument (FNode.arg_modes): the number
// of an expression; a reference to the location that the argument's node
// gives (a variable, an element, a field); to a frame slot of the caller
// (pa: a LOCAL, or a FUNCTION's parameter); or to where the caller's own
// parameter pa refers; for an array parameter, the array that the node
// holds (arr: bound, or a main-program array) or the caller's own array
// parameter pa's; for a parameter AS a TYPE, the record at the location
// that the node gives (a variable, element or field, or the caller's own
// record parameter), checked to be of that TYPE (FNode.rec_types); for a
// FUNCTION's text parameter, the text of a piece (ARG_TEXT: text_arg).
enum { ARG_VALUE, ARG_LOC, ARG_SLOT, ARG_PARAM, ARG_ARRAY, ARG_ARRAY_PARAM, ARG_RECORD, ARG_TEXT };

// The parameters of the compiled body that runs now (call_fn sets it), and
// its record parameters' records and text parameters' texts (nullptr for a
// number parameter).
double *fast_frame;
Value **fast_records;
// A compiled SUB's parameters are references: where each number is (its own
// frame slot for a value, the caller's variable, element or slot for a
// reference), and which of them lead out of the compiled frames, into
// variables the tree walk sees (bit i for parameter i): a change there goes
// into the journal.
double **fast_refs;
unsigned fast_outside;
// And its array parameters' arrays (nullptr for another parameter).
ArrayBlock **fast_arrays;

// A store, not a call: a compiled node's function then calls nothing on its
// usual path, and the win64 build's needs no stack frame for it (mingw-w64
// does not move cold paths out of a function as the Linux build does).
inline double give_up() {
    fast_bad = true;
    return 0;
}

inline double fin(double r) { return std::isfinite(r) ? r : give_up(); }

// ---- changes of main-program variables ----
// A compiled body may assign to a numeric variable of the main program
// (STEP_GLOBAL). A root that gives up is run again by the tree walk, so
// giving up must leave everything as it was: the first change of each
// variable in one run of a root keeps the old value here, and a root that
// gives up puts the old values back (journal_fn, at the top of every root
// whose calls may change variables: FastRoot.writes). Roots never nest.
enum { JOURNAL_MAX = 64, JOURNAL_MORE_MAX = 1 << 20 };
struct JournalEntry {
    double *at;
    double old;
};
JournalEntry journal[JOURNAL_MAX];
int journal_n;
// A root that changes many locations (a SUB that sorts an array): once the
// journal is full, further first changes are kept here, in order, without
// looking for earlier ones, and an array whose changes would cost more
// entries than its size keeps a copy of all its numbers instead.
std::vector<JournalEntry> journal_more;
struct ArrayCopy {
    ArrayBlock *a;
    double *nums;   // a->count numbers
};
std::vector<ArrayCopy> journal_arrays;
// The two arrays copied last (their changes need no entries): a sort that
// merges through a second array changes both in turn.
ArrayBlock *journal_copied[2];

// Notes the number at d before it changes: false (give up, nothing
// changed) when there is no room left. A SUB's reference parameter that
// leads out of the compiled frames is noted so too (STEP_SETREF).
[[gnu::noinline]] bool journal_note_more(double *d) {
    // Full: a location noted again is put back twice, the older number last.
    if (journal_more.size() >= JOURNAL_MORE_MAX) return false;
    journal_more.push_back(JournalEntry{d, *d});
    return true;
}
// The locations the journal holds, found at once (a SUB that changes a few
// dozen elements again and again): open addressing in twice the journal's
// size. A slot is this run's when its round is journal_round; each run of a
// root starts a new round, so nothing needs clearing.
enum { JOURNAL_SLOTS = 2 * JOURNAL_MAX };
struct JournalSlot {
    double *at;
    uint32_t round;
};
JournalSlot journal_slots[JOURNAL_SLOTS];
uint32_t journal_round = 1;   // the zeroed slots are no run's

[[gnu::always_inline]] inline bool journal_note_at(double *d) {
    if (journal_n == JOURNAL_MAX) return journal_note_more(d);
    // The top bits of the address times a large odd number: the slot to start from.
    unsigned h = (unsigned)((((uintptr_t)d >> 3) * 0x9E3779B97F4A7C15ull) >> 57);
    static_assert(JOURNAL_SLOTS == 1 << 7, "the slot is 7 bits of the hash");
    for (;; h = (h + 1) & (JOURNAL_SLOTS - 1)) {
        JournalSlot &slot = journal_slots[h];
        if (slot.round != journal_round) {
            slot.at = d;
            slot.round = journal_round;
            break;
        }
        if (slot.at == d) return true;
    }
    journal[journal_n++] = JournalEntry{d, *d};
    return true;
}
// The same for a variable or element: false also when it holds no number.
[[gnu::always_inline]] inline bool journal_note(Value *d) { return d->kind == V_NUM && journal_note_at(&d->num); }

// The same for the element d of the array a, once the journal is full.
[[gnu::noinline]] bool journal_note_spill(Value *d, ArrayBlock *a) {
    if (d->kind != V_NUM) return false;
    for (const ArrayCopy &c : journal_arrays)
        if (c.a == a) return true;   // its copy has it
    if (journal_n == JOURNAL_MAX && (size_t)a->count <= 2 * journal_more.size() + 2) {
        double *nums = (double *)malloc(sizeof(double) * (size_t)a->count);
        if (!nums) return false;
        for (int i = 0; i < a->count; i++) nums[i] = a->items[i].num;
        journal_arrays.push_back(ArrayCopy{a, nums});
        journal_copied[1] = journal_copied[0];
        journal_copied[0] = a;
        return true;
    }
    return journal_note_at(&d->num);
}
// The same for the element d of the array a (no array has a copy before the journal is full).
[[gnu::always_inline]] inline bool journal_note_elem(Value *d, ArrayBlock *a) {
    if (journal_n < JOURNAL_MAX) return journal_note(d);
    return a == journal_copied[0] || a == journal_copied[1] ? d->kind == V_NUM : journal_note_spill(d, a);
}

// RND's generator as it was before the first draw of this run of a root
// (when journal_rnd_round is journal_round): put back with the rest.
uint32_t journal_rnd_old, journal_rnd_round;

// Puts back what the root changed when it gave up: the copies first (taken
// after the entries of earlier changes), then every entry, latest first.
// Nothing a compiled root runs changes an array's size or an element's kind.
[[gnu::noinline]] void journal_close(bool undo) {
    if (undo && journal_rnd_round == journal_round) orv_rnd_state = journal_rnd_old;
    if (undo) {
        for (const ArrayCopy &c : journal_arrays)
            for (int i = 0; i < c.a->count; i++) c.a->items[i].num = c.nums[i];
        for (size_t i = journal_more.size(); i-- > 0;) *journal_more[i].at = journal_more[i].old;
        for (int i = journal_n; i-- > 0;) *journal[i].at = journal[i].old;
    }
    for (const ArrayCopy &c : journal_arrays) free(c.nums);
    journal_arrays.clear();
    journal_copied[0] = journal_copied[1] = nullptr;
    journal_more.clear();
}

double journal_fn(const FNode *f) {
    journal_n = 0;
    if (++journal_round == 0) {   // after 2^32 runs: no slot may look like this run's
        memset(journal_slots, 0, sizeof journal_slots);
        journal_round = 1;
    }
    double v = f->na->fn(f->na);
    if (fast_bad || journal_n == JOURNAL_MAX) journal_close(fast_bad);   // only a full journal spilled
    journal_n = 0;
    return v;
}

// The number at a location; anything else gives up.
inline double num_at(const Value *v) { return v && v->kind == V_NUM ? v->num : give_up(); }

template <int M> [[gnu::always_inline]] inline double opnd(const FNode *sub, const Value *v, double k, int p, const ArrayBlock *a) {
    if constexpr (M == M_K) return k;
    else if constexpr (M == M_V) return v->kind == V_NUM ? v->num : give_up();
    else if constexpr (M == M_VK) return v->kind == V_NUM ? fin(v->num + k) : give_up();   // x - k is x + -k exactly
    else if constexpr (M == M_P) return fast_frame[p];
    else if constexpr (M == M_EL) return v->kind == V_NUM ? num_at(elem1_at(a, v->num)) : give_up();
    else if constexpr (M == M_ELK) {
        if (v->kind != V_NUM) return give_up();
        double x = v->num + k;
        return std::isfinite(x) ? num_at(elem1_at(a, x)) : give_up();
    } else return sub->fn(sub);
}
template <int M> [[gnu::always_inline]] inline double opnd_a(const FNode *f) { return opnd<M>(f->na, f->va, f->ka, f->pa, f->arr); }
template <int M> [[gnu::always_inline]] inline double opnd_b(const FNode *f) { return opnd<M>(f->nb, f->vb, f->kb, f->pb, f->arr_b); }

inline double cmp_result(int op, double x, double y) { return compare_op(op, x < y ? -1 : (x > y ? 1 : 0)); }

// The same for a comparison known when compiling: as cmp_result finds it
// (two numbers neither below nor above the other are equal), each in one
// or two comparisons.
template <int OP> inline bool cmp_holds(double x, double y) {
    if constexpr (OP == OP_LT) return x < y;
    else if constexpr (OP == OP_GT) return x > y;
    else if constexpr (OP == OP_LE) return !(x > y);
    else if constexpr (OP == OP_GE) return !(x < y);
    else if constexpr (OP == OP_EQ) return !(x < y) && !(x > y);
    else return x < y || x > y;   // OP_NE
}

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
        return fin(orv_pow(x, y));
    } else return cmp_holds<OP>(x, y) ? 1 : 0;
}

// The functions of each operator, one per pair of operand modes (M_K to M_P):
// a struct with a member template fn<MA, MB>, picked by pick2.
// Nothing in a compiled expression has an effect, so the operands may be
// taken in any order: a compiled right operand is taken first, so that the
// left one (where a running total usually is, s + ...) is not held across its call.
template <int OP, int MA, int MB> [[gnu::always_inline]] inline double bin_apply(const FNode *f) {
    if constexpr (MB == M_N) {
        double y = opnd_b<MB>(f);
        double x = opnd_a<MA>(f);
        return apply<OP>(x, y);
    } else {
        double x = opnd_a<MA>(f);
        double y = opnd_b<MB>(f);
        return apply<OP>(x, y);
    }
}

template <int OP> struct Bin {
    template <int MA, int MB> static double fn(const FNode *f) { return bin_apply<OP, MA, MB>(f); }
};

// An operator whose right operand is a compiled node that may change a
// main-program variable (or whose left one may): the left operand first, as
// the evaluator takes them, since the order can then be seen.
template <int OP> struct BinInOrder {
    template <int MA> static double fn(const FNode *f) {
        double x = opnd_a<MA>(f);
        double y = opnd_b<M_N>(f);
        return apply<OP>(x, y);
    }
};

// MOD and \ round with floor and trunc, which processors with SSE4.1 do in
// one instruction (the same results: both are exact).
#if defined(__x86_64__) && !defined(__SSE4_1__)
#define FAST_ROUNDING 1
template <int OP> struct BinSse41 {
    template <int MA, int MB> [[gnu::target("sse4.1")]] static double fn(const FNode *f) {
        return bin_apply<OP, MA, MB>(f);
    }
};
bool has_sse41() {
    static const bool yes = __builtin_cpu_supports("sse4.1");
    return yes;
}
#endif

// /, \ and MOD by a literal power of two whose reciprocal is a normal
// number: the quotient is the left operand times the reciprocal (held in
// ka), which rounds the same exact value as the division, bit for bit, in
// a fraction of its time. The literal itself stays in kb.
template <int OP> [[gnu::always_inline]] inline double by_pow2(double x, const FNode *f) {
    double q = x * f->ka;
    if constexpr (OP == OP_DIV) return fin(q);
    else if constexpr (OP == OP_IDIV) return fin(std::trunc(q));
    else return fin(x - std::floor(q) * f->kb);
}
template <int OP> struct ByPow2 {
    template <int MA> static double fn(const FNode *f) { return by_pow2<OP>(opnd_a<MA>(f), f); }
};
#ifdef FAST_ROUNDING
template <int OP> struct ByPow2Sse41 {
    template <int MA> [[gnu::target("sse4.1")]] static double fn(const FNode *f) { return by_pow2<OP>(opnd_a<MA>(f), f); }
};
#endif

// AND and OR look at the right operand only when the left one leaves the
// answer open, as the evaluator does.
struct And {
    template <int MA, int MB> static double fn(const FNode *f) {
        if (opnd_a<MA>(f) == 0) return 0;
        return opnd_b<MB>(f) != 0 ? 1 : 0;
    }
};
struct Or {
    template <int MA, int MB> static double fn(const FNode *f) {
        if (opnd_a<MA>(f) != 0) return 1;
        return opnd_b<MB>(f) != 0 ? 1 : 0;
    }
};

// MAX, MIN and the bit operations of two numbers, computed as core_math
// computes them; where core_math raises, they give up.
template <int BI> [[gnu::always_inline]] inline double two_apply(double x, double y) {
    if constexpr (BI == BI_MAX) return x > y ? x : y;
    else if constexpr (BI == BI_MIN) return x < y ? x : y;
    else {   // BAND, BOR, BXOR, SHL, SHR: whole numbers from 0 to 2^53
        if (!(x >= 0 && x <= 9007199254740992.0 && y >= 0 && y <= 9007199254740992.0)) return give_up();
        int64_t a = (int64_t)x, b = (int64_t)y;   // whole when they convert back
        if ((double)a != x || (double)b != y) return give_up();
        // Every result below 2^63: as a signed number it converts alike.
        if constexpr (BI == BI_BAND) return (double)(a & b);
        else if constexpr (BI == BI_BOR) return (double)(a | b);
        else if constexpr (BI == BI_BXOR) return (double)(a ^ b);
        else if constexpr (BI == BI_SHR) return b > 53 ? give_up() : (double)(a >> b);
        else return b > 53 || a > ((int64_t(1) << 53) >> b) ? give_up() : (double)(a << b);   // SHL
    }
}

// The same with their operands taken by mode, as the operators' are (no
// call for a variable or a literal), left operand first.
template <int BI> struct Two {
    template <int MA, int MB> static double fn(const FNode *f) {
        double x = opnd_a<MA>(f);
        double y = opnd_b<MB>(f);
        return two_apply<BI>(x, y);
    }
};

template <class T> FastFn pick2(int ma, int mb) {
    static const FastFn t[4][4] = {
        {T::template fn<M_K, M_K>, T::template fn<M_K, M_V>, T::template fn<M_K, M_N>, T::template fn<M_K, M_P>},
        {T::template fn<M_V, M_K>, T::template fn<M_V, M_V>, T::template fn<M_V, M_N>, T::template fn<M_V, M_P>},
        {T::template fn<M_N, M_K>, T::template fn<M_N, M_V>, T::template fn<M_N, M_N>, T::template fn<M_N, M_P>},
        {T::template fn<M_P, M_K>, T::template fn<M_P, M_V>, T::template fn<M_P, M_N>, T::template fn<M_P, M_P>},
    };
    return t[ma][mb];
}

// The same for the binary operators, whose operands may also be elements.
template <class T> FastFn pick_bin(int ma, int mb) {
#define FAST_ROW(A) {T::template fn<A, M_K>, T::template fn<A, M_V>, T::template fn<A, M_N>, \
                     T::template fn<A, M_P>, T::template fn<A, M_EL>, T::template fn<A, M_ELK>}
    static const FastFn t[6][6] = {FAST_ROW(M_K), FAST_ROW(M_V), FAST_ROW(M_N), FAST_ROW(M_P), FAST_ROW(M_EL), FAST_ROW(M_ELK)};
#undef FAST_ROW
    static const int row[7] = {0, 1, 2, 3, -1, 4, 5};   // by mode; M_VK is never an operand
    return t[row[ma]][row[mb]];
}

template <int MA> double neg_fn(const FNode *f) { return -opnd_a<MA>(f); }
template <int MA> double not_fn(const FNode *f) { return opnd_a<MA>(f) == 0 ? 1 : 0; }

// An element of a one-dimensional array with the evaluator's checks: an
// index out of range or an empty list (whose size is 0) gives up (nullptr).
// An index that gave up still yields a checked location; the root ignores it
// (fast_bad).
template <int MA> [[gnu::always_inline]] inline Value *elem1_loc(const FNode *f) {
    double dv = opnd_a<MA>(f);
    return elem1_at(f->arr, dv);
}

inline Value *elemn_loc(const FNode *f) {
    ArrayBlock *a = f->arr;
    if (a->ndims != f->nidx) return nullptr;
    size_t off = 0;
    for (int d = 0; d < f->nidx; d++) {
        long long i = round_ll(f->idx[d]->fn(f->idx[d])) - a->lower[d];
        if (i < 0 || i >= a->size[d]) return nullptr;
        off = off * (size_t)a->size[d] + (size_t)i;
    }
    return &a->items[off];
}

template <int MA> double elem1_fn(const FNode *f) { return num_at(elem1_loc<MA>(f)); }
double elemn_fn(const FNode *f) { return num_at(elemn_loc(f)); }

// An element of a two-dimensional array, its indices held as operands (the
// first as na, va, ka, pa; the second as nb, vb, kb, pb), found as
// elemn_loc finds it.
// A parameter's array (PARAM) is the one the call was given.
template <int MA, int MB, bool PARAM = false> [[gnu::always_inline]] inline Value *elem2_loc(const FNode *f) {
    double x = opnd<MA>(f->na, f->va, f->ka, f->pa, nullptr);
    double y = opnd<MB>(f->nb, f->vb, f->kb, f->pb, nullptr);
    const ArrayBlock *a = PARAM ? fast_arrays[f->parr] : f->arr;
    if (a->ndims != 2) return nullptr;
    unsigned long long i = (unsigned long long)index_ll(x) - (unsigned long long)(long long)a->lower[0];
    unsigned long long j = (unsigned long long)index_ll(y) - (unsigned long long)(long long)a->lower[1];
    if (i >= (unsigned long long)a->size[0] || j >= (unsigned long long)a->size[1]) return nullptr;
    return &a->items[i * (unsigned long long)a->size[1] + j];
}
template <int MA, int MB, bool PARAM = false> double elem2_fn(const FNode *f) {
    return num_at(elem2_loc<MA, MB, PARAM>(f));
}

// A numeric field of a record, found from its base's location with the TYPE
// and position that the field node's cache holds (arrays.cpp fills it when
// the tree walk first finds the field): a record of another TYPE, or a base
// that holds no record, gives up.
// The base: its compiled node's location (FIELD_ANY), a record parameter
// of the body (FIELD_PARAM: fast_records[f->pa]), or an element at a
// variable (FIELD_ELEM: na is an elem1_loc<M_V> node, found here).
enum { FIELD_ANY, FIELD_PARAM, FIELD_ELEM };
template <int BASE = FIELD_ANY> [[gnu::always_inline]] inline Value *field_at(const FNode *f) {
    Value *base = BASE == FIELD_PARAM ? fast_records[f->pa] : BASE == FIELD_ELEM ? elem1_loc<M_V>(f->na) : f->na->loc(f->na);
    if (!base || base->kind != V_REC || !base->ref) return nullptr;
    const RecordBlock *r = (const RecordBlock *)base->ref;
    if (r->type == f->field_type) return &r->fields[f->field_pos];
    const Node *n = f->field;
    if (n->ref != r->type || n->ref_kind <= 0) return nullptr;
    f->field_type = r->type;
    f->field_pos = n->ref_kind - 1;
    return &r->fields[f->field_pos];
}

Value *field_loc(const FNode *f) { return field_at(f); }
double field_fn(const FNode *f) { return num_at(field_at(f)); }
Value *param_field_loc(const FNode *f) { return field_at<FIELD_PARAM>(f); }
double param_field_fn(const FNode *f) { return num_at(field_at<FIELD_PARAM>(f)); }
Value *elem_field_loc(const FNode *f) { return field_at<FIELD_ELEM>(f); }
double elem_field_fn(const FNode *f) { return num_at(field_at<FIELD_ELEM>(f)); }

// An element of a field array with one index (nb), rec.f(i): the field as
// field_at finds it, then its element as an array's; an empty list or an
// index outside gives up.
Value *field_elem_loc(const FNode *f) {
    const Value *a = field_at(f);
    if (!a || a->kind != V_ARR || !a->ref) return nullptr;
    return elem1_at((const ArrayBlock *)a->ref, f->nb->fn(f->nb));
}
double field_elem_fn(const FNode *f) { return num_at(field_elem_loc(f)); }

Value *var_loc(const FNode *f) { return f->va; }
template <int MA> [[gnu::always_inline]] inline Value *param_elem_at(const FNode *f) {
    return elem1_at(fast_arrays[f->pb], opnd_a<MA>(f));
}
template <int MA> Value *param_elem_loc(const FNode *f) { return param_elem_at<MA>(f); }
template <int MA> double param_elem_fn(const FNode *f) { return num_at(param_elem_at<MA>(f)); }
Value *record_param_loc(const FNode *f) { return fast_records[f->pa]; }

// Built-ins of numbers, computed as core_math computes them; where core_math
// raises, they give up. Arguments are compiled nodes, evaluated left to right.
// ROUND with its number of digits (ROUND alone is BI_ROUND), and the powers
// of ten that core_math scales by exactly.
enum { BI_ROUND2 = -1 };
constexpr double exact_scale[23] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                    1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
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
    else if constexpr (BI == BI_LOG2) return x > 0 ? orv_m_log(x) / orv_m_log(2.0) : give_up();
    else if constexpr (BI == BI_TAN) return fin(orv_m_tan(option_degrees ? x * K_PI / 180.0 : x));
    else if constexpr (BI == BI_ASIN || BI == BI_ACOS) {
        if (!(x >= -1 && x <= 1)) return give_up();
        double r = BI == BI_ASIN ? orv_m_asin(x) : orv_m_acos(x);
        return option_degrees ? r * 180.0 / K_PI : r;
    } else if constexpr (BI == BI_DEG) return 180.0 * x / K_PI;
    else if constexpr (BI == BI_RAD) return x * K_PI / 180.0;
    else if constexpr (BI == BI_ROUND) return fin(std::floor(x + 0.5));   // ROUND(x): 0 digits, a scale of 1
    else {
        double y = f->nb->fn(f->nb);
        if constexpr (BI == BI_MOD) return y == 0 ? give_up() : fin(x - std::floor(x / y) * y);
        else if constexpr (BI == BI_REMAINDER) return y == 0 ? give_up() : fin(x - std::trunc(x / y) * y);
        else if constexpr (BI == BI_ROUND2 || BI == BI_TRUNCATE) {   // to y digits, 10^y one of core_math's exact scales
            double digits = std::floor(y + 0.5);
            if (!(digits >= -22 && digits <= 22)) return give_up();
            double s = digits >= 0 ? exact_scale[(int)digits] : 1.0 / exact_scale[(int)-digits];
            return fin(BI == BI_ROUND2 ? std::floor(x * s + 0.5) / s : std::trunc(x * s) / s);
        } else return two_apply<BI>(x, y);   // MAX, MIN and the bit operations
    }
}

// LEN and ASC of a string variable, and ASC(MID$(s$, start, count)), read
// in place as the text built-ins read them (dispatch.cpp); a variable that
// holds no text, or an empty text for ASC, gives up.
inline const char *text_at(const Value *v) { return v->kind == V_STR ? vtext(v) : nullptr; }
inline double round_half_up(double x) { return std::floor(x + 0.5); }

double len_fn(const FNode *f) {
    const char *p = text_at(f->va);
    if (!p) return give_up();
    // The block grown last by appending: its length is known.
    const TextGrown &g = text_grown;
    size_t len = p == g.blk && f->va == g.owner ? g.len : orv_strlen(p);
#ifdef ORV_ASAN
    if (strlen(p) != len) text_changed_in_place();
#endif
    return (double)text_chars(p, len);
}

inline double first_code(const char *p) {
    if (!p || !p[0]) return give_up();
    uint32_t cp = 0;
    u8_dec(p, &cp);
    return cp;
}

double asc_fn(const FNode *f) { return first_code(text_at(f->va)); }

double asc_mid_fn(const FNode *f) {
    double start = round_half_up(f->na->fn(f->na));
    double count = round_half_up(f->nb->fn(f->nb));
    const char *p = text_at(f->va);
    if (!p || !(count >= 1)) return give_up();
    // Where the text is known to be ASCII, the character is the byte.
    if (start < 1) start = 1;
    if (start - 1 < 1e18) {
        size_t at = (size_t)(start - 1);
        if (at < u8_ascii_known(p, at)) return (unsigned char)p[at];
    }
    size_t from, bytes;
    text_mid_z(p, start, count, &from, &bytes);
    return bytes ? first_code(p + from) : give_up();
}

// ---- pieces of texts ----
// A piece of a text found where it is, without a copy: a text leaf, CHR$(n),
// STR$(n), MID$(leaf, n, n), LEFT$(leaf, n), RIGHT$(leaf, n) or the
// substring leaf(n:n), its numbers
// compiled (compile_piece): the built-ins' results, as the text built-ins
// on views find them (dispatch.cpp). A piece has no effect.
enum { PIECE_TEXT, PIECE_CHR, PIECE_STR, PIECE_MID, PIECE_LEFT, PIECE_RIGHT, PIECE_CALL, PIECE_SUB };

// The value of a piece's leaf (for PIECE_TEXT the whole piece) when it
// holds a text, else nullptr (it gives up).
inline Value *piece_leaf_text(const FNode *f) {
    Value *v = f->na->loc(f->na);
    return fast_bad || !v || v->kind != V_STR ? nullptr : v;
}

// leaf(a:b) of the text p: the characters a to b, as eval_substr counts them.
[[gnu::noinline]] bool piece_sub(const FNode *f, const char *p, TextPiece *out) {
    double a = f->nb->fn(f->nb), b = f->idx[0]->fn(f->idx[0]);
    if (fast_bad) return false;
    long long first = round_ll(a), last = round_ll(b);
    if (first < 1) first = 1;
    size_t from = 0, bytes = 0;
    if (last >= first) text_mid_z(p, (double)first, (double)(last - first + 1), &from, &bytes);
    out->p = p + from;
    out->len = bytes;
    return true;
}

// One piece (its kind in pa; na its leaf's location, or CHR$'s or STR$'s
// number; nb and idx[0] the numbers of MID$ and of a substring, nb that of
// LEFT$ and RIGHT$;
// pb set for a literal leaf) into *out, buf holding a character or a
// number's text. False: it gives up.
inline bool piece_text(const FNode *f, TextPiece *out, char *buf) {
    if (f->pa == PIECE_CHR || f->pa == PIECE_STR) {
        double x = f->na->fn(f->na);
        if (fast_bad) return false;
        out->p = buf;
        if (f->pa == PIECE_STR) {
            num_core(x, buf);
            out->len = orv_strlen(buf);
            return true;
        }
        if (!is_char_code(x)) return false;
        out->len = (size_t)u8_enc((uint32_t)x, buf);
        return true;
    }
    const Value *v = piece_leaf_text(f);
    if (!v) return false;
    const char *p = vtext(v);
    switch (f->pa) {
    case PIECE_TEXT:
        out->p = p;
        out->len = f->pb ? orv_strlen(p) : text_block_len(p);
        return true;
    case PIECE_MID: {   // its numbers rounded half up
        double start = round_half_up(f->nb->fn(f->nb));
        double count = round_half_up(f->idx[0]->fn(f->idx[0]));
        if (fast_bad) return false;
        size_t from, bytes;
        text_mid_z(p, start, count, &from, &bytes);
        out->p = p + from;
        out->len = bytes;
        return true;
    }
    default: {
        if (f->pa == PIECE_SUB) return piece_sub(f, p, out);
        double x = f->nb->fn(f->nb);
        if (fast_bad) return false;
        int k = orv_to_int(x);
        out->p = p;
        if (f->pa == PIECE_LEFT) {
            out->len = k > 0 ? u8_advance_z(p, k) : 0;
        } else {
            size_t len = f->pb ? orv_strlen(p) : text_block_len(p);
            size_t from = text_right(p, len, k);
            out->p = p + from;
            out->len = len - from;
        }
        return true;
    }
    }
}

// The text block of a call piece (PIECE_CALL: a call of a text FUNCTION
// whose body compiles, na, as compile_piece_call makes it), freed when the
// piece has been read.
struct CallText {
    char *block = nullptr;
    ~CallText() {
        if (block) free(block);
    }
};
bool call_piece_text(const FNode *f, TextPiece *out, CallText *own);

// A piece that may be a call piece: as piece_text finds it, or the call's
// text in a block of its own (own).
inline bool piece_or_call(const FNode *f, TextPiece *out, char *buf, CallText *own) {
    if (f->pa == PIECE_CALL) return call_piece_text(f, out, own);
    return piece_text(f, out, buf);
}

// A comparison of two pieces, as text_compare_views compares them.
template <int OP> double piece_cmp_fn(const FNode *f) {
    TextPiece a, b;
    char abuf[NUM_BUF], bbuf[NUM_BUF];
    if (!piece_text(f->na, &a, abuf) || !piece_text(f->nb, &b, bbuf)) return give_up();
    return compare_op(OP, text_order(a.p, a.len, b.p, b.len));
}
// The same when either piece may be a call piece.
template <int OP> double call_cmp_fn(const FNode *f) {
    TextPiece a, b;
    char abuf[NUM_BUF], bbuf[NUM_BUF];
    CallText a_own, b_own;
    if (!piece_or_call(f->na, &a, abuf, &a_own) || !piece_or_call(f->nb, &b, bbuf, &b_own)) return give_up();
    return compare_op(OP, text_order(a.p, a.len, b.p, b.len));
}

// INSTR([start,] s, find) of two pieces (na and nb), start compiled
// (idx[0], or nullptr for 1), as the built-in finds it (dispatch.cpp): a
// whole text (a leaf) is searched with what is known of its ASCII start.
double instr_fn(const FNode *f) {
    double start = f->idx[0] ? round_half_up(f->idx[0]->fn(f->idx[0])) : 1;
    TextPiece s, find;
    char sbuf[NUM_BUF], fbuf[NUM_BUF];
    if (fast_bad || !piece_text(f->na, &s, sbuf) || !piece_text(f->nb, &find, fbuf)) return give_up();
    return text_instr(start, s.p, s.len, find.p, find.len, f->na->pa == PIECE_TEXT);
}

// LEN and ASC of a piece, as the built-ins take a view (dispatch.cpp): a
// whole text counts its characters with what is known of its ASCII start.
double piece_len_fn(const FNode *f) {
    TextPiece t;
    char buf[NUM_BUF];
    if (!piece_text(f->na, &t, buf)) return give_up();
    return (double)(f->na->pa == PIECE_TEXT ? text_chars(t.p, t.len) : u8_count(t.p, t.len));
}

double piece_asc_fn(const FNode *f) {
    TextPiece t;
    char buf[NUM_BUF];
    if (!piece_text(f->na, &t, buf) || t.len == 0) return give_up();
    uint32_t cp = 0;
    u8_dec(t.p, &cp);   // a piece ends after whole characters
    return cp;
}

// LEN and ASC of a call piece.
double call_len_fn(const FNode *f) {
    TextPiece t;
    CallText own;
    if (!call_piece_text(f->na, &t, &own)) return give_up();
    return (double)u8_count(t.p, t.len);
}

double call_asc_fn(const FNode *f) {
    TextPiece t;
    CallText own;
    if (!call_piece_text(f->na, &t, &own) || t.len == 0) return give_up();
    uint32_t cp = 0;
    u8_dec(t.p, &cp);
    return cp;
}

// The built-in's function for n arguments and the number it takes, or nullptr.
FastFn builtin_for(int idx, int n, int *nargs) {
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
    case BI_LOG2: return builtin_fn<BI_LOG2>;
    case BI_TAN: return builtin_fn<BI_TAN>;
    case BI_ASIN: return builtin_fn<BI_ASIN>;
    case BI_ACOS: return builtin_fn<BI_ACOS>;
    case BI_DEG: return builtin_fn<BI_DEG>;
    case BI_RAD: return builtin_fn<BI_RAD>;
    case BI_ROUND: if (n == 1) return builtin_fn<BI_ROUND>; break;
    default: break;
    }
    *nargs = 2;
    switch (idx) {
    case BI_ROUND: return builtin_fn<BI_ROUND2>;
    case BI_TRUNCATE: return builtin_fn<BI_TRUNCATE>;
    case BI_MAX: return builtin_fn<BI_MAX>;
    case BI_MIN: return builtin_fn<BI_MIN>;
    case BI_MOD: return builtin_fn<BI_MOD>;
    case BI_REMAINDER: return builtin_fn<BI_REMAINDER>;
    case BI_BAND: return builtin_fn<BI_BAND>;
    case BI_BOR: return builtin_fn<BI_BOR>;
    case BI_BXOR: return builtin_fn<BI_BXOR>;
    case BI_SHL: return builtin_fn<BI_SHL>;
    case BI_SHR: return builtin_fn<BI_SHR>;
    default: return nullptr;
    }
}

double const_fn(const FNode *f) { return f->ka; }

// UBOUND, LBOUND and SIZE of an array named alone (an array parameter's
// with PARAM), as arr_query_builtin gives them; the tree walk's error for a
// bound of an array of several dimensions.
template <int BI, bool PARAM> double bound_fn(const FNode *f) {
    const ArrayBlock *a = PARAM ? fast_arrays[f->parr] : f->arr;
    if (!a) return give_up();
    if (a->ndims == 1) {
        if constexpr (BI == BI_SIZE) return (double)a->size[0];
        else if constexpr (BI == BI_LBOUND) return (double)a->lower[0];
        else return (double)((long long)a->lower[0] + a->size[0] - 1);
    }
    return BI == BI_SIZE ? (double)a->count : give_up();
}
template <bool PARAM> FastFn bound_for(int idx) {
    return idx == BI_SIZE ? bound_fn<BI_SIZE, PARAM> : idx == BI_LBOUND ? bound_fn<BI_LBOUND, PARAM> : bound_fn<BI_UBOUND, PARAM>;
}

// RND, as core_math draws it; the generator's state is kept first (its
// root has the journal: a root that gives up puts it back, and the tree
// walk then draws the same numbers).
double rnd_fn(const FNode *) {
    if (journal_rnd_round != journal_round) {
        journal_rnd_old = orv_rnd_state;
        journal_rnd_round = journal_round;
    }
    return orv_rand15() / 32768.0;
}
double var_fn(const FNode *f) { return opnd<M_V>(nullptr, f->va, 0, 0, nullptr); }
double param_fn(const FNode *f) { return fast_frame[f->pa]; }
double ref_fn(const FNode *f) { return *fast_refs[f->pa]; }

// ---- choosing the functions ----

template <int OP> FastFn in_order_pick(int ma) {
    using T = BinInOrder<OP>;
    static const FastFn t[7] = {T::template fn<M_K>, T::template fn<M_V>, T::template fn<M_N>, T::template fn<M_P>,
                                nullptr, T::template fn<M_EL>, T::template fn<M_ELK>};
    return t[ma];
}

// in_order: the order of the operands can be seen (Builder.may_write), and
// only a compiled right operand is taken first otherwise.
template <int OP> FastFn bin_pick(int ma, int mb, bool in_order) {
    if (in_order && mb == M_N) return in_order_pick<OP>(ma);
#ifdef FAST_ROUNDING
    if constexpr (OP == OP_MOD || OP == OP_IDIV)
        if (has_sse41()) return pick_bin<BinSse41<OP>>(ma, mb);
#endif
    return pick_bin<Bin<OP>>(ma, mb);
}

// ByPow2's function for a left operand of mode ma: a variable, a node, a
// parameter or an element at a variable, the modes that leave ka free for
// the reciprocal (nullptr for another).
template <class T> FastFn by_pow2_pick(int ma) {
    switch (ma) {
    case M_V: return T::template fn<M_V>;
    case M_N: return T::template fn<M_N>;
    case M_P: return T::template fn<M_P>;
    case M_EL: return T::template fn<M_EL>;
    default: return nullptr;
    }
}
template <int OP> FastFn by_pow2_for(int ma) {
#ifdef FAST_ROUNDING
    if (OP != OP_DIV && has_sse41()) return by_pow2_pick<ByPow2Sse41<OP>>(ma);
#endif
    return by_pow2_pick<ByPow2<OP>>(ma);
}

// x / k, x \ k or x MOD k with the literal k a power of two whose
// reciprocal is a normal number: ByPow2's function, the reciprocal in *inv;
// or nullptr.
FastFn by_pow2_fn(int op, int ma, double k, double *inv) {
    int e;
    if (std::frexp(std::fabs(k), &e) != 0.5 || !std::isnormal(1 / k)) return nullptr;
    FastFn fn = nullptr;
    switch (op) {
    case OP_DIV: fn = by_pow2_for<OP_DIV>(ma); break;
    case OP_IDIV: fn = by_pow2_for<OP_IDIV>(ma); break;
    case OP_MOD: fn = by_pow2_for<OP_MOD>(ma); break;
    default: break;
    }
    if (fn) *inv = 1 / k;
    return fn;
}

FastFn bin_for(int op, int ma, int mb, bool in_order = false) {
    switch (op) {
    case OP_ADD: return bin_pick<OP_ADD>(ma, mb, in_order);
    case OP_SUB: return bin_pick<OP_SUB>(ma, mb, in_order);
    case OP_MUL: return bin_pick<OP_MUL>(ma, mb, in_order);
    case OP_DIV: return bin_pick<OP_DIV>(ma, mb, in_order);
    case OP_IDIV: return bin_pick<OP_IDIV>(ma, mb, in_order);
    case OP_MOD: return bin_pick<OP_MOD>(ma, mb, in_order);
    case OP_POW: return bin_pick<OP_POW>(ma, mb, in_order);
    case OP_EQ: return bin_pick<OP_EQ>(ma, mb, in_order);
    case OP_NE: return bin_pick<OP_NE>(ma, mb, in_order);
    case OP_LT: return bin_pick<OP_LT>(ma, mb, in_order);
    case OP_GT: return bin_pick<OP_GT>(ma, mb, in_order);
    case OP_LE: return bin_pick<OP_LE>(ma, mb, in_order);
    case OP_GE: return bin_pick<OP_GE>(ma, mb, in_order);
    default: return nullptr;   // & and anything new: the tree walk
    }
}

// Whether f compares an operand of mode MA (a variable, a parameter or a
// compiled node) with a literal, or with an operand of mode MB (*second is
// then set): its answers as a mask, else 0. Bit 0 is set when it holds for
// equal (or unordered) operands, bit 1 when the first is less, bit 2 when it
// is greater.
template <int MA, int MB> int cmp_mask_of(const FNode *f, bool *second) {
    struct Form { FastFn k, m; int mask; };
    static const Form forms[] = {
        {Bin<OP_EQ>::fn<MA, M_K>, Bin<OP_EQ>::fn<MA, MB>, 1}, {Bin<OP_NE>::fn<MA, M_K>, Bin<OP_NE>::fn<MA, MB>, 6},
        {Bin<OP_LT>::fn<MA, M_K>, Bin<OP_LT>::fn<MA, MB>, 2}, {Bin<OP_GT>::fn<MA, M_K>, Bin<OP_GT>::fn<MA, MB>, 4},
        {Bin<OP_LE>::fn<MA, M_K>, Bin<OP_LE>::fn<MA, MB>, 3}, {Bin<OP_GE>::fn<MA, M_K>, Bin<OP_GE>::fn<MA, MB>, 5},
    };
    for (const Form &form : forms) {
        *second = f->fn == form.m;
        if (f->fn == form.k || f->fn == form.m) return form.mask;
    }
    return 0;
}

FastFn two_for(int kind, int ma, int mb) { return kind == N_AND ? pick2<And>(ma, mb) : pick2<Or>(ma, mb); }

// Two's function for the built-in idx, or nullptr for another.
FastFn two_builtin_for(int idx, int ma, int mb) {
    switch (idx) {
    case BI_MAX: return pick2<Two<BI_MAX>>(ma, mb);
    case BI_MIN: return pick2<Two<BI_MIN>>(ma, mb);
    case BI_BAND: return pick2<Two<BI_BAND>>(ma, mb);
    case BI_BOR: return pick2<Two<BI_BOR>>(ma, mb);
    case BI_BXOR: return pick2<Two<BI_BXOR>>(ma, mb);
    case BI_SHL: return pick2<Two<BI_SHL>>(ma, mb);
    case BI_SHR: return pick2<Two<BI_SHR>>(ma, mb);
    default: return nullptr;
    }
}

FastFn one_for(int kind, int ma) {
    static const FastFn negs[4] = {neg_fn<M_K>, neg_fn<M_V>, neg_fn<M_N>, neg_fn<M_P>};
    static const FastFn nots[4] = {not_fn<M_K>, not_fn<M_V>, not_fn<M_N>, not_fn<M_P>};
    static const FastFn elems[5] = {elem1_fn<M_K>, elem1_fn<M_V>, elem1_fn<M_N>, elem1_fn<M_P>, elem1_fn<M_VK>};
    switch (kind) {
    case N_NEG: return negs[ma];
    case N_NOT: return nots[ma];
    default: return elems[ma];
    }
}

// ---- compiling ----

// Deeper expressions stay with the tree walk, whose stack guard measures them.
enum { DEPTH_MAX = 40 };

// After this many give-ups a node is left to the tree walk for good. A node
// that calls a compiled body may have run a long time before it gave up, and
// the tree walk then runs it all again: it gets fewer tries.
enum { GIVE_UP_MAX = 64, GIVE_UP_CALLS_MAX = 4 };

struct Builder {
    std::vector<Bind> binds;
    std::vector<Node *> inner;   // nodes the compiled form covers (marked FAST_INNER)
    Proc *proc = nullptr;        // compiling this FUNCTION's body: its names are its parameters,
    std::vector<const char *> locals;   // then its LOCAL numbers (frame slots after the parameters)
    bool calls = false;          // the expression calls a compiled body
    // Main-program variables changed: by the body itself (STEP_GLOBAL) or by
    // a compiled body it calls (writes); or perhaps, by a call of a body
    // whose compiling is not finished yet (may_write, which decides the
    // order of operands: bin_for).
    bool writes = false, may_write = false;
    std::vector<FastProc *> callees;   // a body's calls of compiled bodies
    const char *missing = nullptr;   // a main-program variable a body names that has no entry yet
    // Calls lifted out of the statement being compiled (lift_calls): each
    // call node and the frame slot that holds its result.
    std::vector<std::pair<const Node *, int>> lifted;
    // The FUNCTION being compiled changes nothing outside its frame and
    // calls no procedure but itself (keeps_to_frame): a call of itself
    // changes nothing that a statement of it reads.
    bool keeps_to_frame = false;
    // Compiling a text FUNCTION's body: its RETURNs give texts (text_return_fn).
    bool text_result = false;
};

// The frame slot holding the result of the lifted call x, or -1.
int lifted_slot(const Builder &b, const Node *x) {
    for (const auto &l : b.lifted)
        if (l.first == x) return l.second;
    return -1;
}

// In a SUB's body, whether frame slot k is one of its parameters, which are
// read and written through their references (fast_refs).
bool sub_param(const Builder &b, int k) { return b.proc && !b.proc->is_function && k >= 0 && k < b.proc->nparams; }

bool is_num_var(Node *x) { return x->kind == N_NAME && name_class(x) == RK_VAR && !orv_is_str_name(x->text); }
// A parameter's default that a compiled call passes itself: a literal of
// its kind (a number, or a text for a text parameter), whose evaluation in
// the new scope can neither fail nor see anything there.
bool literal_value(const Node *x, double *v);
static bool literal_default(const Node *q) {
    double v;
    if (!q->c || (q->flag & 1) || q->b) return false;
    return orv_is_str_name(q->text) ? q->c->kind == N_STR : literal_value(q->c, &v);
}

// Whether a call of p with n arguments passes every parameter: n of them,
// and the rest given their literal defaults.
static bool defaults_fill(const Proc *p, int n) {
    int k = 0;
    for (const Node *q = p->params; q; q = q->next, k++)
        if (k >= n && !literal_default(q)) return false;
    return n <= k;
}

bool is_num_array(Node *x) { return x->kind == N_CALL && name_class(x) == RK_VAR && !orv_is_str_name(x->text); }

FNode *compile_node(Builder &b, Node *x, int depth);
FNode *compile_base(Builder &b, Node *x, int depth);
FNode *compile_piece(Builder &b, Node *x, int depth);
FNode *compile_piece_call(Builder &b, Node *x, int depth);
bool is_text_call(Node *x);
bool is_text_leaf(Node *x);

// A text leaf or a call of a built-in that compile_piece may take.
bool is_piece_shape(Node *x) {
    if (is_text_leaf(x)) return true;
    if (x->kind == N_SUBSTR) return x->a->kind != N_STR && is_text_leaf(x->a);
    if (x->kind != N_CALL || name_class(x) != RK_BUILTIN) return false;
    return x->op == BI_CHR_S || x->op == BI_STR_S || x->op == BI_MID_S || x->op == BI_LEFT_S || x->op == BI_RIGHT_S;
}

// A field without an index and without "$": a number, a record or an array.
bool is_num_field(Node *x) { return x->kind == N_FIELD && !(x->flag & 1) && !orv_is_str_name(x->text); }
// An element of a numeric field array with one index: rec.f(i).
bool is_num_field_elem(Node *x) {
    return x->kind == N_FIELD && (x->flag & 1) && x->b && !x->b->next && !orv_is_str_name(x->text);
}

// An index "v + k" or "v - k" of a numeric variable and a literal: true with
// the literal to add in *k (x - k is x + -k exactly).
bool var_plus_literal(Node *i, double *k) {
    if (i->kind != N_BIN || (i->op != OP_ADD && i->op != OP_SUB) || !is_num_var(i->a) || i->b->kind != N_NUM) return false;
    *k = i->op == OP_ADD ? i->b->num : -i->b->num;
    return true;
}

// In a FUNCTION's body, the frame slot of the parameter (the last of that
// name, which its table finds first) or LOCAL number that the variable x
// names, or -1.
int slot_of_name(const Builder &b, const char *name) {
    int k = 0, found = -1;
    for (const Node *q = b.proc->params; q; q = q->next, k++)
        if (strcmp(q->text, name) == 0) found = k;
    if (found >= 0) return found;
    for (size_t i = 0; i < b.locals.size(); i++)
        if (strcmp(b.locals[i], name) == 0) return k + (int)i;
    return -1;
}
int param_pos(const Builder &b, Node *x) { return is_num_var(x) ? slot_of_name(b, x->text) : -1; }

// In a FUNCTION's body, whether name is a parameter AS a TYPE: a record,
// read through its fields only (record_base); any other use of it is not
// compiled, and it is never a main-program name there.
bool record_param(const Builder &b, const char *name) {
    bool found = false;
    for (const Node *q = b.proc->params; q; q = q->next)
        if (strcmp(q->text, name) == 0) found = q->b != nullptr;   // the last of that name counts
    return found;
}

// In a SUB's body, the position of the array parameter name (the last of
// that name), or -1. Its elements are read and written in the array that
// the call was given (fast_arrays).
int array_param(const Builder &b, const char *name) {
    int k = 0, found = -1;
    for (const Node *q = b.proc->params; q; q = q->next, k++)
        if (strcmp(q->text, name) == 0) found = (q->flag & 1) ? k : -1;
    return found;
}

// In a FUNCTION's body, the position of the text parameter name (the last
// of that name), or -1. Its text is read where the argument's text is, or
// from a copy of a short piece (fast_records; text_arg), since nothing a
// compiled body runs changes a text.
int text_param(const Builder &b, const char *name) {
    int k = 0, found = -1;
    for (const Node *q = b.proc->params; q; q = q->next, k++)
        if (strcmp(q->text, name) == 0) found = !(q->flag & 1) && !q->b && orv_is_str_name(q->text) ? k : -1;
    return found;
}

// A record or array parameter: not a number, and not a main-program name.
bool whole_param(const Builder &b, const char *name) { return record_param(b, name) || array_param(b, name) >= 0; }

FastProc *proc_get(Proc *p);
double call_fn(const FNode *f);
double call_records_fn(const FNode *f);
double call_arrays_fn(const FNode *f);
double call_texts_fn(const FNode *f);
bool compile_array_arg(Builder &b, Node *x, const FNode **f, unsigned char *mode);
// Proc.fast of a body not compiled because a main-program variable it
// names (or one that a body it calls names) had no entry yet: its first
// call, by the tree walk, may make it. It is compiled again once the
// variable exists; until then a root whose compiling meets it is not
// compiled for good either (later_name says so), for a few tries.
#define FAST_LATER ((void *)4)
enum { LATER_TRIES_MAX = 64 };
struct LaterProc {
    Proc *proc;
    const char *name;   // the variable it waits for
    int tries;          // looks left before it is given up
};
std::vector<LaterProc> later_procs;
const char *later_name;   // set when compiling met such a body
bool proc_writes(const FastProc *fp);
bool proc_compiling(const FastProc *fp);

// In a FUNCTION's body, the value of the main program's numeric variable
// that the name x means there (not a parameter), or nullptr. An internal
// procedure whose table holds only its parameters finds it in the main
// program's table, whose entries stay where they are for the whole run and
// never turn into arrays; a name without an entry yet would make one (an
// effect), and an EXTERNAL procedure does not see the main program at all.
Value *global_named(Builder &b, const char *name) {
    VarEntry *e = tfind(&globals, name);
    if (!e && !b.missing) b.missing = name;   // the first call may make it (FAST_LATER)
    if (!e || e->is_array || e->path || e->alias) return nullptr;
    return &e->value;
}
Value *global_num(Builder &b, Node *x) {
    if (b.proc->is_external || !is_num_var(x) || whole_param(b, x->text)) return nullptr;
    return global_named(b, x->text);
}

// global_num for the variable of a FOR in a FUNCTION's body (not a
// parameter or LOCAL). The FOR of a procedure's name, its own included,
// stays with the tree walk.
Value *global_for(Builder &b, const char *name) {
    if (b.proc->is_external || orv_is_str_name(name) || whole_param(b, name) || orv_find_proc(name)) return nullptr;
    return global_named(b, name);
}

// In a FUNCTION's body, the block of the main program's numeric array that
// the element x names there, or nullptr. An entry of the main program's
// table gets its block when it is made and keeps it (REDIM changes the
// block in place, arrays.cpp), so the block is the array's for the whole
// run; every access looks at its bounds.
ArrayBlock *global_array(Builder &b, Node *x) {
    if (b.proc->is_external || slot_of_name(b, x->text) >= 0) return nullptr;   // a parameter is not an array
    VarEntry *e = tfind(&globals, x->text);
    if (!e || !e->is_array || e->path || e->alias || !e->array) return nullptr;
    return e->array;
}

// PI, TRUE, FALSE and MAXNUM: the number core_math gives, a literal here.
bool builtin_const(Node *x, double *k) {
    if ((x->kind != N_NAME && (x->kind != N_CALL || x->a)) || name_class(x) != RK_BUILTIN) return false;
    switch (x->op) {
    case BI_PI: *k = K_PI; return true;
    case BI_TRUE: *k = 1; return true;
    case BI_FALSE: *k = 0; return true;
    case BI_MAXNUM: *k = K_MAXNUM; return true;
    default: return false;
    }
}

// One operand into its mode, literal, value binding, parameter or compiled
// node; with arr, also an element at a variable or a variable plus a literal.

bool compile_operand(Builder &b, Node *x, int depth, int *mode, double *k, const FNode **sub, Value **val, int *pos,
                     ArrayBlock **arr = nullptr) {
    if (arr && !b.proc && is_num_array(x) && x->a && !x->a->next) {
        Node *i = x->a;
        bool plus = var_plus_literal(i, k);
        if (plus || is_num_var(i)) {
            *mode = plus ? M_ELK : M_EL;
            if (plus) {
                b.inner.push_back(i);
                i = i->a;
            }
            b.binds.push_back(Bind{i, val, nullptr, 0});
            b.binds.push_back(Bind{x, nullptr, arr, 0});
            b.inner.push_back(i);
            b.inner.push_back(x);
            return true;
        }
    }
    if (x->kind == N_NUM) {
        *mode = M_K;
        *k = x->num;
        return true;
    }
    if (builtin_const(x, k)) {
        *mode = M_K;
        return true;
    }
    if (b.proc && x->kind == N_CALL && (*pos = lifted_slot(b, x)) >= 0) {
        *mode = M_P;
        return true;
    }
    if (b.proc && x->kind == N_NAME && !sub_param(b, param_pos(b, x))) {
        if (whole_param(b, x->text)) return false;
        *mode = M_P;
        *pos = param_pos(b, x);
        if (*pos >= 0) return true;
        *mode = M_V;
        *val = global_num(b, x);
        return *val != nullptr;
    }
    if (!b.proc && is_num_var(x)) {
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

bool is_text_var(Node *x) { return x->kind == N_NAME && name_class(x) == RK_VAR && orv_is_str_name(x->text); }

// LEN(s$), ASC(s$) and ASC(MID$(s$, start, count)) of a string variable s$,
// or LEN and ASC of any other piece (piece_len_fn), into f. A body's
// variables would need binds: not there.
bool compile_text_builtin(Builder &b, Node *x, int depth, FNode *f) {
    Node *arg = x->a;
    if (arg->next) return false;
    if (!b.proc && is_text_var(arg)) {
        f->fn = x->op == BI_LEN ? len_fn : asc_fn;
    } else if (!b.proc && x->op == BI_ASC && arg->kind == N_CALL && name_class(arg) == RK_BUILTIN && arg->op == BI_MID_S &&
               arg->a && is_text_var(arg->a) && arg->a->next && arg->a->next->next && !arg->a->next->next->next) {
        if (!(f->na = compile_node(b, arg->a->next, depth + 1))) return false;
        if (!(f->nb = compile_node(b, arg->a->next->next, depth + 1))) return false;
        b.inner.push_back(arg);
        arg = arg->a;
        f->fn = asc_mid_fn;
    } else if (is_piece_shape(arg)) {   // any other piece: an element, a field, MID$ of one, ...
        f->na = compile_piece(b, arg, depth + 1);
        f->fn = x->op == BI_LEN ? piece_len_fn : piece_asc_fn;
        return f->na != nullptr;
    } else if (is_text_call(arg)) {   // a call of a text FUNCTION
        f->na = compile_piece_call(b, arg, depth + 1);
        f->fn = x->op == BI_LEN ? call_len_fn : call_asc_fn;
        return f->na != nullptr;
    } else {
        return false;
    }
    b.binds.push_back(Bind{arg, &f->va, nullptr, 0});
    b.inner.push_back(arg);
    return true;
}


// An index of an element as an operand: also "v + k" or "v - k" (M_VK)
// outside a compiled body.
bool compile_index(Builder &b, Node *i, int depth, int *mode, double *k, const FNode **sub, Value **val, int *pos) {
    if (!b.proc && var_plus_literal(i, k)) {
        *mode = M_VK;
        b.binds.push_back(Bind{i->a, val, nullptr, 0});
        b.inner.push_back(i);
        return true;
    }
    return compile_operand(b, i, depth, mode, k, sub, val, pos);
}

// The two indices of an element (x) into f as operands, and its location
// and number by their modes; PARAM: x names an array parameter of a body.
template <bool PARAM> bool compile_elem2(Builder &b, Node *x, int depth, FNode *f) {
    int ma = 0, mb = 0;
    Node *i = x->a, *j = i->next;
    if (!compile_index(b, i, depth, &ma, &f->ka, &f->na, &f->va, &f->pa) ||
        !compile_index(b, j, depth, &mb, &f->kb, &f->nb, &f->vb, &f->pb))
        return false;
#define FAST_ROW(A) {{elem2_loc<A, M_K, PARAM>, elem2_fn<A, M_K, PARAM>}, {elem2_loc<A, M_V, PARAM>, elem2_fn<A, M_V, PARAM>}, \
                     {elem2_loc<A, M_N, PARAM>, elem2_fn<A, M_N, PARAM>}, {elem2_loc<A, M_P, PARAM>, elem2_fn<A, M_P, PARAM>}, \
                     {elem2_loc<A, M_VK, PARAM>, elem2_fn<A, M_VK, PARAM>}}
    static const struct {
        FastLoc loc;
        FastFn fn;
    } t[5][5] = {FAST_ROW(M_K), FAST_ROW(M_V), FAST_ROW(M_N), FAST_ROW(M_P), FAST_ROW(M_VK)};
#undef FAST_ROW
    f->loc = t[ma][mb].loc;
    f->fn = t[ma][mb].fn;
    return true;
}

// An element of an array (x, with its indices) into f: its location and,
// for a numeric array, its number.
bool compile_elem(Builder &b, Node *x, int depth, FNode *f) {
    int ma = 0;
    ArrayBlock *body_array = nullptr;   // a body reads the main program's arrays where they are
    if (b.proc && !(body_array = global_array(b, x))) return false;
    int n = 0;
    for (Node *i = x->a; i; i = i->next) n++;
    if (n > ARR_MAX_DIMS) return false;
    if (n == 1) {
        if (!compile_index(b, x->a, depth, &ma, &f->ka, &f->na, &f->va, &f->pa)) return false;
        static const FastLoc locs[5] = {elem1_loc<M_K>, elem1_loc<M_V>, elem1_loc<M_N>, elem1_loc<M_P>, elem1_loc<M_VK>};
        f->fn = one_for(N_CALL, ma);
        f->loc = locs[ma];
    } else if (n == 2) {
        if (!compile_elem2<false>(b, x, depth, f)) return false;
    } else {
        int d = 0;
        for (Node *i = x->a; i; i = i->next) {
            FNode *s = compile_node(b, i, depth + 1);
            if (!s) return false;
            f->idx[d++] = s;
        }
        f->nidx = n;
        f->fn = elemn_fn;
        f->loc = elemn_loc;
    }
    if (body_array) f->arr = body_array;
    else b.binds.push_back(Bind{x, nullptr, &f->arr, 0});
    return true;
}

// ---- comparisons of texts ----
// A comparison of two texts, each a literal, a string variable, an element of
// a string array or a text field, compares them where they are, as
// compare_values does; anything that is not a text there gives up.
bool is_text_array(Node *x) { return x->kind == N_CALL && name_class(x) == RK_VAR && orv_is_str_name(x->text); }
bool is_text_leaf(Node *x);

// A text leaf's location; a variable's or literal's without a call.
inline const Value *text_at_leaf(const FNode *f) { return f->loc == var_loc ? f->va : f->loc(f); }

template <int OP> double text_cmp_fn(const FNode *f) {
    const Value *x = text_at_leaf(f->na);
    const Value *y = text_at_leaf(f->nb);
    if (!x || !y || x->kind != V_STR || y->kind != V_STR) return give_up();
    return compare_op(OP, orv_strcmp(vtext(x), vtext(y)));
}

// A text leaf as a location: a literal is a value of its own that nothing
// but a comparison reads. In a body, a literal or a FUNCTION's text
// parameter only.
FNode *compile_text_at(Builder &b, Node *x, int depth) {
    if (depth > DEPTH_MAX) return nullptr;
    FNode *f = new_fnode();
    f->loc = var_loc;
    if (b.proc && x->kind != N_STR) {
        if (x->kind != N_NAME || (f->pa = text_param(b, x->text)) < 0) return nullptr;
        f->loc = record_param_loc;
        return f;
    }
    switch (x->kind) {
    case N_STR: {
        Value *v = (Value *)tree_alloc(sizeof(Value));
        v->kind = V_STR;
        v->str = x->text && x->text[0] ? (char *)x->text : nullptr;   // never freed: read only
        f->va = v;
        return f;
    }
    case N_NAME:
        if (!is_text_var(x)) return nullptr;
        b.binds.push_back(Bind{x, &f->va, nullptr, 0});
        break;
    case N_CALL:
        if (!is_text_array(x) || !x->a || !compile_elem(b, x, depth, f)) return nullptr;
        break;
    case N_FIELD:
        if ((x->flag & 1) || !orv_is_str_name(x->text)) return nullptr;   // an element of a field array: not here
        if (!(f->na = compile_base(b, x->a, depth + 1))) return nullptr;
        f->field = x;
        f->loc = f->na->loc == elem1_loc<M_V> ? elem_field_loc : field_loc;   // a(i).f$: the element found in the field's own function
        break;
    default: return nullptr;
    }
    b.inner.push_back(x);
    return f;
}

bool compile_text_cmp(Builder &b, Node *x, int depth, FNode *f) {
    static const FastFn fns[] = {text_cmp_fn<OP_EQ>, text_cmp_fn<OP_NE>, text_cmp_fn<OP_LT>,
                                 text_cmp_fn<OP_GT>, text_cmp_fn<OP_LE>, text_cmp_fn<OP_GE>};
    if (!(f->na = compile_text_at(b, x->a, depth + 1)) || !(f->nb = compile_text_at(b, x->b, depth + 1))) return false;
    f->fn = fns[x->op - OP_EQ];
    return true;
}

bool compile_instr(Builder &b, Node *x, int depth, FNode *f) {
    Node *a = x->a;
    int n = 0;
    for (Node *i = a; i; i = i->next) n++;
    if (n < 2 || n > 3) return false;
    if (n == 3) {
        if (!(f->idx[0] = compile_node(b, a, depth + 1))) return false;
        a = a->next;
    }
    if (!is_piece_shape(a) || !is_piece_shape(a->next)) return false;
    if (!(f->na = compile_piece(b, a, depth + 1)) || !(f->nb = compile_piece(b, a->next, depth + 1))) return false;
    f->fn = instr_fn;
    return true;
}

// The literal defaults of the parameters from q on (those a call leaves
// out, defaults_fill), as arguments n, n + 1, ...: a number by value, a
// text as a piece (*texts then set).
bool default_args(Builder &b, const Node *q, int depth, const FNode **args, unsigned char *modes, int *n, bool *texts) {
    for (; q; q = q->next, ++*n) {
        bool text = q->c->kind == N_STR;
        if (!(args[*n] = text ? compile_piece(b, q->c, depth) : compile_node(b, q->c, depth))) return false;
        modes[*n] = text ? ARG_TEXT : ARG_VALUE;
        *texts |= text;
    }
    return true;
}

// A call of the FUNCTION x whose body compiles into f: its arguments are
// compiled nodes, one for each parameter (the defaults of those left out
// too). A FUNCTION whose result is a text only when text says so
// (compile_text_call), and the other way round.
bool compile_fn_call(Builder &b, Node *x, int depth, FNode *f, bool text) {
    if (orv_is_str_name(((Proc *)x->ref)->name) != text) return false;
    FastProc *fp = proc_get((Proc *)x->ref);
    int n = 0;
    for (Node *i = x->a; i; i = i->next) n++;
    if (!fp || !defaults_fill((Proc *)x->ref, n)) return false;
    const int np = ((Proc *)x->ref)->nparams;
    const FNode **args = (const FNode **)tree_alloc(sizeof(FNode *) * ((size_t)np + 1));
    TypeDef **types = nullptr;
    unsigned char *modes = (unsigned char *)tree_alloc((size_t)np + 1);   // ARG_VALUE each at first
    bool arrays = false, texts = false;
    n = 0;
    const Node *q = ((Proc *)x->ref)->params;
    for (Node *i = x->a; i; i = i->next, q = q->next) {
        if (orv_is_str_name(q->text) && !(q->flag & 1)) {   // a text: a piece, read where it is
            if (!is_piece_shape(i) || !(args[n] = compile_piece(b, i, depth + 1))) return false;
            modes[n++] = ARG_TEXT;
            texts = true;
        } else if (q->b) {   // a record: where the argument is (the body only reads it)
            if (!types) types = (TypeDef **)tree_alloc(sizeof(TypeDef *) * (size_t)((Proc *)x->ref)->nparams);
            TypeDef *t = find_type(q->b->text);
            const FNode *at = compile_base(b, i, depth + 1);
            if (!t || !at || !at->loc) return false;
            types[n] = t;
            modes[n] = ARG_RECORD;
            args[n++] = at;
        } else if (q->flag & 1) {   // an array: the caller's, lent as the tree walk lends it
            if (!compile_array_arg(b, i, &args[n], &modes[n])) return false;
            arrays = true;
            n++;
        } else if (!(args[n++] = compile_node(b, i, depth + 1))) {
            return false;
        }
    }
    if (!default_args(b, q, depth + 1, args, modes, &n, &texts) || (arrays && texts)) return false;
    f->rec_types = types;
    f->arg_modes = modes;
    f->args = args;
    f->nidx = n;
    f->proc = fp;
    f->fn = arrays ? call_arrays_fn : texts ? call_texts_fn : types ? call_records_fn : call_fn;
    b.calls = true;
    b.callees.push_back(fp);
    if (proc_writes(fp)) b.writes = true;
    if (proc_writes(fp) || proc_compiling(fp)) b.may_write = true;
    return true;
}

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
        if (builtin_const(x, &f->ka)) {
            f->fn = const_fn;
            return f;
        }
        if (b.proc) {
            if (whole_param(b, x->text)) return nullptr;
            f->pa = param_pos(b, x);
            f->fn = sub_param(b, f->pa) ? ref_fn : param_fn;
            if (f->pa >= 0) return f;
            f->fn = var_fn;
            f->va = global_num(b, x);
            return f->va ? f : nullptr;
        }
        if (!is_num_var(x)) return nullptr;
        f->fn = var_fn;
        b.binds.push_back(Bind{x, &f->va, nullptr, 0});
        return f;
    case N_BIN: {
        if (x->op >= OP_EQ && x->op <= OP_GE && is_text_leaf(x->a) && is_text_leaf(x->b)) {
            if (!compile_text_cmp(b, x, depth, f)) return nullptr;
            break;
        }
        if (x->op >= OP_EQ && x->op <= OP_GE && (is_piece_shape(x->a) || is_text_call(x->a)) &&
            (is_piece_shape(x->b) || is_text_call(x->b))) {
            static const FastFn fns[] = {piece_cmp_fn<OP_EQ>, piece_cmp_fn<OP_NE>, piece_cmp_fn<OP_LT>,
                                         piece_cmp_fn<OP_GT>, piece_cmp_fn<OP_LE>, piece_cmp_fn<OP_GE>};
            static const FastFn calls[] = {call_cmp_fn<OP_EQ>, call_cmp_fn<OP_NE>, call_cmp_fn<OP_LT>,
                                           call_cmp_fn<OP_GT>, call_cmp_fn<OP_LE>, call_cmp_fn<OP_GE>};
            if (!(f->na = compile_piece_call(b, x->a, depth + 1)) || !(f->nb = compile_piece_call(b, x->b, depth + 1)))
                return nullptr;
            bool call = f->na->pa == PIECE_CALL || f->nb->pa == PIECE_CALL;
            f->fn = (call ? calls : fns)[x->op - OP_EQ];
            break;
        }
        if (!bin_for(x->op, 0, 0)) return nullptr;
        bool may_write = b.may_write;
        b.may_write = false;
        if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va, &f->pa, &f->arr)) return nullptr;
        if (!compile_operand(b, x->b, depth, &mb, &f->kb, &f->nb, &f->vb, &f->pb, &f->arr_b)) return nullptr;
        if ((x->op == OP_ADD || x->op == OP_MUL) && ma == M_N && mb == M_V && !b.may_write && !may_write) {
            // "e + v" as "v + e", the node still taken first: the same sum
            // or product, bit for bit, in the shape the loops make in a step.
            for (Bind &bd : b.binds)   // the variable's bind fills the other operand's place
                if (bd.val == &f->vb) bd.val = &f->va;
            std::swap(f->na, f->nb);
            std::swap(f->va, f->vb);
            std::swap(ma, mb);
        }
        f->fn = bin_for(x->op, ma, mb, b.may_write);
        if (mb == M_K)
            if (FastFn by = by_pow2_fn(x->op, ma, f->kb, &f->ka)) f->fn = by;
        b.may_write = b.may_write || may_write;
        break;
    }
    case N_AND:
    case N_OR:
        if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va, &f->pa)) return nullptr;
        if (!compile_operand(b, x->b, depth, &mb, &f->kb, &f->nb, &f->vb, &f->pb)) return nullptr;
        f->fn = two_for(x->kind, ma, mb);
        break;
    case N_NEG:
    case N_NOT:
        if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va, &f->pa)) return nullptr;
        f->fn = one_for(x->kind, ma);
        break;
    case N_CALL: {
        if (builtin_const(x, &f->ka)) {
            f->fn = const_fn;
            return f;
        }
        if (!x->a && name_class(x) == RK_BUILTIN && x->op == BI_RND) {   // a change, undone as an assignment's is
            f->fn = rnd_fn;
            b.writes = b.may_write = true;
            return f;
        }
        if (x->a && name_class(x) == RK_BUILTIN && (x->op == BI_LEN || x->op == BI_ASC)) {
            if (!compile_text_builtin(b, x, depth, f)) return nullptr;
            break;
        }
        if (x->a && name_class(x) == RK_BUILTIN && x->op == BI_INSTR) {
            if (!compile_instr(b, x, depth, f)) return nullptr;
            break;
        }
        if (x->a && !x->a->next && name_class(x) == RK_BUILTIN &&
            (x->op == BI_UBOUND || x->op == BI_LBOUND || x->op == BI_SIZE)) {   // of an array named alone
            Node *a = x->a;
            if (a->kind != N_NAME || name_class(a) != RK_VAR) return nullptr;
            if (b.proc && (f->parr = array_param(b, a->text)) >= 0) {
                f->fn = bound_for<true>(x->op);
            } else if (b.proc) {
                if (!(f->arr = global_array(b, a))) return nullptr;
                f->fn = bound_for<false>(x->op);
            } else {
                b.binds.push_back(Bind{a, nullptr, &f->arr, 0});
                b.inner.push_back(a);
                f->fn = bound_for<false>(x->op);
            }
            break;
        }
        if (x->a && name_class(x) == RK_BUILTIN) {
            int want = 0;
            int n = 0;
            for (Node *i = x->a; i; i = i->next) n++;
            FastFn fn = builtin_for(x->op, n, &want);
            if (!fn || n != want) return nullptr;
            if (n == 2 && two_builtin_for(x->op, 0, 0)) {
                if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va, &f->pa)) return nullptr;
                if (!compile_operand(b, x->a->next, depth, &mb, &f->kb, &f->nb, &f->vb, &f->pb)) return nullptr;
                f->fn = two_builtin_for(x->op, ma, mb);
                break;
            }
            if (!(f->na = compile_node(b, x->a, depth + 1))) return nullptr;
            if (n == 2 && !(f->nb = compile_node(b, x->a->next, depth + 1))) return nullptr;
            f->fn = fn;
            break;
        }
        if (name_class(x) == RK_PROC && b.proc && (f->pa = lifted_slot(b, x)) >= 0) {   // its result, in the frame
            f->fn = param_fn;
            return f;
        }
        if (name_class(x) == RK_PROC) {
            if (!compile_fn_call(b, x, depth, f, false)) return nullptr;
            break;
        }
        if (!is_num_array(x) || !x->a) return nullptr;
        if (b.proc && array_param(b, x->text) >= 0) {   // one index or two
            if (x->a->next) {
                f->parr = array_param(b, x->text);
                if (x->a->next->next || !compile_elem2<true>(b, x, depth, f)) return nullptr;
                break;
            }
            if (!compile_operand(b, x->a, depth, &ma, &f->ka, &f->na, &f->va, &f->pa)) return nullptr;
            static const FastFn fns[4] = {param_elem_fn<M_K>, param_elem_fn<M_V>, param_elem_fn<M_N>, param_elem_fn<M_P>};
            static const FastLoc locs[4] = {param_elem_loc<M_K>, param_elem_loc<M_V>, param_elem_loc<M_N>,
                                            param_elem_loc<M_P>};
            f->pb = array_param(b, x->text);
            f->fn = fns[ma];
            f->loc = locs[ma];
            break;
        }
        if (!compile_elem(b, x, depth, f)) return nullptr;
        break;
    }
    case N_FIELD: {
        if (is_num_field_elem(x)) {   // rec.f(i)
            if (!(f->na = compile_base(b, x->a, depth + 1)) || !(f->nb = compile_node(b, x->b, depth + 1))) return nullptr;
            f->field = x;
            f->fn = field_elem_fn;
            f->loc = field_elem_loc;
            break;
        }
        if (!is_num_field(x)) return nullptr;
        FNode *base = compile_base(b, x->a, depth + 1);
        if (!base) return nullptr;
        f->na = base;
        f->field = x;
        f->fn = field_fn;
        f->loc = field_loc;
        if (base->loc == record_param_loc) {   // a field of a record parameter: without a call for its base
            f->pa = base->pa;
            f->fn = param_field_fn;
            f->loc = param_field_loc;
        } else if (base->loc == elem1_loc<M_V>) {   // a(i).f: the element found in the field's own function
            f->fn = elem_field_fn;
            f->loc = elem_field_loc;
        }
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
    if (x->kind == N_NAME && b.proc) {
        // In a body, only a record parameter is a base (its record, where call_fn found it).
        if (name_class(x) != RK_VAR || !record_param(b, x->text)) return nullptr;
        FNode *f = new_fnode();
        f->pa = slot_of_name(b, x->text);
        f->loc = record_param_loc;
        return f;
    }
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
    if (b.writes) {   // its changes are undone when it gives up
        FNode *j = new_fnode();
        j->fn = journal_fn;
        j->na = top;
        top = j;
    }
    r->writes = b.writes;
    r->top = top;
    r->gave_up_max = b.calls ? GIVE_UP_CALLS_MAX : GIVE_UP_MAX;
    r->nbinds = (int)b.binds.size();
    r->binds = (Bind *)tree_alloc(sizeof(Bind) * (b.binds.size() + 1));
    int k = 0;
    for (const Bind &x : b.binds)
        if (x.val) r->binds[k++] = x;
    r->nvalues = k;
    for (const Bind &x : b.binds)
        if (!x.val) r->binds[k++] = x;
    return r;
}

// A literal text, a string variable, an element of a string array or a text field.
bool is_text_leaf(Node *x) {
    switch (x->kind) {
    case N_STR: return true;
    case N_NAME: case N_CALL: return name_class(x) == RK_VAR && orv_is_str_name(x->text);
    case N_FIELD: return orv_is_str_name(x->text);
    default: return false;
    }
}

// A text leaf or a call of a text built-in: a text by its shape alone.
bool is_text_shape(Node *x) {
    return is_text_leaf(x) || (x->kind == N_CALL && name_class(x) == RK_BUILTIN && orv_is_str_name(x->text));
}

static void compile_root(Node *n) {
    Builder b;
    FNode *top = compile_node(b, n, 0);
    if (!top) {   // unused FNodes stay in the tree arena: compiling happens once per node
        if (later_name) n->fast = nullptr;   // tried again while a body it calls waits (FAST_LATER)
        // A comparison of texts that does not compile (an element of a field array) still compares in place.
        else if (n->kind == N_BIN && n->op >= OP_EQ && n->op <= OP_GE && is_text_leaf(n->a) && is_text_leaf(n->b))
            n->fast = FAST_TEXT;
        // One of them a text built-in (LEFT$(w$, 1) = "e"): its piece is compared where it is.
        else if (n->kind == N_BIN && n->op >= OP_EQ && n->op <= OP_GE && is_text_shape(n->a) && is_text_shape(n->b))
            n->fast = FAST_VIEWS;
        return;
    }
    n->fast = finish_root((FastRoot *)tree_alloc(sizeof(FastRoot)), b, top, n);
}

// Compiles n into its FastRoot, or marks it FAST_NONE. A literal or a plain
// variable alone is left to the evaluator's own leaf path.
// A call of a text FUNCTION whose body compiles: its root's top gives up
// as a number (the call is made by fast_text_call, the tree walk's way to
// it), and na is the call.
double text_call_fn(const FNode *) { return give_up(); }
static void compile_text_call(Node *n) {
    Builder b;
    FNode *call = new_fnode();
    // Nothing it runs may change a variable: a call that gives up is then made again as if never begun.
    if (!compile_fn_call(b, n, 0, call, true) || b.writes) {
        if (later_name) n->fast = nullptr;
        return;
    }
    FNode *top = new_fnode();
    top->na = call;
    top->fn = text_call_fn;
    n->fast = finish_root((FastRoot *)tree_alloc(sizeof(FastRoot)), b, top, n);
}

void compile(Node *n) {
    n->fast = FAST_NONE;
    later_name = nullptr;
    if (n->kind == N_NUM || n->kind == N_NAME) return;
    if (n->kind == N_CALL && name_class(n) == RK_PROC && orv_is_str_name(((Proc *)n->ref)->name)) {
        compile_text_call(n);
        return;
    }
    compile_root(n);
}

// The stores of compiled assignments to elements and fields (fast_let_bound):
// the value first, then the location, as exec_let takes them.
bool store_at(const FastRoot *r) {
    fast_bad = false;
    double v = r->top->fn(r->top);
    Value *d = r->target->loc(r->target);
    if (fast_bad || !d || d->kind != V_NUM) return false;
    d->num = v;
    return true;
}

// An element of a one-dimensional array, its index of mode MI, and a value
// of mode MV (a literal, a variable or a compiled node) read without a call.
template <int MI, int MV> bool store_elem1(const FastRoot *r) {
    const FNode *top = r->top;
    fast_bad = false;
    double v;
    if constexpr (MV == M_K) v = top->ka;
    else if constexpr (MV == M_V) v = opnd<M_V>(nullptr, top->va, 0, 0, nullptr);
    else if constexpr (MV == M_EL) v = num_at(elem1_loc<M_V>(top));     // a(i) = b(j)
    else if constexpr (MV == M_ELK) v = num_at(elem1_loc<M_VK>(top));   // a(i) = b(j + 1)
    else v = top->fn(top);
    Value *d = elem1_loc<MI>(r->target);
    if (fast_bad || !d || d->kind != V_NUM) return false;
    d->num = v;
    return true;
}

template <int MI> bool (*store_elem1_for(int mv))(const FastRoot *) {
    switch (mv) {
    case M_K: return store_elem1<MI, M_K>;
    case M_V: return store_elem1<MI, M_V>;
    case M_EL: return store_elem1<MI, M_EL>;
    case M_ELK: return store_elem1<MI, M_ELK>;
    default: return store_elem1<MI, M_N>;
    }
}

// A field: its location inline after the value.
template <int BASE> bool store_field(const FastRoot *r) {
    fast_bad = false;
    double v = r->top->fn(r->top);
    Value *d = field_at<BASE>(r->target);
    if (fast_bad || !d || d->kind != V_NUM) return false;
    d->num = v;
    return true;
}

bool (*store_for(const FNode *top, const FNode *target))(const FastRoot *) {
    int mv = top->fn == const_fn ? M_K : top->fn == var_fn ? M_V : M_N;
    if (top->fn == elem1_fn<M_V>) mv = M_EL;
    if (top->fn == elem1_fn<M_VK>) mv = M_ELK;
    if (target->loc == elem1_loc<M_K>) return store_elem1_for<M_K>(mv);
    if (target->loc == elem1_loc<M_V>) return store_elem1_for<M_V>(mv);
    if (target->loc == elem1_loc<M_N>) return store_elem1_for<M_N>(mv);
    if (target->loc == elem1_loc<M_VK>) return store_elem1_for<M_VK>(mv);
    if (target->loc == field_loc) return store_field<FIELD_ANY>;
    if (target->loc == elem_field_loc) return store_field<FIELD_ELEM>;
    return store_at;
}

// A short text is copied here: a call into the C runtime costs more.
inline void copy_bytes(char *to, const char *from, size_t n) {
    if (n > 16) {
        memcpy(to, from, n);
    } else if (n >= 8) {   // two words, overlapping in the middle
        uint64_t a, b;
        memcpy(&a, from, 8);
        memcpy(&b, from + n - 8, 8);
        memcpy(to, &a, 8);
        memcpy(to + n - 8, &b, 8);
    } else if (n >= 4) {
        uint32_t a, b;
        memcpy(&a, from, 4);
        memcpy(&b, from + n - 4, 4);
        memcpy(to, &a, 4);
        memcpy(to + n - 4, &b, 4);
    } else {
        for (size_t i = 0; i < n; i++) to[i] = from[i];
    }
}

// The store of a compiled copy of one text into another ("t$ = w$(j)"): a
// copy of the text, as exec_let stores an evaluated one, the old block
// freed. Gives up where exec_let would raise or could run out of memory.
bool store_text(const FastRoot *r) {
    fast_bad = false;
    const Value *src = r->top->loc(r->top);
    Value *dst = r->target->loc(r->target);
    if (fast_bad || !src || !dst || src->kind != V_STR || dst->kind != V_STR) return false;
    if (src == dst) return true;   // t$ = t$
    char *copy = nullptr;
    if (src->str) {
        size_t n = orv_strlen(src->str) + 1;
        if (dst->str && block_takes_at(dst->str, orv_strlen(dst->str) + 1, n - 1)) {
            text_block_gone(dst->str);   // its text changes in place
            copy_bytes(dst->str, src->str, n);
            return true;
        }
        copy = (char *)malloc(n);
        if (!copy) return false;
        copy_bytes(copy, src->str, n);
    }
    if (dst->str) text_block_gone(dst->str);   // what was known of the old block goes with it
    free(dst->str);
    dst->str = copy;
    return true;
}

// An assignment of a text literal, variable, element or field to a string
// variable, element or field, as two locations (compile_text_at).
void compile_text_let(Node *s) {
    Builder b;
    FNode *from = compile_text_at(b, s->b, 0);
    FNode *to = from ? compile_text_at(b, s->a, 0) : nullptr;
    if (!to || b.writes) return;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = to;
    r->store = store_text;
    s->fast = finish_root(r, b, from, s);
}

// ---- text appends ----
// "s$ = s$ + piece" (or &, or a chain of up to APPEND_PIECES of them), s$ a
// string variable and each piece one that piece_text finds, its numbers
// compiled without calls: the pieces are found where they are and appended
// in s$'s own block (text_append_quick), as text_append_in appends them.
// Nothing in a piece has an effect, so the order in which they are found
// cannot be seen; any piece that gives up leaves the whole statement to the
// general way, with nothing changed.
enum { APPEND_PIECES = 4 };

bool store_text_append(const FastRoot *r) {
    fast_bad = false;
    Value *v = r->target->va;
    const FNode *h = r->top;
    if (v->kind != V_STR || h->va != v) return false;   // the left operand is the target's own variable
    TextPiece pieces[APPEND_PIECES];
    char bufs[APPEND_PIECES][NUM_BUF];
    for (int i = 0; i < h->nidx; i++)
        if (!piece_text(h->idx[i], &pieces[i], bufs[i])) return false;
    return text_append_quick(v, pieces, h->nidx);
}

// A piece's compiled form (piece_text), or nullptr.
FNode *compile_piece(Builder &b, Node *x, int depth) {
    if (depth > DEPTH_MAX) return nullptr;
    FNode *f = new_fnode();
    if (is_text_leaf(x)) {
        f->pa = PIECE_TEXT;
        f->pb = x->kind == N_STR;
        f->na = compile_text_at(b, x, depth + 1);
        return f->na ? f : nullptr;
    }
    if (x->kind == N_SUBSTR) {   // of a variable, an element or a field
        if (x->a->kind == N_STR || !is_text_leaf(x->a)) return nullptr;
        f->pa = PIECE_SUB;
        if (!(f->na = compile_text_at(b, x->a, depth + 1)) || !(f->nb = compile_node(b, x->b, depth + 1)) ||
            !(f->idx[0] = compile_node(b, x->c, depth + 1)))
            return nullptr;
        b.inner.push_back(x);
        return f;
    }
    if (x->kind != N_CALL || name_class(x) != RK_BUILTIN || !x->a) return nullptr;
    Node *a = x->a;
    int n = 0;
    for (Node *i = a; i; i = i->next) n++;
    if ((x->op == BI_CHR_S || x->op == BI_STR_S) && n == 1) {
        f->pa = x->op == BI_CHR_S ? PIECE_CHR : PIECE_STR;
        if (!(f->na = compile_node(b, a, depth + 1))) return nullptr;
    } else if ((x->op == BI_MID_S && n == 3) || ((x->op == BI_LEFT_S || x->op == BI_RIGHT_S) && n == 2)) {
        if (!is_text_leaf(a)) return nullptr;
        f->pa = x->op == BI_MID_S ? PIECE_MID : x->op == BI_LEFT_S ? PIECE_LEFT : PIECE_RIGHT;
        f->pb = a->kind == N_STR;
        if (!(f->na = compile_text_at(b, a, depth + 1)) || !(f->nb = compile_node(b, a->next, depth + 1))) return nullptr;
        if (n == 3 && !(f->idx[0] = compile_node(b, a->next->next, depth + 1))) return nullptr;
    } else {
        return nullptr;
    }
    b.inner.push_back(x);
    return f;
}

// A call of a text FUNCTION (not one named without parentheses).
bool is_text_call(Node *x) {
    return x->kind == N_CALL && name_class(x) == RK_PROC && ((Proc *)x->ref)->is_function &&
           orv_is_str_name(((Proc *)x->ref)->name);
}

// compile_piece, or a call piece for a call of a text FUNCTION whose body
// compiles (PIECE_CALL, na the call), for the users of pieces that free
// its text once they have read it (piece_or_call).
FNode *compile_piece_call(Builder &b, Node *x, int depth) {
    if (!is_text_call(x)) return compile_piece(b, x, depth);
    if (depth > DEPTH_MAX) return nullptr;
    FNode *f = new_fnode(), *call = new_fnode();
    if (!compile_fn_call(b, x, depth + 1, call, true)) return nullptr;
    f->pa = PIECE_CALL;
    f->na = call;
    b.inner.push_back(x);
    return f;
}

// The joins (+ or &) of the text e into joins, outermost first, at most
// max of them, and its innermost left operand into *left; -1 for more.
int join_chain(Node *e, Node **joins, int max, Node **left) {
    int n = 0;
    for (; e->kind == N_BIN && (e->op == OP_ADD || e->op == OP_CAT); e = e->a) {
        if (n == max) return -1;
        joins[n++] = e;
    }
    *left = e;
    return n;
}

// Whether s is such an append; then compiled into its FastRoot.
bool compile_text_append(Node *s) {
    Node *t = s->a, *l;
    Node *joins[APPEND_PIECES];
    int n = join_chain(s->b, joins, APPEND_PIECES, &l);
    if (n <= 0 || l->kind != N_NAME || !is_text_var(l) || strcmp(l->text, t->text) != 0) return false;
    Builder b;
    FNode *to = compile_text_at(b, t, 0);
    FNode *h = to ? compile_text_at(b, l, 0) : nullptr;   // the left operand: its value in h->va
    if (!h) return false;
    h->nidx = n;
    for (int i = 0; i < n; i++) {
        h->idx[i] = compile_piece(b, joins[n - 1 - i]->b, 0);   // innermost first
        if (!h->idx[i]) return false;
        b.inner.push_back(joins[i]);
    }
    if (b.calls || b.writes) return false;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = to;
    r->store = store_text_append;
    s->fast = finish_root(r, b, h, s);
    return true;
}

// "t$ = piece" with a piece of a built-in (compile_piece), t$ a text
// leaf: the piece copied, as exec_let stores the built-in's new text (an
// empty one as none), into the old block when it holds it (store_text).
bool store_text_piece(const FastRoot *r) {
    fast_bad = false;
    TextPiece piece;
    char buf[NUM_BUF];
    if (!piece_text(r->top, &piece, buf)) return false;
    Value *dst = r->target->loc(r->target);
    if (fast_bad || !dst || dst->kind != V_STR) return false;
    size_t n = piece.len;
    if (dst->str && n && block_takes_at(dst->str, orv_strlen(dst->str) + 1, n)) {
        text_block_gone(dst->str);   // its text changes in place
        memmove(dst->str, piece.p, n);   // the piece may be a part of it
        dst->str[n] = 0;
        return true;
    }
    char *copy = nullptr;
    if (n) {
        copy = (char *)malloc(n + 1);
        if (!copy) return false;
        copy_bytes(copy, piece.p, n);
        copy[n] = 0;
    }
    if (dst->str) text_block_gone(dst->str);   // what was known of the old block goes with it
    free(dst->str);
    dst->str = copy;
    return true;
}

// The pieces of a join (the holder h's idx, up to APPEND_PIECES) found,
// and their length n, within the join's size limit: false when one gives up
// or the join is too long. join_copy then writes them after one another.
// With own, the pieces may be call pieces (a text FUNCTION's RETURN), whose
// blocks go there.
struct JoinPieces {
    TextPiece pieces[APPEND_PIECES];
    char bufs[APPEND_PIECES][NUM_BUF];
    size_t n;
};
[[gnu::always_inline]] inline bool join_find(const FNode *h, JoinPieces *j, CallText *own = nullptr) {
    j->n = 0;
    for (int i = 0; i < h->nidx; i++) {
        bool found = own ? piece_or_call(h->idx[i], &j->pieces[i], j->bufs[i], &own[i])
                         : piece_text(h->idx[i], &j->pieces[i], j->bufs[i]);
        if (!found) return false;
        if (j->pieces[i].len > ORV_BLOCK_MAX - 1 - j->n) return false;
        j->n += j->pieces[i].len;
    }
    return true;
}
[[gnu::always_inline]] inline void join_copy(const FNode *h, const JoinPieces *j, char *to) {
    size_t at = 0;
    for (int i = 0; i < h->nidx; i++) {
        copy_bytes(to + at, j->pieces[i].p, j->pieces[i].len);
        at += j->pieces[i].len;
    }
    to[at] = 0;
}

// "t$ = piece + piece ..." (or &; up to APPEND_PIECES pieces, the holder
// top's idx): the pieces joined, within the join's size limit, into the
// old block when it holds the text and no piece lies in it, else into a
// new one, as exec_let stores the joined text (an empty one as none).
bool store_text_join(const FastRoot *r) {
    fast_bad = false;
    const FNode *h = r->top;
    JoinPieces j;
    if (!join_find(h, &j)) return false;
    size_t n = j.n;
    Value *dst = r->target->loc(r->target);
    if (fast_bad || !dst || dst->kind != V_STR) return false;
    char *old = dst->str, *to = nullptr;
    size_t have = old && n ? orv_strlen(old) + 1 : 0;
    if (have && block_takes(have, n)) {
        to = old;
        for (int i = 0; i < h->nidx; i++)
            if ((uintptr_t)j.pieces[i].p - (uintptr_t)old < have) to = nullptr;   // it would overwrite a piece
    }
    if (!to && n && !(to = (char *)malloc(n + 1))) return false;
    if (old) text_block_gone(old);   // its text changes, or it goes
    if (n) join_copy(h, &j, to);
    if (to == old) return true;
    free(old);
    dst->str = to;
    return true;
}

// The result of a compiled text FUNCTION's call: text_return_fn leaves
// its text here (fast_text_call set it to the empty text before the call,
// the result of a body that ends without RETURN).
Value fast_text_out;

bool call_piece_text(const FNode *f, TextPiece *out, CallText *own) {
    const FNode *call = f->na;
    fast_text_out.kind = V_STR;
    fast_text_out.str = nullptr;
    call->fn(call);
    own->block = fast_text_out.str;   // taken: a call made after this one leaves its own text there
    fast_text_out.str = nullptr;
    if (fast_bad) return false;
    out->p = own->block ? own->block : "";
    out->len = own->block ? orv_strlen(own->block) : 0;
    return true;
}

// The text of the pieces of h (its idx, up to APPEND_PIECES) joined,
// within the join's size limit, into a new block in fast_text_out, as the
// tree walk's RETURN of that join leaves it (an empty text as none); as a
// number 0. It gives up where a piece does or the join is too long.
double text_return_fn(const FNode *h) {
    JoinPieces j;
    CallText own[APPEND_PIECES];
    if (!join_find(h, &j, own)) return give_up();
    if (!j.n) return 0;
    char *to = (char *)malloc(j.n + 1);
    if (!to) return give_up();
    join_copy(h, &j, to);
    fast_text_out.str = to;
    return 0;
}

// A text FUNCTION's RETURN value e as its pieces (a piece, or a join of up
// to APPEND_PIECES of them) in the holder's idx, made by text_return_fn;
// or nullptr.
// The text e, a piece or a join of up to APPEND_PIECES of them, as a holder
// of its pieces in idx, first to last, each compiled by piece; or nullptr.
// With inner, the joins are parts of the root being made (Builder.inner).
FNode *compile_pieces_holder(Builder &b, Node *e, FNode *(*piece)(Builder &, Node *, int), bool inner) {
    Node *joins[APPEND_PIECES], *l;
    int n = join_chain(e, joins, APPEND_PIECES - 1, &l);
    if (n < 0) return nullptr;
    FNode *h = new_fnode();
    h->nidx = n + 1;
    if (!(h->idx[0] = piece(b, l, 0))) return nullptr;
    for (int i = 0; i < n; i++) {
        if (!(h->idx[i + 1] = piece(b, joins[n - 1 - i]->b, 0))) return nullptr;
        if (inner) b.inner.push_back(joins[i]);
    }
    return h;
}

const FNode *compile_text_result(Builder &b, Node *e) {
    FNode *h = compile_pieces_holder(b, e, compile_piece_call, false);
    if (h) h->fn = text_return_fn;
    return h;
}

// "t$ = piece" or "t$ = piece + piece ...", t$ a text leaf; not a copy of
// one leaf (compile_text_let), nor an append to t$ (compile_text_append, or
// text_append_in for pieces that do not compile).
bool compile_text_piece_let(Node *s) {
    Node *t = s->a, *l;
    Node *joins[APPEND_PIECES];
    int n = join_chain(s->b, joins, APPEND_PIECES - 1, &l);
    if (n < 0) return false;
    if (n && t->kind == N_NAME && l->kind == N_NAME && strcmp(l->text, t->text) == 0) return false;
    Builder b;
    FNode *top = compile_piece(b, l, 0);
    if (!top || (!n && top->pa == PIECE_TEXT)) return false;
    if (n) {
        FNode *h = new_fnode();
        h->nidx = n + 1;
        h->idx[0] = top;
        for (int i = 0; i < n; i++) {
            h->idx[i + 1] = compile_piece(b, joins[n - 1 - i]->b, 0);
            if (!h->idx[i + 1]) return false;
            b.inner.push_back(joins[i]);
        }
        top = h;
    }
    FNode *to = compile_text_at(b, t, 0);
    if (!to || b.calls || b.writes) return false;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = to;
    r->store = n ? store_text_join : store_text_piece;
    s->fast = finish_root(r, b, top, s);
    return true;
}

// Compiles the assignment s into its FastRoot, or marks it FAST_NONE: one
// target, a numeric variable, an element of a numeric array or a numeric
// field, and a value that compiles (a literal or a variable alone too); or
// a text copied from a text leaf into one (compile_text_let).
void compile_let(Node *s) {
    s->fast = FAST_NONE;
    Node *t = s->a;
    if (!t->next && t->kind != N_STR && is_text_leaf(t) && is_text_leaf(s->b)) {
        compile_text_let(s);
        return;
    }
    if (!t->next && is_text_var(t) && compile_text_append(s)) return;
    if (!t->next && t->kind != N_STR && is_text_leaf(t) && compile_text_piece_let(s)) return;
    if (t->next || (!is_num_var(t) && !is_num_array(t) && !is_num_field(t) && !is_num_field_elem(t))) return;
    Builder b;
    later_name = nullptr;
    FNode *top = compile_node(b, s->b, 0);
    if (!top) {
        if (later_name) s->fast = nullptr;   // as compile does
        return;
    }
    FNode *target = nullptr;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    if (t->kind == N_CALL || t->kind == N_FIELD) {
        target = compile_node(b, t, 0);
        // A store that may give up after its value changed main-program
        // variables: the tree walk keeps it.
        if (!target || b.writes) return;
    } else {
        b.binds.push_back(Bind{t, &r->dst, nullptr, 0});
    }
    // The value keeps its own state: it is compiled as an expression of its
    // own for the runs that exec_let makes.
    r->target = target;
    if (target) r->store = store_for(top, target);
    s->fast = finish_root(r, b, top, s->b);
}

// Compiles SWAP s into its FastRoot (both sides numeric variables, elements
// or fields, or both text ones, as locations), or marks it FAST_NONE.
void compile_swap(Node *s) {
    s->fast = FAST_NONE;
    if (!s->a || !s->b) return;
    Builder b;
    FNode *x, *y;
    if (s->a->kind != N_STR && s->b->kind != N_STR && is_text_leaf(s->a) && is_text_leaf(s->b)) {
        x = compile_text_at(b, s->a, 0);
        y = x ? compile_text_at(b, s->b, 0) : nullptr;
    } else {
        for (Node *side : {s->a, s->b})
            if (!is_num_var(side) && !is_num_array(side) && !is_num_field(side)) return;
        x = compile_base(b, s->a, 0);
        y = x && x->loc ? compile_base(b, s->b, 0) : nullptr;
    }
    // Locations only: an index whose call may change variables is the tree walk's.
    if (!x || !x->loc || !y || !y->loc || b.writes) return;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = y;
    s->fast = finish_root(r, b, x, s);
}

FNode *compile_sub_call(Builder &b, Node *s);

// Compiles the SUB call statement s into its FastRoot (compile_sub_call),
// or marks it FAST_NONE.
void compile_call(Node *s) {
    s->fast = FAST_NONE;
    Builder b;
    later_name = nullptr;
    FNode *top = compile_sub_call(b, s);
    if (!top) {
        if (later_name) s->fast = nullptr;   // as compile does
        return;
    }
    s->fast = finish_root((FastRoot *)tree_alloc(sizeof(FastRoot)), b, top, s);
}

// APPEND(list, x) to a list of numbers: the value first, as list_builtin
// takes it, then the list, which leaves to the ordinary way whatever would
// raise (list_append_num).
bool store_append(const FastRoot *r) {
    fast_bad = false;
    double v = r->top->fn(r->top);
    return !fast_bad && list_append_num(r->target->arr, v);
}

// The same to a list that is a field of a record (rec.items), found where
// the field is at each run.
bool store_append_field(const FastRoot *r) {
    fast_bad = false;
    double v = r->top->fn(r->top);
    if (fast_bad) return false;
    const Value *f = r->target->loc(r->target);
    if (fast_bad || !f || f->kind != V_ARR || !f->ref) return false;
    return list_append_num((ArrayBlock *)f->ref, v);
}

// APPEND(list$, pieces) to a list of texts named plainly: the pieces joined
// into a new block (an empty text as none), as the tree walk's value, which
// becomes the list's last element.
bool store_append_text(const FastRoot *r) {
    fast_bad = false;
    JoinPieces j;
    if (!join_find(r->top, &j)) return false;
    char *to = nullptr;
    if (j.n) {
        if (!(to = (char *)malloc(j.n + 1))) return false;
        join_copy(r->top, &j, to);
    }
    if (list_append_text(r->target->arr, to)) return true;
    free(to);
    return false;
}

// APPEND(list$, x) with x a piece or a join of up to APPEND_PIECES of them
// (as "t$ = ..." compiles them) whose calls change nothing.
void compile_append_text(Node *s, Node *list) {
    Builder b;
    later_name = nullptr;
    FNode *h = compile_pieces_holder(b, list->next, compile_piece, true);
    if (!h) {
        if (later_name) s->fast = nullptr;   // as compile does
        return;
    }
    if (b.calls || b.writes) return;
    FNode *target = new_fnode();
    b.binds.push_back(Bind{list, nullptr, &target->arr, 0});
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = target;
    r->store = store_append_text;
    s->fast = finish_root(r, b, h, list->next);
}

// Compiles the statement s (N_BUILTIN_STMT) into its FastRoot when it is
// APPEND(list, x) with a list named plainly or a record's field, without
// "$", and a value that compiles and whose calls change no variable, or
// with a list of texts named plainly (compile_append_text); else marks it
// FAST_NONE.
void compile_append(Node *s) {
    s->fast = FAST_NONE;
    Node *c = s->a;
    if (c->kind != N_CALL || c->ref_kind != RK_BUILTIN || c->op != BI_APPEND) return;
    Node *list = c->a;
    if (!list || !list->next || list->next->next) return;   // the ordinary way counts them
    if (list->kind == N_NAME && name_class(list) == RK_VAR && orv_is_str_name(list->text)) {
        compile_append_text(s, list);
        return;
    }
    bool field = list->kind == N_FIELD && !(list->flag & 1);
    if (orv_is_str_name(list->text) || (!field && (list->kind != N_NAME || name_class(list) != RK_VAR))) return;
    Builder b;
    later_name = nullptr;
    FNode *top = compile_node(b, list->next, 0);
    FNode *target = top && field ? compile_base(b, list, 0) : top ? new_fnode() : nullptr;
    if (!target) {
        if (later_name) s->fast = nullptr;   // as compile does
        return;
    }
    if (b.writes) return;
    if (!field) b.binds.push_back(Bind{list, nullptr, &target->arr, 0});
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = target;
    r->store = field ? store_append_field : store_append;
    s->fast = finish_root(r, b, top, list->next);
}

// READ of one numeric variable: the next DATA value when it is a number and
// the variable holds one, stored and passed over (store_read), as exec_read
// stores it. Anything else (no DATA left, a text) gives up: the ordinary
// way raises or stores it.
bool store_read(const FastRoot *r) {
    Value *d = r->target->va;
    if (data_pos >= data_items.size() || d->kind != V_NUM) return false;
    const DataItem &it = data_items[data_pos];
    if (it.kind == 1) return false;
    d->num = it.num;
    data_pos++;
    return true;
}

void compile_read(Node *s) {
    s->fast = FAST_NONE;
    Node *t = s->a;
    if (!t || t->next || !is_num_var(t)) return;
    Builder b;
    FNode *to = compile_base(b, t, 0);
    if (!to) return;
    FastRoot *r = (FastRoot *)tree_alloc(sizeof(FastRoot));
    r->target = to;
    r->store = store_read;
    s->fast = finish_root(r, b, to, s);
}

// The entry a bind's name cache holds for the current scope, as
// var_node_cached finds it, with the commonest kinds checked inline. A
// compiled root's names are not stamped: only the tree walk reads the stamp.
static inline VarEntry *bind_entry(Node *n, const Scope *s) {
    if (n->slot != SLOT_VAR_CACHE) return nullptr;
    NameCache *c = (NameCache *)n->ref;
    if (c->name != n->text) return nullptr;
    if (c->ctx == var_ctx) return c->e;
    if (c->kind == NC_PARAM && s->proc == c->proc && c->k < s->nslots) return &s->slots[c->k];
    if (c->kind == NC_GLOBAL && global_cache_quick(c, s)) return c->e;
    return var_node_confirm(c);
}

// Fills the pointers from the name caches confirmed in this context; false
// when one of them is not (the tree walk then looks the name up and caches it).
// In an activation whose parameters all hold their own values or a
// variable's, a root whose binds are all its parameters binds from the
// entries next time (fast_bind_params): a parameter cache of that procedure
// names entry k of every such activation (vars.cpp).
// A variable bound by a reference path (a parameter given an element, as
// a(i) for a record) binds to where its path leads now, for this run only:
// the root stays unbound (ctx 0), since any statement may move the element.
bool bind(FastRoot *r) {
    const Scope *s = sc;
    Proc *plain = s->plain_proc;
    bool this_run = false;
    r->ctx = 0;   // unbound until every pointer is filled (fast_bind_params)
    fast_epoch++;
    for (int i = 0; i < r->nbinds; i++) {
        Bind &b = r->binds[i];
        VarEntry *e = bind_entry(b.name, s);
        if (!e) return false;
        if (b.val) {
            if (e->is_array) return false;
            if (e->path) {
                Value *v = ref_path_quick(e->path);
                if (!v) return false;
                *b.val = v;
                this_run = true;
            } else {
                *b.val = e->alias ? e->alias : &e->value;
            }
        } else {
            if (e->path || !e->is_array || !e->array) return false;
            *b.arr = e->array;
        }
        const NameCache *c = (const NameCache *)b.name->ref;
        if (plain && c->kind == NC_PARAM && c->proc == plain) b.param = c->k;   // a value or an array
        else if (plain && b.val && c->kind == NC_GLOBAL && c->proc == plain && e == c->e && !e->alias) b.param = BIND_GLOBAL;
        else plain = nullptr;
    }
    r->ctx = this_run ? 0 : var_ctx;
    r->param_proc = this_run ? nullptr : plain;
    return true;
}

// ---- compiled FUNCTION bodies ----
// A FUNCTION whose parameters are plain numbers or records (AS a TYPE, read
// through their fields only: no one can see that they are not copies) and whose body is made only
// of leading LOCAL numbers, RETURN, IF, FOR and DO over its parameters and
// LOCALs, EXIT, and assignments to its parameters, LOCALs, own name,
// numeric variables of the main program that exist already or elements of
// its numeric arrays, with expressions that compile over those (read and
// written where they live: global_num, global_array) and calls of other such FUNCTIONs,
// has no effect but those assignments, which the journal can undo: a call
// of it may be part of a compiled expression. The operands around a call
// that may change a variable are taken in the evaluator's order
// (BinInOrder); a root with such a call is one whose value its user takes
// as it is (FastRoot.writes). Its body becomes a list of steps; the parameters and
// LOCALs are a frame of numbers on the C++ stack (fast_frame).
// A call keeps what the tree walk's call would check: the recursion limit
// (depth counts compiled calls too), the stack, and it gives up when a stop
// is requested or the debugger watches, so that the tree walk serves those
// between statements. The line of errors is not touched: a call of the tree
// walk puts it back as it was too.

// The steps: STEP_RETURN gives e, or the result so far without e;
// STEP_UNLESS and STEP_WHEN go to target unless or when e is true, and
// STEP_JUMP always; STEP_SET and STEP_RESULT store e into frame slot `slot`
// or into the result; STEP_FOR starts a FOR loop over slot (start e, limit
// e2, step e3 or 1, kept in slots hidden and hidden + 1) and goes to target
// when it runs no pass; STEP_NEXT steps it and goes back to target while it
// runs. A jump back gives up when a stop is requested.
// STEP_GLOBAL stores e into the main-program variable at dst, noted first
// in the journal; STEP_ELEM stores e into the element whose location e2
// gives (the value first, as exec_let takes them), noted likewise.
// (STEP_ELEM's `hidden` is the array parameter whose element it is, or -1.)
// STEP_FIELD stores e into the field of a SUB's record parameter whose
// location e2 gives, noted first.
// STEP_SETREF stores e where a SUB's parameter `slot` refers, noted first
// when that is outside the compiled frames; STEP_CALL calls the SUB e.
// Plain copies, without a call: STEP_COPY is a STEP_SET whose value is the
// frame slot `hidden` (t = b), STEP_LOAD one whose value is the main-program
// variable at dst (a = t), and STEP_PUT a STEP_GLOBAL whose value is the
// frame slot `hidden` (t = b).
// STEP_UNLESS_CMP and STEP_WHEN_CMP are those whose e compares a frame slot,
// or a compiled node (cmp_node, called), with a literal or with a slot
// (cmp_slot), made without a call of e: cmp_mask holds its answers (as
// fast_cmp_mask).
// STEP_FOR_G and STEP_NEXT_G are STEP_FOR and STEP_NEXT over the main-program
// variable at dst, noted first in the journal. STEP_FAIL gives up (the tree
// walk then raises the error there). STEP_SWAP swaps the numbers of the
// elements at e and e2 (each in its array, as STEP_ELEM's: `hidden` and
// `slot` are the array parameters whose elements they are, or -1).
// STEP_CALL_FN calls the FUNCTION of the call node e (a recursive call,
// lifted out of its statement: lift_calls) with its result into frame slot
// `slot`: run_steps runs the callee's steps itself (see there).
// STEP_ADD_K and STEP_SUB_K are STEP_SETs of "frame slot `hidden` plus or
// minus the literal of e" (i = i + 1), made in the step; STEP_ADD_N one of
// "slot `hidden` plus e's compiled node" (s = s + x * y), with one call for
// the node, and STEP_ADD_PEL one whose node is an element of an array
// parameter at a slot (s = s + a(i)), without a call.
// STEP_CALL_BODY does the same for a call whose arguments are not all
// numbers by value (call_arrays_fn, call_records_fn), or for a recursive
// SUB call (sub_call_fn, sub_call_nums_fn; `slot` is then CALL_NO_VALUE).
// A text FUNCTION's RETURN is a STEP_RESULT whose e makes the text
// (text_return_fn), then a STEP_RETURN.
enum { STEP_RETURN, STEP_UNLESS, STEP_WHEN, STEP_JUMP, STEP_SET, STEP_RESULT, STEP_FOR, STEP_NEXT, STEP_GLOBAL, STEP_ELEM,
       STEP_SETREF, STEP_CALL, STEP_FIELD, STEP_COPY, STEP_LOAD, STEP_PUT, STEP_UNLESS_CMP, STEP_WHEN_CMP,
       STEP_FOR_G, STEP_NEXT_G, STEP_FAIL, STEP_SWAP, STEP_CALL_FN, STEP_CALL_BODY, STEP_ADD_K, STEP_SUB_K,
       STEP_ADD_N, STEP_ADD_PEL };
// A CallBack's slot: the caller returns the value as it is, or has no use for one.
enum { CALL_RETURNS = -1, CALL_NO_VALUE = -2 };
struct FastStep {
    int kind;
    int slot, target, hidden;
    const FNode *e, *e2, *e3;
    Value *dst;
    // STEP_GLOBAL: the journal round in which dst was noted (it need not be
    // noted again in that run: the journal keeps its first number).
    mutable uint32_t noted;
    // Filled in when the steps are final: the step at target, and whether
    // going there goes back (and so looks at a stop request).
    bool back;
    unsigned char cmp_mask;   // (small, to keep a step 64 bytes)
    bool cmp_slot, cmp_node;
    const FastStep *to;
};
static_assert(sizeof(FastStep) == 64, "a step is one cache line");
// Parameters; frame slots in all (parameters, LOCALs, two per FOR); nesting.
enum { FAST_PARAMS_MAX = 8, FAST_FRAME_MAX = 24, STEPS_DEPTH_MAX = 20, PROC_NEST_MAX = 32 };

} // namespace

struct FastProc {
    const FastStep *steps;   // nullptr while the body is being compiled
    int locals_from, locals_to;   // the LOCAL slots, 0 at every call
    bool writes;             // it changes main-program variables, itself or by its calls
    FastProc **callees;      // the compiled bodies it calls (ncallees of them)
    int ncallees;
};

namespace {

inline bool stop_asked() { return orv_stop_requested.load(std::memory_order_relaxed) != 0; }

inline bool for_past(double v, double limit, double step) { return step > 0 ? limit < v : limit > v; }

// Notes the main-program variable a step stores into, once per run of a root.
inline bool note_once(const FastStep *s) {
    if (s->noted == journal_round) return true;
    if (!journal_note(s->dst)) return false;
    s->noted = journal_round;
    return true;
}

// A comparison step's test (STEP_UNLESS_CMP, STEP_WHEN_CMP) into *holds;
// false when its compiled node gave up.
[[gnu::always_inline]] inline bool cmp_step_holds(const FastStep *s, const double *frame, bool *holds) {
    const FNode *e = s->e;
    double x;
    if (s->cmp_node) {
        x = e->na->fn(e->na);
        if (fast_bad) return false;
    } else {
        x = frame[e->pa];
    }
    double y = s->cmp_slot ? frame[e->pb] : e->kb;
    *holds = fast_mask_holds(s->cmp_mask, x, y);
    return true;
}

// Whether a call may run now as the tree walk's call would (otherwise it
// gives up and the tree walk raises or serves what is due).
[[gnu::always_inline]] inline bool call_allowed() {
    uintptr_t here = (uintptr_t)__builtin_frame_address(0);
    return depth < CALL_DEPTH_MAX && !dbg_hook_fn && !stop_asked() && !(stack_base && stack_base - here > stack_usable);
}

// A record argument where it is, when it holds a record of the TYPE t (the
// tree walk raises the error otherwise).
Value *record_arg(const FNode *at, const TypeDef *t) {
    Value *v = at->loc(at);
    if (fast_bad || !v || v->kind != V_REC || !v->ref || ((const RecordBlock *)v->ref)->type != t) return nullptr;
    return v;
}

// A number argument a of a SUB's call, the i-th, passed by its mode: into
// frame (its reference the frame slot), or as a reference in refs, noted in
// *outside when it leads out of the compiled frames. False: it gives up.
[[gnu::always_inline]] inline bool num_arg(const FNode *a, int mode, int i, double *frame, double **refs,
                                           unsigned *outside) {
    switch (mode) {
    case ARG_VALUE:
        frame[i] = a->fn(a);
        refs[i] = &frame[i];
        return true;
    case ARG_PARAM:
        refs[i] = fast_refs[a->pa];
        *outside |= ((fast_outside >> a->pa) & 1u) << i;
        return true;
    case ARG_SLOT: refs[i] = &fast_frame[a->pa]; return true;
    default: {
        Value *v = a->loc(a);
        if (fast_bad || !v || v->kind != V_NUM) return false;
        refs[i] = &v->num;
        *outside |= 1u << i;
        return true;
    }
    }
}

// Argument i of the call f, passed as the tree walk passes it: an array,
// a record where it is, or a number (num_arg); false: it gives up.
[[gnu::always_inline]] inline bool call_arg(const FNode *f, int i, double *frame, double **refs, unsigned *outside,
                                            ArrayBlock **arrays, Value **records) {
    const FNode *a = f->args[i];
    switch (f->arg_modes[i]) {
    case ARG_ARRAY: arrays[i] = a->arr; return true;
    case ARG_ARRAY_PARAM: arrays[i] = fast_arrays[a->pa]; return true;
    case ARG_RECORD: return (records[i] = record_arg(a, f->rec_types[i])) != nullptr;
    default: return num_arg(a, f->arg_modes[i], i, frame, refs, outside);
    }
}

// The activations that run_steps runs itself (STEP_CALL_FN), by depth:
// each one's frame, and where its caller goes on (the caller's step after
// the call, frame and result so far, and the slot for the value). Only one
// activation is at a depth at a time, so a depth's frame is free for it.
// A caller's parameters other than its frame (fast_refs, fast_outside,
// fast_arrays, fast_records) are kept too, and the callee's are at its depth.
struct CallBack {
    const FastStep *resume;
    double *frame;
    double **refs;
    ArrayBlock **arrays;
    Value **records;
    double result;
    int slot;   // or CALL_RETURNS, CALL_NO_VALUE
    unsigned outside;
};
CallBack call_backs[CALL_DEPTH_MAX + 1];
double call_frames[CALL_DEPTH_MAX + 1][FAST_FRAME_MAX];
double *call_refs[CALL_DEPTH_MAX + 1][FAST_PARAMS_MAX];
ArrayBlock *call_arrays[CALL_DEPTH_MAX + 1][FAST_PARAMS_MAX];
Value *call_records[CALL_DEPTH_MAX + 1][FAST_PARAMS_MAX];

// The activation at depth d for the call at step s, its arguments in
// callee: the caller's state kept in call_backs (its frame *frame and its
// result so far *result), then the callee's frame, result and first step.
[[gnu::always_inline]] inline const FastStep *call_open(const FastStep *s, const FastProc *p, int d, double *callee,
                                                        double **frame, double *result) {
    for (int i = p->locals_from; i < p->locals_to; i++) callee[i] = 0;
    call_backs[d] = CallBack{s + 1, *frame, fast_refs, fast_arrays, fast_records, *result,
                             s->hidden ? CALL_RETURNS : s->slot, fast_outside};
    depth = d;
    *frame = callee;
    fast_frame = callee;
    *result = 0;
    return p->steps;
}

// The steps of a body, from its first. Each step's work ends by going to
// the work of the next (STEP_DISPATCH), so that each has a jump of its own.
// A STEP_CALL_FN or STEP_CALL_BODY goes on in the callee's steps, its frame
// at its depth in call_frames, and the callee's STEP_RETURN comes back to
// the caller's next step (call_backs), or on to the caller's caller when the
// call's `hidden` says that its next step returns its value
// (CALL_RETURNS): a recursion of such calls runs here without native
// calls. When a step gives up, `depth` is left as it is at the give-up: the
// caller (call_body) puts back its own.
[[gnu::noinline]] double run_steps(const FastStep *steps) {
    double result = 0;   // as a call's result starts
    double *frame = fast_frame;
    static const void *const at[] = {
        &&at_STEP_RETURN, &&at_STEP_UNLESS, &&at_STEP_WHEN, &&at_STEP_JUMP, &&at_STEP_SET, &&at_STEP_RESULT,
        &&at_STEP_FOR, &&at_STEP_NEXT, &&at_STEP_GLOBAL, &&at_STEP_ELEM, &&at_STEP_SETREF, &&at_STEP_CALL,
        &&at_STEP_FIELD, &&at_STEP_COPY, &&at_STEP_LOAD, &&at_STEP_PUT, &&at_STEP_UNLESS_CMP, &&at_STEP_WHEN_CMP,
        &&at_STEP_FOR_G, &&at_STEP_NEXT_G, &&at_STEP_FAIL, &&at_STEP_SWAP, &&at_STEP_CALL_FN, &&at_STEP_CALL_BODY,
        &&at_STEP_ADD_K, &&at_STEP_SUB_K, &&at_STEP_ADD_N, &&at_STEP_ADD_PEL};
    static_assert(sizeof at / sizeof at[0] == STEP_ADD_PEL + 1, "a place for every kind of step");
#define STEP_DISPATCH goto *at[s->kind]
    // On to the step at `to` when jump holds (a way back looks at a stop
    // request first), else to the next step.
#define STEP_GO_IF(jump)                                          \
    do {                                                          \
        if (!(jump)) {                                            \
            s++;                                                  \
            STEP_DISPATCH;                                        \
        }                                                         \
        if (s->back && stop_asked()) return give_up();            \
        s = s->to;                                                \
        STEP_DISPATCH;                                            \
    } while (0)
    const FastStep *s = steps;
    STEP_DISPATCH;
at_STEP_RETURN:
    if (frame != call_frames[depth]) return s->e ? s->e->fn(s->e) : result;   // the activation run_steps was called for
    {   // back to the caller of a STEP_CALL_FN, and on past each caller that returns the value as it is
        double r = s->e ? s->e->fn(s->e) : result;
        if (fast_bad) return 0;
        const CallBack *k = &call_backs[depth--];
        while (k->slot == CALL_RETURNS && k->frame == call_frames[depth]) [[unlikely]]
            k = &call_backs[depth--];
        fast_refs = k->refs, fast_outside = k->outside, fast_arrays = k->arrays, fast_records = k->records;
        if (k->slot == CALL_RETURNS) return r;   // and so does the activation run_steps was called for
        frame = k->frame;
        fast_frame = frame;
        result = k->result;
        if (k->slot >= 0) frame[k->slot] = r;
        s = k->resume;
        STEP_DISPATCH;
    }
at_STEP_CALL_FN: {   // as call_fn and call_body<BODY_PLAIN>, with the callee's steps run here
    const FNode *c = s->e;
    const FastProc *p = c->proc;
    if (!p->steps || !call_allowed()) return give_up();   // first: depth + 1 is then a depth of call_frames
    double *callee = call_frames[depth + 1];
    for (int i = 0; i < c->nidx; i++) callee[i] = c->args[i]->fn(c->args[i]);
    if (fast_bad) return 0;
    s = call_open(s, p, depth + 1, callee, &frame, &result);
    STEP_DISPATCH;
}
at_STEP_CALL_BODY: {   // as call_arrays_fn, call_records_fn and the SUB calls, with the callee's steps run here
    const FNode *c = s->e;
    const FastProc *p = c->proc;
    if (!p->steps || !call_allowed()) return give_up();
    int d = depth + 1;
    double *callee = call_frames[d];
    double **refs = call_refs[d];
    ArrayBlock **arrays = call_arrays[d];
    Value **records = call_records[d];
    unsigned outside = 0;
    for (int i = 0; i < c->nidx; i++)
        if (!call_arg(c, i, callee, refs, &outside, arrays, records)) return give_up();
    if (fast_bad) return 0;
    s = call_open(s, p, d, callee, &frame, &result);
    fast_refs = refs, fast_outside = outside, fast_arrays = arrays, fast_records = records;
    STEP_DISPATCH;
}
at_STEP_UNLESS: {
    double c = s->e->fn(s->e);
    if (fast_bad) return 0;
    STEP_GO_IF(c == 0);
}
at_STEP_WHEN: {
    double c = s->e->fn(s->e);
    if (fast_bad) return 0;
    STEP_GO_IF(c != 0);
}
at_STEP_SET: {
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    frame[s->slot] = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_COPY:
    frame[s->slot] = frame[s->hidden];
    s++;
    STEP_DISPATCH;
at_STEP_ADD_K: {
    double v = frame[s->hidden] + s->e->kb;
    if (!std::isfinite(v)) return give_up();
    frame[s->slot] = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_SUB_K: {
    double v = frame[s->hidden] - s->e->kb;
    if (!std::isfinite(v)) return give_up();
    frame[s->slot] = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_ADD_N: {   // as Bin<OP_ADD>::fn<M_P, M_N>: the node first
    const FNode *y = s->e->nb;
    double v = y->fn(y);
    if (fast_bad) return 0;
    v = frame[s->hidden] + v;
    if (!std::isfinite(v)) return give_up();
    frame[s->slot] = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_ADD_PEL: {   // as Bin<OP_ADD>::fn<M_P, M_N> over param_elem_fn<M_P>
    const FNode *y = s->e->nb;
    const Value *el = elem1_at(fast_arrays[y->pb], frame[y->pa]);
    if (!el || el->kind != V_NUM) return give_up();
    double v = frame[s->hidden] + el->num;
    if (!std::isfinite(v)) return give_up();
    frame[s->slot] = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_LOAD:
    if (s->dst->kind != V_NUM) return give_up();
    frame[s->slot] = s->dst->num;
    s++;
    STEP_DISPATCH;
at_STEP_PUT:
    if (!note_once(s)) return give_up();
    s->dst->num = frame[s->hidden];
    s++;
    STEP_DISPATCH;
at_STEP_RESULT:
    result = s->e->fn(s->e);
    if (fast_bad) return 0;
    s++;
    STEP_DISPATCH;
at_STEP_GLOBAL: {
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    if (!note_once(s)) return give_up();
    s->dst->num = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_ELEM: {
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    Value *d = s->e2->loc(s->e2);
    if (fast_bad || !d || !journal_note_elem(d, s->hidden >= 0 ? fast_arrays[s->hidden] : s->e2->arr))
        return give_up();
    d->num = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_SWAP: {   // both found before either changes, as exec_swap finds them
    Value *x = s->e->loc(s->e);
    if (fast_bad || !x) return give_up();
    Value *y = s->e2->loc(s->e2);
    if (fast_bad || !y || !journal_note_elem(x, s->hidden >= 0 ? fast_arrays[s->hidden] : s->e->arr) ||
        !journal_note_elem(y, s->slot >= 0 ? fast_arrays[s->slot] : s->e2->arr))
        return give_up();
    double t = x->num;
    x->num = y->num;
    y->num = t;
    s++;
    STEP_DISPATCH;
}
at_STEP_FIELD: {
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    Value *d = s->e2->loc(s->e2);
    if (fast_bad || !d || !journal_note(d)) return give_up();
    d->num = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_SETREF: {
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    double *d = fast_refs[s->slot];
    if (((fast_outside >> s->slot) & 1) && !journal_note_at(d)) return give_up();
    *d = v;
    s++;
    STEP_DISPATCH;
}
at_STEP_CALL:
    s->e->fn(s->e);
    if (fast_bad) return 0;
    s++;
    STEP_DISPATCH;
at_STEP_FOR: {
    // As exec_for: the start is stored before the limit and step are taken.
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    frame[s->slot] = v;
    double limit = s->e2->fn(s->e2);
    double step = s->e3 ? s->e3->fn(s->e3) : 1;
    if (fast_bad || step == 0) return give_up();
    frame[s->hidden] = limit;
    frame[s->hidden + 1] = step;
    s = for_past(v, limit, step) ? s->to : s + 1;
    STEP_DISPATCH;
}
at_STEP_NEXT: {
    double step = frame[s->hidden + 1];
    double v = frame[s->slot] + step;
    if (!std::isfinite(v) || stop_asked()) return give_up();
    frame[s->slot] = v;
    s = for_past(v, frame[s->hidden], step) ? s + 1 : s->to;
    STEP_DISPATCH;
}
at_STEP_FOR_G: {
    double v = s->e->fn(s->e);
    if (fast_bad) return 0;
    if (!note_once(s)) return give_up();
    s->dst->num = v;
    double limit = s->e2->fn(s->e2);
    double step = s->e3 ? s->e3->fn(s->e3) : 1;
    if (fast_bad || step == 0) return give_up();
    frame[s->hidden] = limit;
    frame[s->hidden + 1] = step;
    s = for_past(v, limit, step) ? s->to : s + 1;
    STEP_DISPATCH;
}
at_STEP_NEXT_G: {
    // Its STEP_FOR_G noted the variable in this run; the body may
    // have changed it, never its kind.
    double step = frame[s->hidden + 1];
    double v = s->dst->num + step;
    if (!std::isfinite(v) || stop_asked()) return give_up();
    s->dst->num = v;
    s = for_past(v, frame[s->hidden], step) ? s + 1 : s->to;
    STEP_DISPATCH;
}
at_STEP_FAIL: return give_up();
at_STEP_JUMP:
    STEP_GO_IF(true);
at_STEP_UNLESS_CMP: {
    bool holds;
    if (!cmp_step_holds(s, frame, &holds)) return 0;
    STEP_GO_IF(!holds);
}
at_STEP_WHEN_CMP: {
    bool holds;
    if (!cmp_step_holds(s, frame, &holds)) return 0;
    STEP_GO_IF(holds);
}
#undef STEP_GO_IF
#undef STEP_DISPATCH
}

// The rest of a call once its arguments are in frame (and, with
// BODY_RECORDS, in records; with BODY_REFS, a SUB's, in refs and outside;
// BODY_NUMS, a SUB's whose parameters are all numbers, refs and outside
// only): the checks of a call, then the body. Inlined into each call.
enum { BODY_PLAIN, BODY_RECORDS, BODY_REFS, BODY_NUMS };
template <int KIND>
[[gnu::always_inline]] inline double call_body(const FNode *f, double *frame, Value **records, double **refs,
                                               unsigned outside, ArrayBlock **arrays) {
    const FastProc *p = f->proc;
    const FastStep *steps = p->steps;
    if (fast_bad || !steps || !call_allowed()) return give_up();
    for (int i = p->locals_from; i < p->locals_to; i++) frame[i] = 0;
    int up_depth = depth++;
    double *up = fast_frame;
    constexpr bool has_records = KIND == BODY_RECORDS || KIND == BODY_REFS;
    constexpr bool has_refs = KIND == BODY_REFS || KIND == BODY_NUMS;
    Value **up_records = has_records ? fast_records : nullptr;
    double **up_refs = has_refs ? fast_refs : nullptr;
    unsigned up_outside = has_refs ? fast_outside : 0;
    ArrayBlock **up_arrays = KIND == BODY_REFS ? fast_arrays : nullptr;
    fast_frame = frame;
    if constexpr (has_records) fast_records = records;
    if constexpr (has_refs) {
        fast_refs = refs;
        fast_outside = outside;
    }
    if constexpr (KIND == BODY_REFS) fast_arrays = arrays;
    // A body of one expression (a DEF, "f = e" or "RETURN e") without the call of the steps.
    double r;
    if (steps->kind == STEP_RETURN && steps->e) {
        r = steps->e->fn(steps->e);
    } else if (steps->kind == STEP_RESULT && steps[1].kind == STEP_RETURN && !steps[1].e) {
        r = steps->e->fn(steps->e);
        if (fast_bad) r = 0;
    } else {
        r = run_steps(steps);
    }
    fast_frame = up;
    if constexpr (has_records) fast_records = up_records;
    if constexpr (has_refs) {
        fast_refs = up_refs;
        fast_outside = up_outside;
    }
    if constexpr (KIND == BODY_REFS) fast_arrays = up_arrays;
    depth = up_depth;   // also after a give-up inside activations of STEP_CALL_FN
    return r;
}

double call_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    int n = f->nidx;
    for (int i = 0; i < n; i++) frame[i] = f->args[i]->fn(f->args[i]);
    return call_body<BODY_PLAIN>(f, frame, nullptr, nullptr, 0, nullptr);
}

// call_fn for a body with record parameters: they are read where the
// arguments are (fast_records), since the body only reads them and nothing
// it runs can change a record.
double call_records_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    Value *records[FAST_PARAMS_MAX];
    int n = f->nidx;
    for (int i = 0; i < n; i++) {
        records[i] = nullptr;
        frame[i] = 0;
        if (!f->rec_types[i]) frame[i] = f->args[i]->fn(f->args[i]);
        else if (!(records[i] = record_arg(f->args[i], f->rec_types[i]))) return give_up();
    }
    return call_body<BODY_RECORDS>(f, frame, records, nullptr, 0, nullptr);
}

// A text argument: the text of the piece a, terminated, as a value that
// the body reads where it is: a whole text's own value, a piece that ends
// where its text ends, or a copy of a short piece in t's buffer (a longer
// one gives up). Nothing the body runs can change a text.
enum { TEXT_ARG_BUF = 48 };
struct TextArg {
    Value v;
    char buf[TEXT_ARG_BUF];
};
Value *text_arg(const FNode *a, TextArg *t) {
    if (a->pa == PIECE_TEXT) return piece_leaf_text(a);
    TextPiece piece;
    if (!piece_text(a, &piece, t->buf)) return nullptr;
    t->v.kind = V_STR;
    t->v.ref = nullptr;
    t->v.str = t->buf;
    if (piece.p == t->buf) {   // CHR$'s or STR$'s bytes
        t->buf[piece.len] = 0;
    } else if (piece.p[piece.len] == 0) {
        t->v.str = (char *)piece.p;
    } else {
        if (piece.len >= TEXT_ARG_BUF) return nullptr;
        memcpy(t->buf, piece.p, piece.len);
        t->buf[piece.len] = 0;
    }
    return &t->v;
}

// After a call: what the body learnt of the text arguments that are not a
// value's own block (their ASCII start) goes, see call_texts_fn.
void text_args_done(const FNode *f, Value *const *records, TextArg *texts) {
    for (int i = 0; i < f->nidx; i++)
        if (f->arg_modes[i] == ARG_TEXT && records[i] == &texts[i].v) text_block_gone(texts[i].v.str);
}

// call_fn for a FUNCTION with text parameters (and perhaps record ones).
// What the body learnt of a text that is not a value's own block (its
// ASCII start) goes when the call ends: it is a buffer on the C stack, or
// the middle of a block, which the block's owner does not forget.
double call_texts_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    Value *records[FAST_PARAMS_MAX];
    TextArg texts[FAST_PARAMS_MAX];
    int n = f->nidx;
    for (int i = 0; i < n; i++) {
        const FNode *a = f->args[i];
        records[i] = nullptr;
        frame[i] = 0;
        switch (f->arg_modes[i]) {
        case ARG_TEXT:
            if (!(records[i] = text_arg(a, &texts[i]))) return give_up();
            break;
        case ARG_RECORD:
            if (!(records[i] = record_arg(a, f->rec_types[i]))) return give_up();
            break;
        default: frame[i] = a->fn(a);
        }
    }
    double r = call_body<BODY_RECORDS>(f, frame, records, nullptr, 0, nullptr);
    text_args_done(f, records, texts);
    return r;
}

// call_fn for a body with array parameters (and perhaps record ones): each
// array is the caller's, where it is (fast_arrays), in order with the rest.
double call_arrays_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    Value *records[FAST_PARAMS_MAX];
    ArrayBlock *arrays[FAST_PARAMS_MAX];
    int n = f->nidx;
    for (int i = 0; i < n; i++) {
        const FNode *a = f->args[i];
        records[i] = nullptr;
        arrays[i] = nullptr;
        frame[i] = 0;
        switch (f->arg_modes[i]) {
        case ARG_ARRAY: arrays[i] = a->arr; break;
        case ARG_ARRAY_PARAM: arrays[i] = fast_arrays[a->pa]; break;
        case ARG_RECORD:
            if (!(records[i] = record_arg(a, f->rec_types[i]))) return give_up();
            break;
        default: frame[i] = a->fn(a);
        }
    }
    return call_body<BODY_REFS>(f, frame, records, nullptr, 0, arrays);
}

// A SUB's call: each argument passed as the tree walk passes it, in order
// (arg_modes): the number of an expression into the callee's own slot, or a
// reference to a variable, element or field (ARG_LOC, checked to hold a
// number: the tree walk raises otherwise), to a slot of the caller's frame
// (ARG_SLOT), or on to where the caller's own parameter refers (ARG_PARAM).
double sub_call_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    double *refs[FAST_PARAMS_MAX];
    ArrayBlock *arrays[FAST_PARAMS_MAX];
    Value *records[FAST_PARAMS_MAX];
    unsigned outside = 0;
    int n = f->nidx;
    for (int i = 0; i < n; i++)
        if (!call_arg(f, i, frame, refs, &outside, arrays, records)) return give_up();
    call_body<BODY_REFS>(f, frame, records, refs, outside, arrays);
    return 0;
}

// sub_call_fn for a SUB with text parameters: each text is read where the
// argument's text is, as call_texts_fn passes it (text_arg).
double sub_call_texts_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    double *refs[FAST_PARAMS_MAX];
    ArrayBlock *arrays[FAST_PARAMS_MAX];
    Value *records[FAST_PARAMS_MAX];
    TextArg texts[FAST_PARAMS_MAX];
    unsigned outside = 0;
    int n = f->nidx;
    for (int i = 0; i < n; i++) {
        if (f->arg_modes[i] == ARG_TEXT) {
            if (!(records[i] = text_arg(f->args[i], &texts[i]))) return give_up();
        } else if (!call_arg(f, i, frame, refs, &outside, arrays, records)) {
            return give_up();
        }
    }
    call_body<BODY_REFS>(f, frame, records, refs, outside, arrays);
    text_args_done(f, records, texts);
    return 0;
}

// The same for a SUB whose parameters are all numbers (no array or record
// among the arguments): a smaller frame, and fewer of the body's globals
// kept.
double sub_call_nums_fn(const FNode *f) {
    double frame[FAST_FRAME_MAX];
    double *refs[FAST_PARAMS_MAX];
    unsigned outside = 0;
    int n = f->nidx;
    for (int i = 0; i < n; i++)
        if (!num_arg(f->args[i], f->arg_modes[i], i, frame, refs, &outside)) return give_up();
    call_body<BODY_NUMS>(f, frame, nullptr, refs, outside, nullptr);
    return 0;
}

// What compiling a body keeps besides the steps: the next free frame slot,
// and the loops open around the statement (their kinds, 1 DO and 2 FOR as
// EXIT says them, and the steps that jump to their ends).
struct StepsState {
    int next_slot;
    struct Loop {
        int kind;
        std::vector<size_t> exits;
    };
    std::vector<Loop> loops;
};

// The operands of a chain of ANDs (a AND b AND c ...), left to right; x alone otherwise.
void and_parts(Node *x, std::vector<Node *> &parts) {
    if (x->kind != N_AND) {
        parts.push_back(x);
        return;
    }
    and_parts(x->a, parts);
    and_parts(x->b, parts);
}

FastStep step_of(int kind, const FNode *e = nullptr, int slot = 0) {
    return FastStep{kind, slot, 0, 0, e, nullptr, nullptr, nullptr, 0, false, 0, false, false, nullptr};
}

bool compile_steps(Builder &b, StepsState &st, Node *s, std::vector<FastStep> &out, int nest);

// Whether the body from is the body to, or calls it through the compiled
// bodies it calls (seen: those looked at already).
bool calls_back(const FastProc *from, const FastProc *to, std::vector<const FastProc *> &seen) {
    if (from == to) return true;
    if (!from->steps || std::find(seen.begin(), seen.end(), from) != seen.end()) return false;   // not finished: its calls are not known yet
    seen.push_back(from);
    for (int i = 0; i < from->ncallees; i++)
        if (calls_back(from->callees[i], to, seen)) return true;
    return false;
}

// In the body being compiled, whether a call of the body fp is one of
// recursion: fp's compiling is not finished (it is being compiled, and
// this body is one that it calls), or fp calls this body.
bool recursive_call(const Builder &b, const FastProc *fp) {
    std::vector<const FastProc *> seen;
    return !fp->steps || calls_back(fp, (const FastProc *)b.proc->fast, seen);
}

// A call of recursion, which a STEP_CALL_FN or STEP_CALL_BODY makes
// without a native call: of a FUNCTION without text parameters.
bool call_to_lift(const Builder &b, Node *x) {
    if (x->kind != N_CALL || name_class(x) != RK_PROC) return false;
    Proc *p = (Proc *)x->ref;
    if (orv_is_str_name(p->name)) return false;   // a text FUNCTION: its call is the tree walk's
    // Not a body, or one waiting for a variable (where proc_get would count this look as a try).
    if (p->fast == FAST_NONE || p->fast == FAST_LATER) return false;
    const FastProc *fp = proc_get(p);
    if (!fp || !recursive_call(b, fp)) return false;
    int n = 0;
    for (Node *i = x->a; i; i = i->next) n++;
    if (n != p->nparams) return false;
    for (const Node *q = p->params; q; q = q->next)
        if (orv_is_str_name(q->text) && !(q->flag & 1)) return false;
    return true;
}

// Whether x (a chain of statements or an expression, and everything below)
// changes nothing outside the frame of the FUNCTION b compiles and calls no
// procedure but that one: assignments to its parameters, LOCALs and own
// name, IF, FOR over a LOCAL or parameter, DO, EXIT and RETURN; reads of
// variables, elements and fields; built-ins other than RND.
bool keeps_to_frame(const Builder &b, Node *x) {
    for (; x; x = x->next) {
        switch (x->kind) {
        case N_NUM:
        case N_STR:
        case N_NAME:
        case N_NEG:
        case N_NOT:
        case N_AND:
        case N_OR:
        case N_BIN:
        case N_FIELD:
        case N_IF:
        case N_DO:
        case N_EXIT:
        case N_RETURN:
        case N_LOCAL: break;
        case N_CALL:
            if (name_class(x) == RK_PROC && (Proc *)x->ref != b.proc) return false;
            if (name_class(x) == RK_BUILTIN && x->op == BI_RND) return false;
            if (name_class(x) != RK_PROC && name_class(x) != RK_BUILTIN && name_class(x) != RK_VAR) return false;
            break;
        case N_LET:
            if (x->a->next || x->a->kind != N_NAME || orv_is_str_name(x->a->text)) return false;
            if (slot_of_name(b, x->a->text) < 0 && strcmp(x->a->text, b.proc->name) != 0) return false;
            break;
        case N_FOR:
            if (slot_of_name(b, x->text) < 0) return false;
            break;
        default: return false;
        }
        if (!keeps_to_frame(b, x->a) || !keeps_to_frame(b, x->b) || !keeps_to_frame(b, x->c) || !keeps_to_frame(b, x->d))
            return false;
    }
    return true;
}

// Appends to calls the calls of x to lift out of its statement, in the
// order they are made. A call is lifted only when everything evaluated
// before it there (*stable) is a literal or one of the body's own numbers,
// which no call can change, so that making it first changes nothing: its
// arguments are evaluated in its step, just before it. In a body that
// keeps to its frame, a call of itself changes no variable, element or
// field either: those read before it (*reads) do not keep it in place.
void calls_to_lift(const Builder &b, Node *x, bool *stable, bool *reads, std::vector<Node *> &calls) {
    switch (x->kind) {
    case N_NUM: return;
    case N_NAME: {
        int k = param_pos(b, x);
        if (k >= 0 && !sub_param(b, k)) return;
        if (b.keeps_to_frame && is_num_var(x)) *reads = true;
        else *stable = false;
        return;
    }
    case N_NEG:
    case N_NOT: calls_to_lift(b, x->a, stable, reads, calls); return;
    case N_BIN:
        if (x->op == OP_CAT) break;
        calls_to_lift(b, x->a, stable, reads, calls);
        calls_to_lift(b, x->b, stable, reads, calls);
        return;
    case N_CALL:
        if (b.keeps_to_frame && is_num_array(x)) {   // an element: its indices first
            for (Node *i = x->a; i; i = i->next) calls_to_lift(b, i, stable, reads, calls);
            *reads = true;
            return;
        }
        if (!*stable || !call_to_lift(b, x) || (*reads && (Proc *)x->ref != b.proc)) break;
        for (Node *i = x->a; i; i = i->next) calls_to_lift(b, i, stable, reads, calls);
        *stable = true;   // its arguments are evaluated in its own step
        calls.push_back(x);
        return;
    default: break;
    }
    *stable = false;
}

// Whether x is y or has y among its operands (at any depth).
bool node_has(const Node *x, const Node *y) {
    if (x == y) return true;
    if (x->kind == N_CALL) {
        for (const Node *i = x->a; i; i = i->next)
            if (node_has(i, y)) return true;
        return false;
    }
    return (x->kind == N_NEG || x->kind == N_NOT || x->kind == N_BIN) && (node_has(x->a, y) || (x->b && node_has(x->b, y)));
}

// The STEP_CALL_FNs of the recursive calls in e (a statement's expression),
// each with a frame slot of its own from st.next_slot on; compiling e then
// reads those slots (lifted_slot). False when a call does not compile.
bool lift_calls(Builder &b, StepsState &st, Node *e, std::vector<FastStep> &out) {
    std::vector<Node *> calls;
    bool stable = true, reads = false;
    calls_to_lift(b, e, &stable, &reads, calls);
    // Calls side by side (fib(n - 1) + fib(n - 2)) make a tree of calls,
    // which grows wide rather than deep: native calls serve it better. Each
    // call lifted is an argument of the next (a chain, as in RETURN f(n - 1)
    // or ack(m - 1, ack(m, n - 1))).
    for (size_t i = 1; i < calls.size(); i++)
        if (!node_has(calls[i], calls[i - 1])) return true;
    for (Node *c : calls) {
        if (st.next_slot >= FAST_FRAME_MAX) return true;   // the rest stay where they are
        const FNode *f = compile_node(b, c, 0);
        if (!f) return false;
        int kind = f->fn == call_fn ? STEP_CALL_FN : f->fn == call_arrays_fn || f->fn == call_records_fn ? STEP_CALL_BODY : -1;
        if (kind < 0) continue;
        out.push_back(step_of(kind, f, st.next_slot));
        b.lifted.push_back({c, st.next_slot++});
    }
    return true;
}

// The argument x for a SUB's numeric parameter that the tree walk passes by
// reference (a variable, an element or a field) into f and its mode; false
// when the tree walk must pass it.
bool compile_ref_arg(Builder &b, Node *x, const FNode **f, unsigned char *mode) {
    if (orv_is_str_name(x->text)) return false;
    if (x->kind == N_NAME && b.proc) {
        if (whole_param(b, x->text)) return false;
        int k = slot_of_name(b, x->text);
        FNode *n = new_fnode();
        n->pa = k;
        *mode = sub_param(b, k) ? ARG_PARAM : ARG_SLOT;
        if (k < 0) {   // a numeric variable of the main program that exists already
            n->va = global_num(b, x);
            n->loc = var_loc;
            *mode = ARG_LOC;
            if (!n->va) return false;
        }
        *f = n;
        return true;
    }
    if (x->kind == N_FIELD && b.proc) return false;   // a body's records are read only
    const FNode *n = compile_base(b, x, 0);
    if (!n || !n->loc) return false;
    *f = n;
    *mode = ARG_LOC;
    return true;
}

// The argument x for a SUB's numeric array parameter: an array named
// plainly, the caller's own array parameter or a main-program array in a
// body (whose block stays the entry's), a bound one in a root.
bool compile_array_arg(Builder &b, Node *x, const FNode **f, unsigned char *mode) {
    if (x->kind != N_NAME || name_class(x) != RK_VAR || orv_is_str_name(x->text)) return false;
    FNode *n = new_fnode();
    *f = n;
    *mode = ARG_ARRAY;
    if (!b.proc) {
        b.binds.push_back(Bind{x, nullptr, &n->arr, 0});
        b.inner.push_back(x);
        return true;
    }
    if ((n->pa = array_param(b, x->text)) >= 0) {
        *mode = ARG_ARRAY_PARAM;
        return true;
    }
    if (b.proc->is_external || slot_of_name(b, x->text) >= 0) return false;
    VarEntry *e = tfind(&globals, x->text);
    if (!e || !e->is_array || e->path || e->alias || !e->array) return false;
    n->arr = e->array;
    return true;
}

// In a SUB's body, whether x is one of its record parameters or a field of
// one. These are the only records a compiled body changes or hands to
// another SUB: a FUNCTION reads its record parameters where the arguments
// are, so no record it may be reading can change while it runs.
bool own_record(const Builder &b, const Node *x) {
    while (x->kind == N_FIELD) x = x->a;
    return x->kind == N_NAME && record_param(b, x->text);
}

// The SUB call statement s (N_CALLSTMT, the SUB named in the statement)
// into its node, when the SUB's body compiles and every argument does;
// nullptr otherwise. Its arguments are taken as orv_call_user takes them.
FNode *compile_sub_call(Builder &b, Node *s) {
    if (s->flag & 1) return nullptr;   // CALL with a computed name
    Proc *p = orv_find_proc(s->text);
    if (!p || p->is_function) return nullptr;
    FastProc *fp = proc_get(p);
    int n = 0;
    for (Node *i = s->a; i; i = i->next) n++;
    if (!fp || !defaults_fill(p, n)) return nullptr;
    const FNode **args = (const FNode **)tree_alloc(sizeof(FNode *) * ((size_t)p->nparams + 1));
    unsigned char *modes = (unsigned char *)tree_alloc((size_t)p->nparams + 1);
    TypeDef **types = nullptr;
    bool texts = false;
    n = 0;
    const Node *q = p->params;
    for (Node *i = s->a; i; i = i->next, q = q->next, n++) {
        if (q->flag & 1) {
            if (!compile_array_arg(b, i, &args[n], &modes[n])) return nullptr;
            continue;
        }
        if (orv_is_str_name(q->text)) {
            // A text: a piece, read where it is. A compiled body changes no
            // text, so a reference to a variable reads what a copy would.
            if (!is_piece_shape(i) || !(args[n] = compile_piece(b, i, 0))) return nullptr;
            modes[n] = ARG_TEXT;
            texts = true;
            continue;
        }
        bool by_ref = arg_by_reference(i);
        if (q->b) {
            // A record, by reference: a variable, element or field, or in a
            // SUB's body its own record parameter or a field of it.
            if (!by_ref || (b.proc && (b.proc->is_function || !own_record(b, i)))) return nullptr;
            if (!types) types = (TypeDef **)tree_alloc(sizeof(TypeDef *) * (size_t)p->nparams);
            const FNode *at = compile_base(b, i, 0);
            if (!(types[n] = find_type(q->b->text)) || !at || !at->loc) return nullptr;
            args[n] = at;
            modes[n] = ARG_RECORD;
            continue;
        }
        if (by_ref ? !compile_ref_arg(b, i, &args[n], &modes[n]) : !(args[n] = compile_node(b, i, 0))) return nullptr;
        if (!by_ref) modes[n] = ARG_VALUE;
    }
    if (!default_args(b, q, 0, args, modes, &n, &texts)) return nullptr;
    FNode *f = new_fnode();
    f->args = args;
    f->arg_modes = modes;
    f->rec_types = types;
    f->nidx = n;
    f->proc = fp;
    f->fn = sub_call_nums_fn;
    for (int k = 0; k < n; k++)
        if (modes[k] == ARG_ARRAY || modes[k] == ARG_ARRAY_PARAM || modes[k] == ARG_RECORD) f->fn = sub_call_fn;
    if (texts) f->fn = sub_call_texts_fn;
    b.calls = true;
    b.callees.push_back(fp);
    b.writes = b.may_write = true;   // a SUB is called for its changes
    return f;
}

// A loop's body, then its exits pointed at what follows.
bool compile_loop_body(Builder &b, StepsState &st, int kind, Node *body, std::vector<FastStep> &out, int nest,
                       std::vector<size_t> *exits) {
    st.loops.push_back(StepsState::Loop{kind, {}});
    bool ok = compile_steps(b, st, body, out, nest + 1);
    *exits = st.loops.back().exits;
    st.loops.pop_back();
    return ok;
}

// A numeric literal, or minus one: its value.
bool literal_value(const Node *x, double *v) {
    if (x->kind == N_NUM) return *v = x->num, true;
    if (x->kind == N_NEG && x->a->kind == N_NUM) return *v = -x->a->num, true;
    return false;
}

// The comparison "frame slot k op x" as a compiled node: x a literal, a
// frame slot, a main-program variable or a compiled node.
const FNode *slot_compare(Builder &b, int op, int k, Node *x) {
    FNode *f = new_fnode();
    int mb = M_K;
    f->pa = k;
    if (!literal_value(x, &f->kb) && !compile_operand(b, x, 0, &mb, &f->kb, &f->nb, &f->vb, &f->pb)) return nullptr;
    f->fn = bin_for(op, M_P, mb, b.may_write);
    return f;
}

// SELECT CASE over a number, as exec_select runs it: the selector once, into
// a frame slot of its own; then each clause's items in order (a range's
// bounds both found before either is compared, as case_matches finds them)
// until one matches, and that clause's statements. When none does, it gives
// up: the tree walk raises the error.
bool compile_select(Builder &b, StepsState &st, Node *s, std::vector<FastStep> &out, int nest) {
    const FNode *sel = compile_node(b, s->a, 0);
    if (!sel || st.next_slot + 3 > FAST_FRAME_MAX) return false;
    int k = st.next_slot, lo = k + 1, hi = k + 2;   // the selector, and a range's bounds
    st.next_slot += 3;
    out.push_back(step_of(STEP_SET, sel, k));
    std::vector<size_t> ends;
    bool has_else = false;
    for (Node *cl = s->b; cl && !has_else; cl = cl->next) {
        std::vector<size_t> hits;
        size_t miss = 0;
        if (cl->flag == 1) {
            has_else = true;   // later clauses are never tried
        } else {
            for (Node *item = cl->a; item; item = item->next) {
                double v, w;
                const FNode *test = nullptr;
                size_t first = SIZE_MAX;   // a range's test of its lower bound
                if (item->kind == N_CASE_VALUE || item->kind == N_CASE_IS) {
                    test = slot_compare(b, item->kind == N_CASE_IS ? item->op : OP_EQ, k, item->a);
                    if (!test) return false;
                } else if (item->kind == N_CASE_RANGE && literal_value(item->a, &v) && literal_value(item->b, &w)) {
                    const FNode *below = slot_compare(b, OP_GE, k, item->a);
                    if (!below || !(test = slot_compare(b, OP_LE, k, item->b))) return false;
                    first = out.size();
                    out.push_back(step_of(STEP_UNLESS, below));
                } else if (item->kind == N_CASE_RANGE) {
                    const FNode *a = compile_node(b, item->a, 0);
                    const FNode *c = a ? compile_node(b, item->b, 0) : nullptr;
                    if (!c) return false;
                    out.push_back(step_of(STEP_SET, a, lo));
                    out.push_back(step_of(STEP_SET, c, hi));
                    FNode *below = new_fnode(), *above = new_fnode();
                    below->pa = above->pa = k;
                    below->pb = lo;
                    above->pb = hi;
                    below->fn = bin_for(OP_GE, M_P, M_P);
                    above->fn = bin_for(OP_LE, M_P, M_P);
                    test = above;
                    first = out.size();
                    out.push_back(step_of(STEP_UNLESS, below));
                } else {
                    return false;
                }
                hits.push_back(out.size());
                out.push_back(step_of(STEP_WHEN, test));
                if (first != SIZE_MAX) out[first].target = (int)out.size();   // below it: the next item
            }
            miss = out.size();
            out.push_back(step_of(STEP_JUMP));   // to the next clause
            for (size_t h : hits) out[h].target = (int)out.size();
        }
        if (!compile_steps(b, st, cl->b, out, nest + 1)) return false;
        if (!has_else) {
            ends.push_back(out.size());
            out.push_back(step_of(STEP_JUMP));
            out[miss].target = (int)out.size();
        }
    }
    if (!has_else) out.push_back(step_of(STEP_FAIL));
    for (size_t e : ends) out[e].target = (int)out.size();
    return true;
}

// The steps of a chain of statements, appended to out; false when one of
// them does not compile.
bool compile_steps(Builder &b, StepsState &st, Node *s, std::vector<FastStep> &out, int nest) {
    if (nest > STEPS_DEPTH_MAX) return false;
    for (; s; s = s->next) {
        if (s->kind == N_RETURN && b.text_result) {   // a text, or without one the result so far: none
            const FNode *e = s->a ? compile_text_result(b, s->a) : nullptr;
            if (s->a && !e) return false;
            if (e) out.push_back(step_of(STEP_RESULT, e));
            out.push_back(step_of(STEP_RETURN));
        } else if (s->kind == N_RETURN) {
            if (s->a && !b.proc->is_function) return false;   // the tree walk's error
            if (s->a && !lift_calls(b, st, s->a, out)) return false;
            const FNode *e = s->a ? compile_node(b, s->a, 0) : nullptr;
            if (s->a && !e) return false;
            if (e && e->fn == param_fn && !out.empty() && (out.back().kind == STEP_CALL_FN || out.back().kind == STEP_CALL_BODY) &&
                out.back().slot == e->pa)
                out.back().hidden = 1;   // RETURN f(...): the call's value is this call's
            out.push_back(step_of(STEP_RETURN, e));
        } else if (s->kind == N_LET && !s->a->next &&
                   ((s->a->kind == N_CALL && name_class(s->a) == RK_VAR) ||
                    (is_num_field(s->a) && !b.proc->is_function && own_record(b, s->a)))) {
            // To an element of a numeric array (the main program's or a
            // SUB's parameter), or to a field of a SUB's record parameter.
            const FNode *e = compile_node(b, s->b, 0);
            const FNode *at = e ? compile_node(b, s->a, 0) : nullptr;
            if (!at || !at->loc) return false;
            bool field = s->a->kind == N_FIELD;
            FastStep g = step_of(field ? STEP_FIELD : STEP_ELEM, e);
            g.e2 = at;
            if (!field) g.hidden = array_param(b, s->a->text);   // the array: a parameter's, or at's own
            out.push_back(g);
            b.writes = b.may_write = true;
        } else if (s->kind == N_LET && !s->a->next) {
            // To a parameter or LOCAL, or to the FUNCTION's own name (its
            // result, as exec.cpp's assign takes it).
            Node *t = s->a;
            int k = -1;
            bool own = b.proc->is_function && t->kind == N_NAME && name_class(t) != RK_VAR && strcmp(t->text, b.proc->name) == 0;
            if (t->kind == N_NAME && whole_param(b, t->text)) return false;   // the record itself: the tree walk's
            if (own && b.text_result) return false;   // a text result is made by RETURN only
            Value *global = nullptr;
            if (!own && (k = param_pos(b, t)) < 0 && !(global = global_num(b, t))) return false;
            if (!global && !lift_calls(b, st, s->b, out)) return false;
            const FNode *e = compile_node(b, s->b, 0);
            if (!e) return false;
            if (global) {   // a numeric variable of the main program that exists already
                FastStep g = step_of(STEP_GLOBAL, e);
                g.dst = global;
                if (e->fn == param_fn) g.kind = STEP_PUT, g.hidden = e->pa;
                out.push_back(g);
                b.writes = b.may_write = true;
                continue;
            }
            FastStep g = step_of(own ? STEP_RESULT : sub_param(b, k) ? STEP_SETREF : STEP_SET, e, k);
            if (g.kind == STEP_SET && e->fn == param_fn) g.kind = STEP_COPY, g.hidden = e->pa;
            if (g.kind == STEP_SET && e->fn == Bin<OP_ADD>::fn<M_P, M_K>) g.kind = STEP_ADD_K, g.hidden = e->pa;
            if (g.kind == STEP_SET && e->fn == Bin<OP_SUB>::fn<M_P, M_K>) g.kind = STEP_SUB_K, g.hidden = e->pa;
            if (g.kind == STEP_SET && e->fn == Bin<OP_ADD>::fn<M_P, M_N>)
                g.kind = e->nb->fn == param_elem_fn<M_P> ? STEP_ADD_PEL : STEP_ADD_N, g.hidden = e->pa;
            if (g.kind == STEP_SET && e->fn == var_fn) g.kind = STEP_LOAD, g.dst = e->va;
            out.push_back(g);
        } else if (s->kind == N_IF) {
            // IF a AND b ... tests a, then b, as AND looks at b only when a holds.
            std::vector<Node *> parts;
            and_parts(s->a, parts);
            std::vector<size_t> tests;
            for (Node *part : parts) {
                const FNode *c = compile_node(b, part, 0);
                if (!c) return false;
                tests.push_back(out.size());
                out.push_back(step_of(STEP_UNLESS, c));
            }
            if (!compile_steps(b, st, s->b, out, nest + 1)) return false;
            size_t jump = out.size();
            if (s->c) out.push_back(step_of(STEP_JUMP));
            for (size_t test : tests) out[test].target = (int)out.size();
            if (s->c) {
                if (!compile_steps(b, st, s->c, out, nest + 1)) return false;
                out[jump].target = (int)out.size();
            }
        } else if (s->kind == N_FOR) {
            // Over a parameter or LOCAL, or over a numeric variable of the
            // main program that exists already (noted, as STEP_GLOBAL's).
            int k = orv_is_str_name(s->text) || whole_param(b, s->text) ? -1 : slot_of_name(b, s->text);
            Value *global = k < 0 ? global_for(b, s->text) : nullptr;
            if ((k < 0 && !global) || sub_param(b, k) || st.next_slot + 2 > FAST_FRAME_MAX) return false;
            FastStep f = step_of(global ? STEP_FOR_G : STEP_FOR, compile_node(b, s->a, 0), k);
            f.dst = global;
            f.e2 = compile_node(b, s->b, 0);
            f.e3 = s->c ? compile_node(b, s->c, 0) : nullptr;
            if (!f.e || !f.e2 || (s->c && !f.e3)) return false;
            f.hidden = st.next_slot;
            st.next_slot += 2;
            size_t head = out.size();
            out.push_back(f);
            std::vector<size_t> exits;
            if (!compile_loop_body(b, st, 2, s->d, out, nest, &exits)) return false;
            FastStep next = step_of(global ? STEP_NEXT_G : STEP_NEXT, nullptr, k);
            next.hidden = f.hidden;
            next.dst = global;
            if (global) b.writes = b.may_write = true;
            next.target = (int)head + 1;
            out.push_back(next);
            out[head].target = (int)out.size();
            for (size_t x : exits) out[x].target = (int)out.size();
        } else if (s->kind == N_DO) {
            // DO [WHILE|UNTIL a] ... LOOP [WHILE|UNTIL c], as exec_do runs it.
            const FNode *a = s->flag ? compile_node(b, s->a, 0) : nullptr;
            const FNode *c = s->op ? compile_node(b, s->c, 0) : nullptr;
            if ((s->flag && !a) || (s->op && !c)) return false;
            size_t head = out.size(), test = 0;
            if (s->flag) {
                test = out.size();
                out.push_back(step_of(s->flag == 1 ? STEP_UNLESS : STEP_WHEN, a));
            }
            std::vector<size_t> exits;
            if (!compile_loop_body(b, st, 1, s->b, out, nest, &exits)) return false;
            FastStep back = s->op ? step_of(s->op == 1 ? STEP_WHEN : STEP_UNLESS, c) : step_of(STEP_JUMP);
            back.target = (int)head;
            if (s->flag && !s->op) {
                // DO WHILE a ... LOOP tests a again at the bottom and goes back
                // past the test at the top: the same tests, one step fewer a pass.
                back = step_of(s->flag == 1 ? STEP_WHEN : STEP_UNLESS, a);
                back.target = (int)head + 1;
            }
            out.push_back(back);
            if (s->flag) out[test].target = (int)out.size();
            for (size_t x : exits) out[x].target = (int)out.size();
        } else if (s->kind == N_SELECT) {
            if (!compile_select(b, st, s, out, nest)) return false;
        } else if (s->kind == N_SWAP && s->a->kind == N_CALL && s->b->kind == N_CALL && name_class(s->a) == RK_VAR &&
                   name_class(s->b) == RK_VAR) {
            // SWAP of two elements of numeric arrays (the main program's or a parameter's).
            const FNode *x = compile_node(b, s->a, 0);
            const FNode *y = x ? compile_node(b, s->b, 0) : nullptr;
            if (!y || !x->loc || !y->loc) return false;
            FastStep g = step_of(STEP_SWAP, x, array_param(b, s->b->text));
            g.e2 = y;
            g.hidden = array_param(b, s->a->text);
            out.push_back(g);
            b.writes = b.may_write = true;
        } else if (s->kind == N_EXIT && (s->flag == DONE_EXIT_DO || s->flag == DONE_EXIT_FOR)) {
            // To the end of the innermost loop of that kind.
            size_t i = st.loops.size();
            while (i > 0 && st.loops[i - 1].kind != s->flag) i--;
            if (i == 0) return false;   // outside such a loop: the tree walk's error
            st.loops[i - 1].exits.push_back(out.size());
            out.push_back(step_of(STEP_JUMP));
        } else if (s->kind == N_EXIT && s->flag == (b.proc->is_function ? DONE_EXIT_FUNCTION : DONE_EXIT_SUB)) {
            out.push_back(step_of(STEP_RETURN));
        } else if (s->kind == N_CALLSTMT) {
            const FNode *c = compile_sub_call(b, s);
            if (!c) return false;
            if ((c->fn == sub_call_fn || c->fn == sub_call_nums_fn) && recursive_call(b, c->proc))
                out.push_back(step_of(STEP_CALL_BODY, c, CALL_NO_VALUE));
            else
                out.push_back(step_of(STEP_CALL, c));
        } else if (s->kind == N_LOCAL && nest == 0) {
            // Its names are frame slots from the start (compile_locals).
        } else {
            return false;
        }
    }
    return true;
}

// Whether the tree x (its chain, and everything below) holds the text name.
bool mentions(const Node *x, const char *name) {
    for (; x; x = x->next) {
        if (x->text && strcmp(x->text, name) == 0) return true;
        if (mentions(x->a, name) || mentions(x->b, name) || mentions(x->c, name) || mentions(x->d, name)) return true;
    }
    return false;
}
bool stmt_mentions(const Node *s, const char *name) {
    return (s->text && strcmp(s->text, name) == 0) || mentions(s->a, name) || mentions(s->b, name) ||
           mentions(s->c, name) || mentions(s->d, name);
}

// The LOCAL statements at the top of a body's chain: numbers only, each a
// frame slot after the parameters (a parameter's name stays the parameter,
// as LOCAL leaves it), zero at every call. A LOCAL after other statements
// qualifies when none of them names any of its names: its names mean the
// same thing from the start then. Any other LOCAL is not compiled (false).
bool compile_locals(Builder &b, Node *body) {
    for (Node *s = body; s; s = s->next) {
        if (s->kind != N_LOCAL) continue;
        for (Node *item = s->a; item; item = item->next) {
            if ((item->flag & 1) || item->b || item->c || orv_is_str_name(item->text)) return false;
            bool known = false;
            for (const Node *q = b.proc->params; q; q = q->next) known = known || strcmp(q->text, item->text) == 0;
            for (const char *l : b.locals) known = known || strcmp(l, item->text) == 0;
            if (known) continue;
            if (b.proc->nparams + (int)b.locals.size() >= FAST_FRAME_MAX) return false;   // before any long look
            for (Node *x = body; x != s; x = x->next)
                if (x->kind != N_LOCAL && stmt_mentions(x, item->text)) return false;
            b.locals.push_back(item->text);
        }
    }
    return true;
}

// Whether the tree x (its chain, and everything below) holds a node that
// pred accepts.
bool tree_has(const Node *x, bool (*pred)(const Node *, const Proc *), const Proc *p) {
    for (; x; x = x->next)
        if (pred(x, p) || tree_has(x->a, pred, p) || tree_has(x->b, pred, p) || tree_has(x->c, pred, p) ||
            tree_has(x->d, pred, p))
            return true;
    return false;
}
bool is_loop(const Node *x, const Proc *) { return x->kind == N_FOR || x->kind == N_DO; }
bool is_call_of(const Node *x, const Proc *p) {
    return x->kind == N_CALLSTMT && !(x->flag & 1) && orv_find_proc(x->text) == p;
}

// The steps of p's body into fp, with b (a new Builder), or false when it
// does not qualify (perhaps only for now: Builder.missing). A SUB with a
// loop is compiled only when it calls itself: the tree walk runs a loop's
// statements tight at least as fast as the steps do, and a SUB's own call
// costs most where it recurses.
bool compile_proc(Proc *p, FastProc *fp, Builder &b) {
    b.text_result = p->is_function && orv_is_str_name(p->name);
    if (!p->is_function && tree_has(p->body, is_loop, p) && !tree_has(p->body, is_call_of, p)) return false;
    int n = 0;
    for (Node *q = p->params; q; q = q->next, n++)
        if ((q->c && !literal_default(q)) ||
            (orv_is_str_name(q->text) && ((q->flag & 1) || q->b)) || (q->b && !find_type(q->b->text)))
            return false;
    if (n > FAST_PARAMS_MAX) return false;
    p->nparams = n;   // as calls.cpp counts them
    b.proc = p;
    std::vector<FastStep> steps;
    if (p->is_def) {
        const FNode *e = b.text_result ? compile_text_result(b, p->body) : compile_node(b, p->body, 0);
        if (!e) return false;
        if (b.text_result) {
            steps.push_back(step_of(STEP_RESULT, e));
            steps.push_back(step_of(STEP_RETURN));
        } else {
            steps.push_back(step_of(STEP_RETURN, e));
        }
    } else {
        if (!compile_locals(b, p->body) || n + (int)b.locals.size() > FAST_FRAME_MAX) return false;
        b.keeps_to_frame = p->is_function && keeps_to_frame(b, p->body);
        StepsState st{n + (int)b.locals.size(), {}};
        if (!compile_steps(b, st, p->body, steps, 0)) return false;
        steps.push_back(step_of(STEP_RETURN));   // the end of the body: the result so far
    }
    if (!b.binds.empty()) return false;
    FastStep *out = (FastStep *)tree_alloc(sizeof(FastStep) * steps.size());
    for (size_t i = 0; i < steps.size(); i++) {
        out[i] = steps[i];
        out[i].to = out + steps[i].target;
        out[i].back = steps[i].target <= (int)i;
        if (out[i].kind == STEP_UNLESS || out[i].kind == STEP_WHEN) {
            int mask = cmp_mask_of<M_P, M_P>(out[i].e, &out[i].cmp_slot);
            if (!mask) out[i].cmp_node = (mask = cmp_mask_of<M_N, M_P>(out[i].e, &out[i].cmp_slot)) != 0;
            if (mask) out[i].kind = out[i].kind == STEP_UNLESS ? STEP_UNLESS_CMP : STEP_WHEN_CMP;
            out[i].cmp_mask = (unsigned char)mask;
        }
        // A SUB's recursive call just before a RETURN: the callee's end is this body's end too.
        if (out[i].kind == STEP_CALL_BODY && out[i].slot == CALL_NO_VALUE && !p->is_function && i + 1 < steps.size() &&
            steps[i + 1].kind == STEP_RETURN)
            out[i].hidden = 1;
    }
    fp->locals_from = n;
    fp->locals_to = n + (int)b.locals.size();
    fp->writes = b.writes;
    fp->ncallees = (int)b.callees.size();
    fp->callees = (FastProc **)tree_alloc(sizeof(FastProc *) * (b.callees.size() + 1));
    for (size_t i = 0; i < b.callees.size(); i++) fp->callees[i] = b.callees[i];
    fp->steps = out;
    return true;
}

// Procedures whose bodies are being compiled now, and those compiled while
// they were, in order: a body that fails takes those after it back to "not
// tried", since they may call it.
std::vector<Proc *> compiling;

bool proc_writes(const FastProc *fp) { return fp->writes; }
bool proc_compiling(const FastProc *fp) {
    for (Proc *p : compiling)
        if (p->fast == fp) return true;
    return false;
}

// Once a group of bodies is compiled: a body that calls one that changes
// main-program variables changes them too (a body compiled in the group
// may call one whose compiling had not finished then).
void writes_settle() {
    for (bool changed = true; changed;) {
        changed = false;
        for (Proc *p : compiling) {
            FastProc *fp = (FastProc *)p->fast;
            for (int i = 0; i < fp->ncallees && !fp->writes; i++)
                if (fp->callees[i]->writes) fp->writes = changed = true;
        }
    }
}

// The compiled body of p (compiled at its first use), or nullptr. While p's
// own body is being compiled (recursion) it is given without steps yet.
FastProc *proc_get(Proc *p) {
#ifdef ORV_FUZZ
    // Fuzz harnesses count steps per statement; a compiled body has none.
    (void)p;
    return nullptr;
#else
    if (p->fast == FAST_NONE) return nullptr;
    if (p->fast == FAST_LATER) {
        LaterProc *l = nullptr;
        for (LaterProc &x : later_procs)
            if (x.proc == p) l = &x;
        if (!l) {
            p->fast = FAST_NONE;
            return nullptr;
        }
        if (!tfind(&globals, l->name)) {   // still waiting
            if (--l->tries > 0) later_name = l->name;
            else p->fast = FAST_NONE;
            return nullptr;
        }
        *l = later_procs.back();
        later_procs.pop_back();
        p->fast = nullptr;
    }
    if (p->fast) return (FastProc *)p->fast;
    if (compiling.size() >= PROC_NEST_MAX) return nullptr;   // tried again from a shallower call
    size_t mark = compiling.size();
    FastProc *fp = (FastProc *)tree_alloc(sizeof(FastProc));
    p->fast = fp;
    compiling.push_back(p);
    const char *outer_later = later_name;
    later_name = nullptr;
    Builder b;
    if (!compile_proc(p, fp, b)) {
        for (size_t i = mark + 1; i < compiling.size(); i++) compiling[i]->fast = nullptr;
        compiling.resize(mark);
        const char *wait = b.missing ? b.missing : later_name;
        if (wait) {
            p->fast = FAST_LATER;
            later_procs.push_back(LaterProc{p, wait, LATER_TRIES_MAX});
        } else {
            p->fast = FAST_NONE;
        }
        later_name = outer_later ? outer_later : wait;
        return nullptr;
    }
    later_name = outer_later;
    if (mark == 0) {
        writes_settle();
        compiling.clear();
    }
    return fp;
#endif
}

} // namespace

int fast_var_k_kind(const FNode *f) {
    struct Form { int op; FastFn fn; };
    static const Form forms[] = {
        {OP_ADD, Bin<OP_ADD>::fn<M_V, M_K>}, {OP_SUB, Bin<OP_SUB>::fn<M_V, M_K>},
        {OP_MUL, Bin<OP_MUL>::fn<M_V, M_K>}, {OP_DIV, Bin<OP_DIV>::fn<M_V, M_K>},
        {OP_IDIV, Bin<OP_IDIV>::fn<M_V, M_K>}, {OP_MOD, Bin<OP_MOD>::fn<M_V, M_K>},
        // x * (1 / k) for a power of two k is x / k, bit for bit (by_pow2)
        {OP_DIV, ByPow2<OP_DIV>::fn<M_V>}, {OP_IDIV, ByPow2<OP_IDIV>::fn<M_V>}, {OP_MOD, ByPow2<OP_MOD>::fn<M_V>},
#ifdef FAST_ROUNDING
        {OP_IDIV, BinSse41<OP_IDIV>::fn<M_V, M_K>}, {OP_MOD, BinSse41<OP_MOD>::fn<M_V, M_K>},
        {OP_IDIV, ByPow2Sse41<OP_IDIV>::fn<M_V>}, {OP_MOD, ByPow2Sse41<OP_MOD>::fn<M_V>},
#endif
    };
    for (const Form &form : forms)
        if (f->fn == form.fn) return (form.op == OP_IDIV || form.op == OP_MOD) && f->kb == 0 ? 0 : form.op;
    return 0;
}


int fast_var_elem_kind(const FNode *f, bool *plus) {
    *plus = f->fn == Bin<OP_ADD>::fn<M_V, M_ELK> || f->fn == Bin<OP_SUB>::fn<M_V, M_ELK>;
    if (f->fn == Bin<OP_ADD>::fn<M_V, M_EL> || f->fn == Bin<OP_ADD>::fn<M_V, M_ELK>) return OP_ADD;
    if (f->fn == Bin<OP_SUB>::fn<M_V, M_EL> || f->fn == Bin<OP_SUB>::fn<M_V, M_ELK>) return OP_SUB;
    return 0;
}

int fast_var_node_kind(const FNode *f) {
    if (f->fn == Bin<OP_ADD>::fn<M_V, M_N>) return OP_ADD;
    if (f->fn == Bin<OP_SUB>::fn<M_V, M_N>) return OP_SUB;
    return 0;
}

bool fast_is_var(const FNode *f) { return f->fn == var_fn; }
int fast_var_var_kind(const FNode *f) {
    if (f->fn == Bin<OP_ADD>::fn<M_V, M_V>) return OP_ADD;
    if (f->fn == Bin<OP_SUB>::fn<M_V, M_V>) return OP_SUB;
    if (f->fn == Bin<OP_MUL>::fn<M_V, M_V>) return OP_MUL;
    return 0;
}

int fast_cmp_mask(const FNode *f, bool *second_var) { return cmp_mask_of<M_V, M_V>(f, second_var); }
int fast_cmp_mask_node(const FNode *f, bool *second_var) { return cmp_mask_of<M_N, M_V>(f, second_var); }

bool fast_and_operands(const FNode *f, const FNode **a, const FNode **b) {
    if (f->fn != And::fn<M_N, M_N>) return false;
    *a = f->na;
    *b = f->nb;
    return true;
}

template <int MI> int elem_store_kind(const FastRoot *r) {
    if (r->store == store_elem1<MI, M_K>) return FAST_STORE_K;
    if (r->store == store_elem1<MI, M_V>) return FAST_STORE_V;
    if (r->store == store_elem1<MI, M_EL>) return FAST_STORE_EL;
    if (r->store == store_elem1<MI, M_ELK>) return FAST_STORE_ELK;
    if (r->store == store_elem1<MI, M_N>) return FAST_STORE_N;
    return FAST_STORE_OTHER;
}

int fast_elem_store_kind(const FastRoot *r, bool *target_plus) {
    *target_plus = r->target && r->target->loc == elem1_loc<M_VK>;
    return *target_plus ? elem_store_kind<M_VK>(r) : elem_store_kind<M_V>(r);
}

int fast_elem_read_kind(const FNode *f) { return f->fn == elem1_fn<M_V> ? 1 : f->fn == elem1_fn<M_VK> ? 2 : 0; }

int fast_fill_kind(const FastRoot *r, const Value *index_var) {
    if (!r->target || r->target->va != index_var) return 0;
    if (r->store == store_elem1<M_V, M_K>) return 1;
    if (r->store == store_elem1<M_V, M_V>) return 2;
    return 0;
}

bool fast_bind_arrays(FastRoot *r, const Scope *s) {
    for (int i = r->nvalues; i < r->nbinds; i++) {
        const Bind &b = r->binds[i];
        ArrayBlock *a = s->slots[b.param].array;
        if (!a) return false;
        *b.arr = a;
    }
    return true;
}

bool fast_global_holds(const Node *name) {
    const NameCache *c = (const NameCache *)name->ref;
    return c->kind == NC_GLOBAL && global_cache_quick(c, sc);
}

void fast_gave_up(Node *n) {
    FastRoot *r = (FastRoot *)n->fast;
    if (r->top->fn == text_call_fn) return;   // looked at as a number, which it never is
    if (++r->gave_up >= r->gave_up_max) {
        n->fast = FAST_NONE;
        fast_epoch++;
    }
}

bool fast_same_records(const Value *x, const Value *y) {
    return x->kind == V_REC && y->kind == V_REC && ((const RecordBlock *)x->ref)->type == ((const RecordBlock *)y->ref)->type;
}

bool fast_swap_has_var(const FastRoot *r, const Value *v) {
    return (r->top->loc == var_loc && r->top->va == v) || (r->target->loc == var_loc && r->target->va == v);
}

// The first runs of a compiled statement: compiled once, then bound when the
// caches allow it, then run (fast_stmt).
static bool stmt_first(Node *s, void (*compile)(Node *)) {
    if (!s->fast) compile(s);
    if (!fast_ready(s)) return false;
    FastRoot *r = (FastRoot *)s->fast;
    return r->ctx == var_ctx || fast_bind_params(r) || bind(r);
}

void fast_two_prepare(FastTwo *t, Proc *p) {
    *t = FastTwo{p, p->is_function && !orv_is_str_name(p->name), {false, false}};
    int n = 0;
    for (const Node *q = p->params; q; q = q->next, n++) {
        if (n == 2 || q->b) t->fits = false;   // the tree walk's count check, or a record parameter
        else t->text[n] = orv_is_str_name(q->text);
    }
    if (n != 2) t->fits = false;
}

bool fast_call_two(const FastTwo *t, const Value *a, const Value *b, double *out) {
    Proc *p = t->proc;
    if (!t->fits || p->fast == FAST_NONE || p->fast == FAST_LATER) return false;
    FastProc *fp = proc_get(p);
    if (!fp || !fp->steps || fp->writes) return false;
    const Value *vals[2] = {a, b};
    double frame[FAST_FRAME_MAX];
    Value *records[FAST_PARAMS_MAX] = {};
    for (int n = 0; n < 2; n++) {
        bool text = t->text[n];
        if (text != (vals[n]->kind == V_STR) || (!text && vals[n]->kind != V_NUM)) return false;
        frame[n] = text ? 0 : vals[n]->num;
        if (text) records[n] = const_cast<Value *>(vals[n]);   // read where it is: no body changes a text
    }
    FNode call{};
    call.proc = fp;
    call.nidx = 2;
    fast_bad = false;
    double r = call_body<BODY_RECORDS>(&call, frame, records, nullptr, 0, nullptr);
    if (fast_bad) return false;
    *out = r;
    return true;
}

bool fast_text_call(Node *n, Value *out) {
    if (!fast_ready(n)) return false;
    FastRoot *r = (FastRoot *)n->fast;
    if (r->top->fn != text_call_fn || (r->ctx != var_ctx && !fast_bind_params(r) && !bind(r))) return false;
    const FNode *call = r->top->na;
    fast_text_out = Value{};
    fast_text_out.kind = V_STR;
    fast_bad = false;
    call->fn(call);
    if (fast_bad) {
        free(fast_text_out.str);
        if (++r->gave_up >= r->gave_up_max) {
            n->fast = FAST_NONE;
            fast_epoch++;
        }
        return false;
    }
    *out = fast_text_out;
    return true;
}

bool fast_swap_run(Node *s) {
    return stmt_first(s, compile_swap) && fast_stmt_bound<fast_swap_bound>(s, (FastRoot *)s->fast);
}
bool fast_call_run(Node *s) {
    return stmt_first(s, compile_call) && fast_stmt_bound<fast_call_bound>(s, (FastRoot *)s->fast);
}
bool fast_read_run(Node *s) {
    return stmt_first(s, compile_read) && fast_stmt_bound<fast_let_bound>(s, (FastRoot *)s->fast);
}
bool fast_append_run(Node *s) {
    return stmt_first(s, compile_append) && fast_stmt_bound<fast_let_bound>(s, (FastRoot *)s->fast);
}
bool fast_let_run(Node *s) { return stmt_first(s, compile_let) && fast_stmt_bound<fast_let_bound>(s, (FastRoot *)s->fast); }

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
    int c = orv_strcmp(a, b);
    *x = cmp_result(n->op, c, 0);
    return true;
}

// A text selector's root: its top is the piece, which only fast_piece reads
// (as a number it gives up).
double fast_piece_fn(const FNode *) { return give_up(); }
static void compile_piece_root(Node *n) {
    n->fast = FAST_NONE;
    later_name = nullptr;
    if (!is_piece_shape(n)) return;
    Builder b;
    FNode *top = compile_piece(b, n, 0);
    if (!top || b.calls || b.writes) {
        if (later_name) n->fast = nullptr;
        return;
    }
    top->fn = fast_piece_fn;
    n->fast = finish_root((FastRoot *)tree_alloc(sizeof(FastRoot)), b, top, n);
}

bool fast_piece_bound(const FastRoot *r, TextPiece *out, char *buf) {
    fast_bad = false;
    const FNode *top = r->top;
    if (top->pa == PIECE_TEXT) {   // a whole text: not measured (a comparison seldom needs it)
        const Value *v = piece_leaf_text(top);
        if (!v) return false;
        out->p = vtext(v);
        out->len = TV_UNMEASURED;
        return true;
    }
    return piece_text(top, out, buf) && !fast_bad;
}

bool fast_piece(Node *n, TextPiece *out, char *buf) {
    if (!stmt_first(n, compile_piece_root)) return false;
    if (fast_piece_bound((const FastRoot *)n->fast, out, buf)) return true;
    fast_gave_up(n);
    return false;
}

// A SELECT's selector that is a variable alone (n->kind N_NAME) is compiled
// all the same: its number then picks an item from the CASE table, and a
// tight loop can hold the SELECT.
void fast_compile_selector(Node *n) {
    n->fast = FAST_NONE;
    later_name = nullptr;
    compile_root(n);
}

bool fast_num_run(Node *n, double *x) {
    if (!n->fast) compile(n);
    if (!fast_ready(n)) return false;
    FastRoot *r = (FastRoot *)n->fast;
    if (r->ctx != var_ctx && !fast_bind_params(r) && !bind(r)) return false;
    return fast_num_bound(n, r, x);   // not fast_num: a root bound for this run only is not bound in the context
}
