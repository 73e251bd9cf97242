// interp/vars.cpp - name lookup in the current scope for reading and writing.
// The local table first, then the outer one (the main program's table for an
// internal procedure); a name found in neither is created, in the outer table
// when there is one. An EXTERNAL procedure (no outer table) reading a name of
// the main program gets an error that tells how to share it.
// Name nodes keep the entry they found in a small cache (its rules are below),
// so a loop does not hash its names again.
#include "errors.h"
#include "eval.h"
#include "locate.h"
#include <cstring>

uint64_t var_epoch = 1;
uint64_t var_ctx = 1;
uint64_t var_ctx_issued = 1;
uint64_t scope_serial_next = 1;   // main_scope keeps serial 0

VarEntry *var_add(VarTable *t, const char *name) { return var_add_at(t, name, vt_hash(name)); }

VarEntry *var_add_at(VarTable *t, const char *name, unsigned h) {
    var_epoch++;
    var_ctx_new();
    // Any table but the main program's is the current activation's own (the
    // callers pass sc->locals, sc->outer or &globals): it now holds a name
    // beside the parameters, which may hide a name of the main program that
    // this activation's caches found (a new serial drops them). Its entries
    // come from the call's frame.
    if (t != &globals) {
        sc->unsettled = 1;
        sc->serial = scope_new_serial();
        sc->added_chains |= (uint64_t)1 << h;
        return frame_entry_add(t, name, h);
    }
    return tadd(t, name);
}

VarEntry *var_find(const char *name) {
    VarEntry *e = tfind(sc->locals, name);
    if (!e && sc->outer) e = tfind(sc->outer, name);
    return e;
}

void var_external_check(const char *name) {
    if (sc->outer || sc->locals == &globals) return;
    if (!tfind(&globals, name)) return;
    const char *proc = sc->proc ? sc->proc->name : "?";
    orv_fail("%s belongs to the main program - EXTERNAL %s does not see it. Pass it as a parameter, "
             "add SHARED %s in %s, or remove EXTERNAL",
             name, proc, name, proc);
}

VarEntry *var_for_read(const char *name) {
    VarEntry *e = var_find(name);
    if (e) return e;
    var_external_check(name);
    return var_add(sc->outer ? sc->outer : sc->locals, name);
}

VarEntry *var_for_write(const char *name) {
    VarEntry *e = var_find(name);
    if (e) return e;
    return var_add(sc->outer ? sc->outer : sc->locals, name);
}

// ---- caches in name nodes ----

// Node.slot marks a node whose ref holds this cache (the tree is never freed,
// so neither is the cache). No entry ever leaves a live table (an activation's
// table goes as a whole when it ends), and tables grow only by names the
// lookup did not find, so the one thing that changes what a name means is a
// new entry in the current activation's own table hiding a main-program name
// (LOCAL, a default parameter). A call adds to no table of its caller's but
// the main program's. A cache is one of three kinds, each with the condition
// under which the lookup would find the same entry again:
// - NC_PARAM: slot number k of proc: a parameter, or after them a leading
//   local (calls.cpp binds those in the same order at every call). Nothing
//   can hide a slot (LOCAL, SHARED, DIM and creation all look the name up
//   first, and slot names differ), so any activation of proc that has bound
//   k + 1 slots finds its own entry k.
// - NC_GLOBAL: an entry of the main program's table, found from the main
//   program or from an activation of an internal proc that has bound its
//   parameters and whose own table does not hold the name (so none of the
//   parameters is the name). Valid in the main program, or in any activation
//   of that proc past its binding whose own table does not hold the name
//   either: the same parameters, and no other name added to the name's chain
//   (Scope.added_chains), else that chain is looked through.
// - NC_LOCAL: an entry of the activation's own table besides the parameters
//   (LOCAL, SHARED, an EXTERNAL procedure's own name). In an activation of the
//   same proc, an entry of its own table made with the same name text is the
//   one the lookup finds (the own table comes first and holds a name once);
//   without one the name is looked up.
// - NC_SERIAL: anything else, for the one activation it was found in, while
//   that activation's table does not grow (it takes a new serial then).
// A cache also remembers the context (var_ctx) it was last confirmed in, so
// that within one context a hit costs one comparison.
static inline VarEntry *cached(Node *n) { return var_node_cached(n); }

