// interp/text_append.cpp - "s$ = s$ + text" appends to the variable's own
// block instead of copying s$, joining and replacing it. A loop that builds
// a text piece by piece then costs time in proportion to what it adds, not
// to the text's square.
// Not for: any other assignment (exec.cpp) or the operator itself (eval.cpp).
//
// Why the result cannot differ from the general way (read s$, evaluate the
// text, join, look the target up, store):
// - Only a calm text (text_calm: no program code runs, nothing is assigned)
//   is appended in place, so s$ still holds, after the text is evaluated,
//   what the general way read before; an error while it is evaluated leaves
//   s$ untouched because nothing is written before it is complete.
// - The left operand is looked up first, with eval's errors. The target is
//   then looked up for writing, before the text rather than after it: it
//   finds the entry the read found or created and can raise nothing, and a
//   calm text changes no table in a way that would make it find another
//   (the statement falls back when it is not the same entry all the same).
// - The kind errors of + and & are raised as bin_values raises them.
// - The text may be s$ itself or a piece of it: it is read from the block
//   after the block has grown, at the same offset.
// - The size and length of a block are known only for the one this unit grew
//   last, and only until anything could have freed or moved it (text_grown
//   in builtins.h lists what clears it); otherwise the block is measured and
//   reallocated. Checked builds measure it anyway and stop if they differ.
#include "builtins.h"
#include "errors.h"
#include "eval.h"
#include "locate.h"
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The block size for a text of need bytes (with its terminator) that grows
// by appending: steps of about 1.5, so that a text built by n appends is
// reallocated about log n times, and a grown block is at most a third empty.
static size_t block_for(size_t need) {
    size_t c = 32;
    while (c < need) c += c / 2;
    return c > ORV_BLOCK_MAX ? need : c;   // need itself is checked by orv_xrealloc
}

TextGrown text_grown = {nullptr, nullptr, 0, 0};

// The length of v's text: known for the block this unit grew last.
static size_t text_length(const Value *v) {
    const char *old = v->str;
    const TextGrown &g = text_grown;
    bool grown = old && old == g.blk && v == g.owner;
    size_t n = grown ? g.len : old ? orv_strlen(old) : 0;
#ifdef ORV_ASAN
    if (grown && strlen(old) != n) text_changed_in_place();
#endif
    return n;
}

// The block for v's text of need bytes (with its terminator): old itself
// when it is the block grown last and has room (the text cannot move, nor
// the views with it), else old reallocated to block_for's size, which
// text_grown then names; nullptr, old unchanged, when there is no memory.
// need is within the join's size limit.
static char *room_for(Value *v, char *old, size_t need) {
    TextGrown &g = text_grown;
    if (old && old == g.blk && v == g.owner && need <= g.cap) return old;
    size_t cap = block_for(need);
#ifdef ORV_FUZZ
    if (orv_fuzz_alloc_max && cap > orv_fuzz_alloc_max) return nullptr;
#endif
    if (old) text_block_gone(old);   // it may move
    char *s = (char *)realloc(old, cap);
    if (!s) return nullptr;
    g.owner = v;
    g.blk = s;
    g.cap = cap;
    return s;
}

// Copies the len bytes at p to s + at and gives the end. A piece of the
// text itself (p in old, the n1 bytes before the block grew into s) is
// read at the same offset in s; it lies before s + n1, so nothing written
// yet overlaps what is still to be read.
static inline size_t put_piece(char *s, const char *old, size_t n1, size_t at, const char *p, size_t len) {
    uintptr_t a = (uintptr_t)p, base = (uintptr_t)old;
    if (old && a >= base && a <= base + n1) p = s + (a - base);
    if (len <= 8) {   // a character or two: copied here, cheaper than a call into the C runtime
        for (size_t k = 0; k < len; k++) s[at + k] = p[k];
    } else {
        memmove(s + at, p, len);   // p may lie in the same block (s$ + s$)
    }
    return at + len;
}

// The grown text of at bytes in s becomes v's, its length known.
static inline void grown_end(Value *v, char *s, size_t at) {
    s[at] = 0;
    text_grown.len = at;
    if (s == text_measured.blk) text_measured.len = at;   // grown in place
    v->str = s;
}

