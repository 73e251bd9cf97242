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

// Appends the text of the view (not empty) to the text of v.
static void append_bytes(Value *v, TextView *tv) {
    char *old = v->str;
    TextGrown &g = text_grown;
    // The block this unit grew last, still v's: its length is known.
    bool grown = old && old == g.blk && v == g.owner;
    size_t n1 = grown ? g.len : old ? orv_strlen(old) : 0, n2 = tv->length();
#ifdef ORV_ASAN
    if (grown && strlen(old) != n1) text_changed_in_place();
#endif
    if (!old && tv->own.kind == V_STR && tv->own.str == tv->p && tv->p[n2] == 0) {
        v->str = tv->own.str;   // a text of its own: taken over as it is
        tv->own.str = nullptr;
        return;
    }
    if (n2 > ORV_BLOCK_MAX - n1 - 1) orv_out_of_memory();   // the same limit as the join
    size_t need = n1 + n2 + 1;
    char *s = old;
    const char *p = tv->p;
    // The block grown last with room: no reallocation (the text cannot
    // move, nor p with it).
    if (!(grown && need <= g.cap)) {
        size_t cap = block_for(need);
        s = (char *)orv_xrealloc(old, cap);
        uintptr_t at = (uintptr_t)p, base = (uintptr_t)old;
        if (old && at >= base && at <= base + n1) p = s + (at - base);   // a piece of the text itself
        g.owner = v;
        g.blk = s;
        g.cap = cap;
    }
    if (n2 <= 8) {   // a character or two: copied here, cheaper than a call into the C runtime
        for (size_t i = 0; i < n2; i++) s[n1 + i] = p[i];
    } else {
        memmove(s + n1, p, n2);   // p may lie in the same block (s$ + s$), before s + n1
    }
    s[n1 + n2] = 0;
    g.len = n1 + n2;
    v->str = s;
}

// Names are short: a loop, not a library call.
static bool same_name(const char *a, const char *b) {
    for (; *a == *b; a++, b++)
        if (!*a) return true;
    return false;
}

bool text_append_in(Node *s) {
    Node *t = s->a, *e = s->b;
    // 1. Only "name = name + text" or "name = name & text", one plain name
    // (text_append_let has seen the operator, and a text in the target).
    Node *l = e->a;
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
    if (v->kind != V_STR || !text_calm(e->b)) return false;   // numbers, "x = x + 1", first
    // 3. The target: the same entry.
    VarEntry *te = var_node_cached(t);
    if (!te) te = var_node_write(t);
    if (te != le || var_value(te) != v) return false;
    // 4. The text, read in place where it can be, and the operator's errors.
    TextView r;
    if (!text_view(e->b, &r, true)) {
        int k = r.own.kind;
        if (k == V_REC || k == V_ARR)
            orv_fail("A whole structure cannot be used in an expression - use its fields, e.g. a.x");
        if (e->op == OP_ADD) orv_fail("Cannot add a number to a string (convert with STR$ or VAL)");
        orv_fail("Operator & joins only strings (convert numbers with STR$)");
    }
    // 5. Appended; an empty text changes nothing (an empty s$ stays none).
    if (r.length()) append_bytes(v, &r);
    return true;
}
