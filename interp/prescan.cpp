// interp/prescan.cpp - what is settled before a token array is parsed: the
// USE of built-in modules and of module files (loaded through modules.cpp),
// the procedure names, the names the program takes for itself (soft and
// module built-ins it assigns or declares), the folding of qualified names,
// and the name rules: builtin_id with the soft and module rules, mname and
// tname.
// Divisions: names, prescan, collapse_names, reset.
#include "btab.h"
#include "errors.h"
#include "exec.h"
#include "lexer.h"
#include "modules.h"
#include "parser.h"
#include <cstring>

int use_mod[8];
const char *warn_fn[8];
int warn_line[8];
const char *warn_file[8];
std::unordered_set<std::string> user_names;
std::unordered_set<std::string> proc_names;
std::unordered_set<std::string> prog_procs;

// ---- names --------------------------------------------------------------------------

static int module_number(const char *name) {
    for (int m = 1; m < MOD_COUNT; m++)
        if (strcmp(mod_name[m], name) == 0) return m;
    return 0;
}

static int current_line() {
    if (ntoks == 0) return 1;
    return toks[tp < ntoks ? tp : ntoks - 1].line;
}

// A soft built-in yields to the program's own name and to a procedure of the
// module being parsed.
static bool soft_taken(int idx, const char *name) {
    if (!soft_builtin(idx)) return false;
    return user_names.count(name) || (pmod && module_has_proc(pmod, name));
}

// builtin_id; note says whether a module built-in used without its USE is
// remembered for the warning.
static int resolve_builtin(const char *name, bool note) {
    // 1. MODULE.NAME matches only a built-in of that module.
    if (const char *dot = strchr(name, '.')) {
        std::string prefix(name, dot);
        int m = module_number(prefix.c_str());
        if (!m) return -1;
        int idx = builtin_index(dot + 1);
        int owner = idx >= 0 ? builtin_mod(idx) : -1;
        return owner == m ? idx : -1;
    }
    // 2. Not in the table.
    int idx = builtin_index(name);
    if (idx < 0) return -1;
    // 3. A soft built-in yields to the program's or the module's own definition.
    if (soft_taken(idx, name)) return -1;
    // 4. Core, or a module in use.
    int m = builtin_mod(idx);
    if (m == MOD_CORE || use_mod[m]) return idx;
    // 5. A module not in use: the program's own name wins; else the built-in, with a warning.
    if (user_names.count(name)) return -1;
    if (note && !warn_line[m]) {
        warn_fn[m] = btab[idx].name;
        warn_line[m] = current_line();
        warn_file[m] = parse_file;
    }
    return idx;
}

int builtin_id(const char *name) { return resolve_builtin(name, true); }

int builtin_taken(const char *name) {
    if (strchr(name, '.')) return 0;
    int idx = builtin_index(name);
    if (idx < 0) return 0;
    if (soft_taken(idx, name)) return 0;
    int m = builtin_mod(idx);
    return m == MOD_CORE || use_mod[m];
}

// In a module every name but a local of the procedure being parsed and a
// built-in is the module's own (MODULE.name); in the main program a name
// that a module used with ALL makes PUBLIC is that module's.
// A parameter or LOCAL of the procedure being parsed stays as written in the
// main program too: a PUBLIC name of an ALL module must not take its place.
const char *mname(const char *name) {
    // Outside a module only a name that an ALL module owns can change, so the
    // locals are searched only then: a procedure of many LOCALs searched them
    // for every name it used, in quadratic time.
    Module *owner = pmod ? nullptr : all_owner(name);
    if (!pmod && !owner) return name;
    for (const char *local : plocals)
        if (strcmp(local, name) == 0) return name;
    if (pmod) {
        if (resolve_builtin(name, false) >= 0) return name;
        return join_name(pmod->name, name);
    }
    return join_name(owner->name, name);
}

const char *tname(const char *name) {
    if (strchr(name, '.')) return name;
    if (pmod) {
        const char *q = join_name(pmod->name, name);
        return find_type(q) ? q : name;
    }
    if (Module *m = all_owner(name)) return join_name(m->name, name);
    return name;
}

void note_gui_use(const char *word) {
    if (use_mod[MOD_GUI] || warn_line[MOD_GUI]) return;
    warn_fn[MOD_GUI] = word;
    warn_line[MOD_GUI] = current_line();
    warn_file[MOD_GUI] = parse_file;
}

// ---- prescan ------------------------------------------------------------------------

static bool word_at(int i) { return i >= 0 && i < ntoks && toks[i].kind == T_WORD; }
static bool stmt_start(int i) { return i == 0 || toks[i - 1].kind == T_EOL; }
static bool assign_op_at(int i) {
    return is_op_at(i, "=") || is_op_at(i, "+=") || is_op_at(i, "-=") || is_op_at(i, "*=") || is_op_at(i, "/=") ||
           is_op_at(i, "&=");
}

// A soft built-in or a module built-in that the program assigns or declares becomes its own name.
static void take_name(const char *name) {
    int idx = builtin_index(name);
    if (idx >= 0 && (soft_builtin(idx) || builtin_mod(idx) != MOD_CORE)) user_names.insert(name);
}

