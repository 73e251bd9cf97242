// interp/builtins.h - calling built-ins: the dispatcher and the argument helpers for modules.
#pragma once
#include "node.h"
#include "value.h"

// Checks and evaluates the arguments, sets the error area, dispatches by index.
// The result is owned by the caller. Raises.
void call_builtin(Value *out, int idx, Node *args);

double orv_argn(Value *args, int i, const char *name);
const char *orv_args_(Value *args, int i, const char *name);
double nres(double x);
int orv_argcount(Node *args, int idx, const char *name);
