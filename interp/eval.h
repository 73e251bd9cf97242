// interp/eval.h - the expression evaluator and the array/record access it uses.
// Every function may raise (OrvError); results are owned by the caller.
#pragma once
#include "node.h"
#include "value.h"

void eval(Value *out, Node *n);                 // calls stack_check on entry
void orv_eval_val(Value *out, Node *n);         // the same, for modules
double orv_eval_num(Node *n);                   // requires a number
int cond_true(Node *n);                         // 0 or 1; a string is an error
int orv_num_arg(Node *n, const char *fname, const char *what);
int compare_values(const Value *a, const Value *b);

// Arrays and records (the locations returned stay valid until the container changes).
Value *lvalue_ptr(Node *target);                // location to write
Value *elem_ptr(const char *name, Node *indices);
Value *field_ptr(Node *field_node);
ArrayBlock *orv_array_arg(Node *arg);
ArrayBlock *out_array(Node *arg, const char *bname);
void fill_array(ArrayBlock *a, char **texts, int n);

// Variable lookup in the current scope (Part of the value rules: local, outer,
// EXTERNAL check, creation).
VarEntry *var_for_read(const char *name);
VarEntry *var_for_write(const char *name);

// Array built-ins on unevaluated arguments: UBOUND, LBOUND, SIZE (75-77) and
// APPEND, INSERT, REMOVE, FIND (114-117).
void arr_query_builtin(Value *res, int idx, Node *args, const char *name);
void list_builtin(Value *res, int idx, Node *args, const char *name);