static void declared_names(int i) {
    // i is the first token after DIM, LOCAL or REDIM.
    int depth = 0;
    bool expect_name = true, after_as = false;
    for (; i < ntoks && !at_line_end_at(i); i++) {
        if (is_op_at(i, "(")) depth++;
        else if (is_op_at(i, ")")) depth--;
        else if (depth == 0 && is_op_at(i, ",")) expect_name = true, after_as = false;
        else if (depth == 0 && is_kw_at(i, "AS")) after_as = true;
        else if (depth == 0 && expect_name && !after_as && word_at(i) && !is_kw_at(i, "PRESERVE") &&
                 !is_kw_at(i, "SHARED")) {
            take_name(toks[i].text);
            expect_name = false;
        }
    }
}

// USE "file" [AS short] [ALL], or USE word {, word}; i is at USE.
static void use_statement(int i) {
    int line = toks[i].line;
    i++;
    if (i < ntoks && toks[i].kind == T_STR) {
        const char *file = toks[i].text;
        const char *short_name = nullptr;
        i++;
        if (is_kw_at(i, "AS")) {
            if (!word_at(i + 1)) {
                tp = i + 1;
                syntax_error("Expected a short name after AS");
            }
            short_name = toks[i + 1].text;
            i += 2;
        }
        use_module_file(file, short_name, is_kw_at(i, "ALL"), line);
        return;
    }
    for (;;) {
        if (!word_at(i)) return;   // the parser reports a non-word
        int m = module_number(toks[i].text);
        if (!m) {
            tp = i;
            syntax_error("Unknown module %s (available: GUI, GAME, GPIO or \"file.bas\")", toks[i].text);
        }
        use_mod[m] = 1;
        if (m == MOD_GAME) use_mod[MOD_GUI] = 1;
        i++;
        if (!is_op_at(i, ",")) return;
        i++;
    }
}

// Runs on the main program's token array and, from the module loader, on
// each module's (pmod set). Loading a module swaps the token array while it
// runs, so the passes below index toks afresh after each USE.
void prescan() {
    int saved = tp;
    for (int i = 0; i < ntoks; i++) {
        bool start = stmt_start(i);
        // 1. Procedure names.
        if (start) {
            int j = is_kw_at(i, "EXTERNAL") ? i + 1 : i;
            if ((is_kw_at(j, "SUB") || is_kw_at(j, "FUNCTION") || is_kw_at(j, "DEF")) && word_at(j + 1)) {
                const char *name = toks[j + 1].text;
                if (pmod) {
                    pmod->proc_names.push_back(name);
                    proc_names.insert(join_name(pmod->name, name));
                } else {
                    user_names.insert(name);
                    proc_names.insert(name);
                    prog_procs.insert(name);
                }
            }
        }
        if (pmod) continue;
        // 2. Names taken from the built-ins: assignments and declarations (main program only).
        bool after_colon = is_op_at(i - 1, ":");
        bool assign_start = start || after_colon || is_kw_at(i - 1, "LET") || is_kw_at(i - 1, "FOR");
        if (assign_start && word_at(i) && assign_op_at(i + 1)) take_name(toks[i].text);
        if ((start || after_colon) && (is_kw_at(i, "DIM") || is_kw_at(i, "LOCAL") || is_kw_at(i, "REDIM")))
            declared_names(i + 1);
    }
    // 3. USE at a line start, in source order, once every name above is known.
    for (int i = 0; i < ntoks; i++)
        if (stmt_start(i) && is_kw_at(i, "USE") && !is_op_at(i + 1, "=")) use_statement(i);
    tp = saved;
}

// Folds a qualified name into one word: GUI . WINDOW becomes GUI.WINDOW, and
// alias . name becomes MODULE.NAME when the module makes the name PUBLIC (a
// module's own name inside its own file needs no PUBLIC). Any other word "."
// word is a field access. A "." before the first word means it is itself a
// field.
void collapse_names() {
    int out = 0;
    for (int i = 0; i < ntoks; i++) {
        if (word_at(i) && is_op_at(i + 1, ".") && word_at(i + 2) && !is_op_at(i - 1, ".")) {
            const char *first = toks[i].text, *second = toks[i + 2].text;
            const char *joined = nullptr;
            if (module_number(first)) {
                joined = join_name(first, second);
            } else if (Module *m = pmod && strcmp(first, pmod->name) == 0 ? pmod : find_alias(first)) {
                if (m != pmod && !module_public(m, second)) {
                    tp = i + 2;
                    syntax_error("%s is not PUBLIC in module %s", second, m->name);
                }
                joined = join_name(m->name, second);
            }
            if (joined) {
                Token t = toks[i];
                t.text = joined;
                toks[out++] = t;
                i += 2;
                continue;
            }
        }
        toks[out++] = toks[i];
    }
    ntoks = out;
}

void lex_source(const char *text) { lex(text); }

void front_reset() {
    lex_reset();
    calls_end_of_run();   // the blocks that calls keep hang off the procedures of the tree
    tree_free_all();
    procs = nullptr;
    types = nullptr;
    consts.clear();
    const_index_clear();
    data_items.clear();
    main_body = nullptr;
    chk_orphans.clear();
    call_nodes.clear();
    parse_file = nullptr;
    option_base = option_degrees = in_proc = parse_fatal = 0;
    for (int m = 0; m < 8; m++) {
        use_mod[m] = 0;
        warn_fn[m] = nullptr;
        warn_line[m] = 0;
    }
    for (int m = 0; m < 8; m++) warn_file[m] = nullptr;
    user_names.clear();
    proc_names.clear();
    prog_procs.clear();
    modules_reset();
}