// Appends the texts of the n views, of add bytes in all (not 0), to the
// text of v, which has n1 bytes. A view may be v's own text or a piece of
// it: it is read at the same offset once the block has grown, and nothing
// is written before the end of the text, so it still holds what it held.
[[gnu::always_inline]] static inline void append_bytes(Value *v, size_t n1, TextView *tv, int n, size_t add) {
    char *old = v->str;
    if (!old && n == 1 && tv->own.kind == V_STR && tv->own.str == tv->p && tv->p[add] == 0) {
        v->str = tv->own.str;   // a text of its own: taken over as it is
        tv->own.str = nullptr;
        return;
    }
    char *s = room_for(v, old, n1 + add + 1);
    if (!s) orv_out_of_memory();
    size_t at = n1;
    for (int i = 0; i < n; i++) at = put_piece(s, old, n1, at, tv[i].p, tv[i].len);
    grown_end(v, s, at);
}

bool text_append_quick(Value *v, const TextPiece *pieces, int n) {
    size_t n1 = text_length(v), add = 0;
    for (int i = 0; i < n; i++) {
        if (pieces[i].len > ORV_BLOCK_MAX - n1 - 1 - add) return false;   // the join's size limit
        add += pieces[i].len;
    }
    if (!add) return true;   // an empty s$ stays none
    char *old = v->str;
    char *s = room_for(v, old, n1 + add + 1);
    if (!s) return false;   // the old block stays as it was
    size_t at = n1;
    for (int i = 0; i < n; i++) at = put_piece(s, old, n1, at, pieces[i].p, pieces[i].len);
    grown_end(v, s, at);
    return true;
}

// Names are short: a loop, not a library call.
static bool same_name(const char *a, const char *b) {
    for (; *a == *b; a++, b++)
        if (!*a) return true;
    return false;
}

// The right operand of the join j as a view in tv, measured, with the
// operator's errors; *add, the bytes taken so far, grows by its length
// within the join's size limit for a text of n1 bytes.
[[gnu::always_inline]] static inline void take_piece(Node *j, TextView *tv, size_t n1, size_t *add) {
    if (!text_view(j->b, tv, true)) {
        int k = tv->own.kind;
        if (k == V_REC || k == V_ARR)
            orv_fail("A whole structure cannot be used in an expression - use its fields, e.g. a.x");
        if (j->op == OP_ADD) orv_fail("Cannot add a number to a string (convert with STR$ or VAL)");
        orv_fail("Operator & joins only strings (convert numbers with STR$)");
    }
    size_t len = tv->length();
    if (len > ORV_BLOCK_MAX - n1 - 1 - *add) orv_out_of_memory();   // the same limit as the join
    *add += len;
}

// The joins of one statement appended at once, at most.
enum { APPEND_PIECES_MAX = 8 };

bool text_append_in(Node *s) {
    Node *t = s->a, *e = s->b;
    // 1. Only "name = name + text", "name = name & text" or a chain of them
    // ("name = name + a & b"), one plain name (text_append_let has seen the
    // operator, and a text in the target). joins[0] is the outermost join.
    Node *joins[APPEND_PIECES_MAX];
    int n = 0;
    Node *l = e;
    for (; l->kind == N_BIN && (l->op == OP_ADD || l->op == OP_CAT); l = l->a) {
        if (n == APPEND_PIECES_MAX) return false;
        joins[n++] = l;
    }
    if (t->kind != N_NAME || t->ref_kind != RK_VAR || l->kind != N_NAME) return false;
    if (l->text != t->text && !same_name(l->text, t->text)) return false;
    stack_guard();
    // 2. The left operand, as eval reads it (looking it up again, as the
    // general way then does, finds the same entry and raises nothing new).
    if (name_class(l) != RK_VAR) return false;
    VarEntry *le = var_node_cached(l);
    if (!le) le = var_node_read(l);
    if (le->is_array) orv_fail("%s is an array - give an index", l->text);
    Value *v = var_value(le);
    if (v->kind != V_STR) return false;   // numbers, "x = x + 1", first
    for (int i = 0; i < n; i++)
        if (!text_calm(joins[i]->b)) return false;
    // 3. The target: the same entry.
    VarEntry *te = var_node_cached(t);
    if (!te) te = var_node_write(t);
    if (te != le || var_value(te) != v) return false;
    // 4. The texts in the order of the joins, innermost first, each read in
    // place where it can be and measured before anything is written, with
    // each operator's errors and the join's size limit where the general
    // way meets them. 5. Appended; empty texts change nothing (an empty s$
    // stays none). One join, the common case, keeps a single view.
    size_t n1 = text_length(v), add = 0;
    if (n == 1) {
        TextView r;
        take_piece(e, &r, n1, &add);
        if (add) append_bytes(v, n1, &r, 1, add);
    } else {
        TextView r[APPEND_PIECES_MAX];
        for (int i = 0; i < n; i++) take_piece(joins[n - 1 - i], &r[i], n1, &add);
        if (add) append_bytes(v, n1, r, n, add);
    }
    return true;
}
