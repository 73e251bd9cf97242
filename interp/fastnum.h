// interp/fastnum.h - numeric expressions compiled once into a small tree of
// specialised functions, for the evaluator's hot paths.
// An expression qualifies when nothing in it can have an effect: literals,
// numeric variables, elements of numeric arrays and the operators on them.
// Such an expression may be evaluated twice without anyone noticing, so the
// compiled form never raises: anything unusual (a record where a number was
// expected, an index out of range, a division by zero, an overflow, a name
// not yet looked up in this context) makes it give up, and the tree walk then
// evaluates the node as always, with its errors in their order.
#pragma once
#include "node.h"

struct Value;

// Node.fast: nullptr until the node is first evaluated, then one of these or
// the node's compiled form.
#define FAST_NONE ((void *)1)    // not compiled: the tree walk evaluates it
#define FAST_INNER ((void *)2)   // part of a compiled ancestor: the tree walk when that one gives up

// The compiled form of n (compiled at the first call): true with the number in
// *x, or false when the tree walk must evaluate n. Never raises; no effects.
bool fast_num_run(Node *n, double *x);
inline bool fast_num(Node *n, double *x) {
    uintptr_t f = (uintptr_t)n->fast;
    return (f == 0 || f > (uintptr_t)FAST_INNER) && fast_num_run(n, x);
}

// The element that an array element node (N_CALL of a numeric array, the
// target of an assignment) names, through its compiled indices; nullptr
// when the general path must find it. Never raises; no effects.
Value *fast_elem_run(Node *n);
inline Value *fast_elem(Node *n) {
    uintptr_t f = (uintptr_t)n->fast;
    return (f == 0 || f > (uintptr_t)FAST_INNER) ? fast_elem_run(n) : nullptr;
}
