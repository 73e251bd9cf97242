// interp/parser.h - entry points of the front end that the driver calls, and
// the parse-time state that the checks and the runtime read.
// All raise OrvError (perr) on a lexical or syntax error.
#pragma once
#include "node.h"
#include <string>
#include <unordered_set>

void lex_source(const char *text);   // lexes a whole source text into the token array
void prescan();                      // declares procedures, types and modules ahead of parsing
void collapse_names();               // folds MODULE . name into single name tokens
void parse_program();                // main program up to a bare END, then procedures

// Drops the tokens, the tree, the tables and the parse-time state, so that a
// test or a fuzz harness can lex and parse another buffer in the same process.
void front_reset();

// ---- parse-time settings and state ----------------------------------------------
extern int option_base;      // 0 or 1: lower bound of dimensions parsed from here on
extern int option_degrees;   // the last OPTION ANGLE parsed: 1 degrees, 0 radians (read at run time)
extern int in_proc;          // inside a SUB or FUNCTION body
extern int parse_fatal;      // set by an error that ends check mode at once (MODULE in the main program)

// Check mode: when set, every statement of a block (and every procedure after
// END) is parsed through this guard, which runs step() and recovers from its
// error. nullptr: the step runs directly and an error propagates.
extern Node *(*parse_guard)(Node *(*step)());

// ---- modules and built-in names (prescan.cpp) ------------------------------------
extern int use_mod[8];                              // USE flag per built-in module 1-7
extern const char *warn_fn[8];                      // first built-in used without its USE, per module
extern int warn_line[8];                            // its line (0: none)
extern const char *warn_file[8];                    // its file (nullptr: the main program)
extern std::unordered_set<std::string> user_names;  // names the main program takes for itself
extern std::unordered_set<std::string> proc_names;  // procedure names declared anywhere (prescan), qualified
extern std::unordered_set<std::string> prog_procs;  // procedure names of the main program (prescan)
int builtin_taken(const char *name);   // the name may not be a variable, constant or parameter
// Qualified names (the result lives as long as the tree): in a module
// MODULE.name unless a local of the procedure or a built-in; in the main
// program MODULE.name for a PUBLIC name of a module used with ALL.
const char *mname(const char *name);
const char *tname(const char *name);   // qualified type name: only for a type the module defines
void note_gui_use(const char *word);   // records the needs-USE warning for a GUI statement word

// ---- parsers (parse_expr.cpp, parse_stmt.cpp) ------------------------------------
Node *parse_expr();
Node *parse_add();
Node *parse_primary();
Node *parse_lvalue();
Node *parse_arr_lit(const char *array_name);
Node *const_fold(Node *expr, const char *const_name);
int relop_here();
int is_reserved(const char *word);
const ConstDef *find_const(const char *qualified);
// Forgets the name index of find_const; call it wherever consts is emptied.
void const_index_clear();

Node *parse_statement();
Node *stmt_line();
// Statements up to one of the closing words (each "WORD" or "WORD WORD"; a
// lone "END" matches only when nothing follows it on the line); the closing
// word is not consumed. nullptr ends the list.
Node *parse_block(const char *const *closers);
Node *parse_inline();
void expect_end(const char *word, int start_line);
void parse_proc(int external);
