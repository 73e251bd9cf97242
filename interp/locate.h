// interp/locate.h - locations of variables, elements and fields kept as a
// path (a stable root and the steps from it), for the runtime core only
// (arrays.cpp, exec.cpp, calls.cpp).
// A Value* into an array or record is only good until the program changes the
// container; a path is found again from its root whenever it is used, so a
// reference parameter survives APPEND, REDIM, INSERT, REMOVE and record
// assignment, and raises the normal index error when its position is gone.
// Roots are stable for as long as the path is used: a variable entry's own
// value, or an array block owned or borrowed by a variable entry (REDIM and
// the list operations change such a block in place).
#pragma once
#include "node.h"
#include "value.h"

enum { LS_ELEM = 0, LS_FIELD = 1 };
struct LocStep {
    int kind;            // LS_ELEM or LS_FIELD
    int n;               // LS_ELEM: number of indices
    int32_t idx[4];      // LS_ELEM: the indices; LS_FIELD: idx[0] = field position in type
    TypeDef *type;       // LS_FIELD: the TYPE the position was found in
    const char *name;    // LS_ELEM: array name; LS_FIELD: field name
    const char *base;    // LS_FIELD: name of the record, for "is not a structure"
};

// Records nest at most REC_MAX_DEPTH deep, each level a field and an element step.
enum { LOC_MAX = 2 * REC_MAX_DEPTH + 8 };

// A path on the C++ stack while a location is being found.
struct LocBuf {
    Value *root_val = nullptr;       // a variable's value, or
    ArrayBlock *root_arr = nullptr;  // an array whose first step is an element
    int n = 0;
    LocStep st[LOC_MAX];
};

// The same, kept on the heap by a variable entry (VarEntry.path).
struct RefPath {
    Value *root_val;
    ArrayBlock *root_arr;
    int n;
    LocStep *st;         // n steps, in the same allocation
};

// Finds the location that a target node names (N_NAME, N_CALL element,
// N_FIELD) and records its path in lb. reading: a plain name is looked up as
// for reading (EXTERNAL check) instead of for writing. An array field without
// an index is returned as its kind-3 value. Raises.
Value *loc_node(Node *n, LocBuf *lb, bool reading);
// Follows a path from its root with every check (index range, record kind). Raises.
Value *loc_resolve(const LocBuf *lb);
Value *ref_path_value(const RefPath *p);
// The most common path, one element of a root array at one index (SWAP's
// and most reference arguments'): its element, or nullptr when the full
// follow must say what is wrong. Never raises.
inline Value *follow_quick(ArrayBlock *arr, const LocStep *st, int n) {
    if (n != 1 || !arr || st->kind != LS_ELEM || st->n != 1 || arr->ndims != 1) return nullptr;
    long long rel = (long long)st->idx[0] - arr->lower[0];
    return rel >= 0 && rel < arr->size[0] ? &arr->items[rel] : nullptr;
}
inline Value *ref_path_quick(const RefPath *p) { return follow_quick(p->root_arr, p->st, p->n); }
// Heap copy of lb (nullptr when lb has no steps: the root itself is stable).
RefPath *ref_from_loc(const LocBuf *lb);
RefPath *ref_dup(const RefPath *p);
void ref_free(RefPath *p);
// Starts lb from a variable entry: its path, its alias or its own value
// (array entries: their array as root_arr). Returns the location so far
// (nullptr for an array root). Raises when a path no longer resolves.
Value *loc_from_entry(LocBuf *lb, VarEntry *e);
// Display name of a target node (variable, array or field name).
const char *node_name(Node *n);
// Name class of an N_NAME or N_CALL node, decided once and cached in the
// node: RK_BUILTIN, RK_PROC (ref = the Proc) or RK_VAR.
int name_class_decide(Node *n);
inline int name_class(Node *n) { return n->ref_kind ? n->ref_kind : name_class_decide(n); }

// A SUB argument that is a variable, an element or a field is passed by
// reference (calls.cpp, and the compiled calls of fastnum.cpp).
inline bool arg_by_reference(Node *arg) {
    switch (arg->kind) {
    case N_NAME: case N_CALL: return name_class(arg) == RK_VAR;
    case N_FIELD: return true;
    default: return false;
    }
}
// Frees the reference paths of a table's entries (before vt_free).
void vt_free_paths(VarTable *t);
