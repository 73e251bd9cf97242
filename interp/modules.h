// interp/modules.h - module files: the table of loaded modules, their
// aliases, the library search and the loader that prescan calls for
// USE "file.bas". Everything here is settled before the main program is
// parsed and lives until the process ends.
// Not for: the built-in modules (GUI, GAME, ...), which are only USE flags
// and name rules (prescan.cpp).
#pragma once
#include "lexer.h"
#include "node.h"
#include <string>
#include <vector>

// One loaded module file, in load order in `modules` (a module is appended
// only when its own loading is complete, so it follows the modules it uses).
struct Module {
    const char *name;                     // the name after MODULE (upper case)
    const char *path;                     // resolved path it was loaded from: the module's identity
    std::vector<const char *> publics;    // names listed by PUBLIC, as written (unqualified)
    int all;                              // the main program used it with ALL
    Node *body;                           // top-level statements (a block)
    std::vector<const char *> proc_names; // its own SUB, FUNCTION and DEF names (unqualified)
    Token *toks;                          // its own token array (kept)
    int ntoks;
    Module *next;                         // next in load order
    Module *made;                         // every record made, also by a failed load (for the reset)
};

extern Module *modules;                   // load order
extern Module *pmod;                      // the module being parsed, nullptr for the main program
// Parameters and LOCAL names of the procedure being parsed: they stay
// unqualified (in a module, and in the main program against ALL names). The parser empties it at each procedure's start and end; the
// check-mode guard cuts it back to its size before a failed statement.
extern std::vector<const char *> plocals;

// The module that name (upper case) stands for: its own name or a short name
// given with AS; nullptr when none.
Module *find_alias(const char *name);
// Makes name an alias of m. Raises (syntax_error_at line) for a built-in
// module name or a name already used for another module.
void add_alias(const char *name, Module *m, int line);
// The module used with ALL that makes name PUBLIC, or nullptr.
Module *all_owner(const char *name);
int module_public(const Module *m, const char *name);      // 1 when name is PUBLIC in m
int module_has_proc(const Module *m, const char *name);    // 1 when m defines a procedure name

// Library search: returns the file's text (heap, the caller frees) and its
// resolved path in *path, or nullptr when no candidate can be read.
// A relative name is looked up beside the program first, then relative to the
// current folder, then beside the interpreter and in its "lib/" folder; an
// absolute name only as it is.
char *read_file_any(const char *name, std::string *path);

// USE "name" [AS short] [ALL] at line: finds and loads the module file (once
// per resolved path), adds the aliases and applies ALL. Raises the module
// loader's front-end errors (not found, loop, library header, END MODULE).
void use_module_file(const char *name, const char *short_name, int all, int line);

// Forgets all modules (tests and harnesses that parse many programs).
void modules_reset();