static inline Value *entry_location(VarEntry *e) {
    if (e->is_array || e->path) return nullptr;
    return e->alias ? e->alias : &e->value;
}


static void remember(Node *n, VarEntry *e) {
    NameCache *c;
    if (n->slot == SLOT_VAR_CACHE) {
        c = (NameCache *)n->ref;
    } else {
        c = (NameCache *)orv_xmalloc(sizeof(NameCache));
        n->ref = c;
        n->slot = SLOT_VAR_CACHE;
    }
    Scope *s = sc;
    c->e = e;
    c->name = n->text;
    c->serial = s->serial;
    c->proc = s->proc;
    c->kind = NC_SERIAL;
    c->k = 0;
    c->entry_name = nullptr;
    c->ctx = var_ctx;
    c->val = entry_location(e);
    // Compared as addresses: e may be any table's entry.
    if ((uintptr_t)e >= (uintptr_t)s->slots && (uintptr_t)e < (uintptr_t)(s->slots + s->nslots)) {
        c->kind = NC_PARAM;
        c->k = (int)(e - s->slots);
        return;
    }
    if (s->locals == &globals) {   // the main program's own table
        c->kind = NC_GLOBAL;
        c->k = (int)vt_hash(n->text);
        return;
    }
    VarEntry *own = tfind(s->locals, n->text);
    if (own == e) {
        c->kind = NC_LOCAL;
        c->k = (int)vt_hash(n->text);
        c->entry_name = e->name;
        return;
    }
    // An internal activation past its binding whose own table does not have it.
    if (s->outer == &globals && !s->binding && !own) {
        c->kind = NC_GLOBAL;
        c->k = (int)vt_hash(n->text);
    }
}

bool global_cache_holds(const NameCache *c, const Scope *s) {
    if (!global_cache_quick(c, s)) {
        if (c->proc != s->proc || s->binding || tfind_at(s->locals, (unsigned)c->k, c->name)) return false;
    }
    return true;
}

// NC_LOCAL: the entry of the current activation's table whose name is the
// text c->entry_name (the same text, not only the same name), or nullptr.
static VarEntry *local_again(const Scope *s, const NameCache *c) {
    for (VarEntry *e = s->locals->chains[c->k]; e; e = e->next)
        if (e->name == c->entry_name) return e;
    return nullptr;
}

VarEntry *var_node_confirm(NameCache *c) {
    const Scope *s = sc;
    VarEntry *e;
    switch (c->kind) {
    case NC_PARAM: e = s->proc == c->proc && c->k < s->nslots ? &s->slots[c->k] : nullptr; break;
    case NC_GLOBAL: e = global_cache_holds(c, s) ? c->e : nullptr; break;
    case NC_LOCAL: e = s->proc == c->proc ? local_again(s, c) : nullptr; break;
    default: e = c->serial == s->serial ? c->e : nullptr; break;
    }
    if (e) {
        c->e = e;
        c->val = entry_location(e);
        c->ctx = var_ctx;
    }
    return e;
}

bool eval_leaf_confirm(Node *n, double *x) {
    if (n->ref_kind != RK_VAR) return false;
    VarEntry *e = var_node_cached(n);
    if (!e || e->is_array || e->path) return false;
    const Value *v = e->alias ? e->alias : &e->value;
    if (v->kind != V_NUM) return false;
    *x = v->num;
    return true;
}

VarEntry *var_node_read(Node *n) {
    if (VarEntry *e = cached(n)) return e;
    VarEntry *e = var_for_read(n->text);
    remember(n, e);
    return e;
}

VarEntry *var_node_write(Node *n) {
    if (VarEntry *e = cached(n)) return e;
    VarEntry *e = var_for_write(n->text);
    remember(n, e);
    return e;
}

VarEntry *var_node_find(Node *n) {
    if (VarEntry *e = cached(n)) return e;
    VarEntry *e = var_find(n->text);
    if (e) remember(n, e);
    return e;
}

void vt_free_paths(VarTable *t) {
    for (int i = 0; i < VT_CHAINS; i++)
        for (VarEntry *e = t->chains[i]; e; e = e->next)
            if (e->path) {
                ref_free(e->path);
                e->path = nullptr;
            }
}
