// interp/prescan.cpp - what is settled before the main program is parsed:
// the USE of built-in modules, the names the program takes for itself
// (procedures, soft and module built-ins it assigns or declares), and the
// resolution of names to built-ins (builtin_id) with the soft and module
// rules. Loading module files ("USE \"file.bas\"") is not built yet: the
// prescan refuses it in one place (refuse_module_file).
#include "btab.h"
#include "errors.h"
#include "lexer.h"
#include "parser.h"
#include <cstring>

int use_mod[8];
const char *warn_fn[8];
int warn_line[8];
std::unordered_set<std::string> user_names;
std::unordered_set<std::string> proc_names;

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

int builtin_id(const char *name) {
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
    // 3. A soft built-in yields to the program's own definition.
    bool taken = user_names.count(name) != 0;
    if (soft_builtin(idx) && taken) return -1;
    // 4. Core, or a module in use.
    int m = builtin_mod(idx);
    if (m == MOD_CORE || use_mod[m]) return idx;
    // 5. A module not in use: the program's own name wins; else the built-in, with a warning.
    if (taken) return -1;
    if (!warn_line[m]) {
        warn_fn[m] = btab[idx].name;
        warn_line[m] = current_line();
    }
    return idx;
}

int builtin_taken(const char *name) {
    if (strchr(name, '.')) return 0;
    int idx = builtin_index(name);
    if (idx < 0) return 0;
    if (soft_builtin(idx) && user_names.count(name)) return 0;
    int m = builtin_mod(idx);
    return m == MOD_CORE || use_mod[m];
}

// A single-file program has no module and no ALL import: names stay as written.
const char *mname(const char *name) { return name; }
const char *tname(const char *name) { return name; }

void note_gui_use(const char *word) {
    if (use_mod[MOD_GUI] || warn_line[MOD_GUI]) return;
    warn_fn[MOD_GUI] = word;
    warn_line[MOD_GUI] = current_line();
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

// The one place that refuses module files until their loader exists.
[[noreturn]] static void refuse_module_file(int line) {
    syntax_error_at(line, "Module files are not supported yet");
}

static void use_statement(int i) {
    int line = toks[i].line;
    i++;
    if (i < ntoks && toks[i].kind == T_STR) refuse_module_file(line);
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

void prescan() {
    int saved = tp;
    for (int i = 0; i < ntoks; i++) {
        bool start = stmt_start(i);
        // 1. Procedure names.
        if (start) {
            int j = is_kw_at(i, "EXTERNAL") ? i + 1 : i;
            if ((is_kw_at(j, "SUB") || is_kw_at(j, "FUNCTION") || is_kw_at(j, "DEF")) && word_at(j + 1)) {
                user_names.insert(toks[j + 1].text);
                proc_names.insert(toks[j + 1].text);
            }
        }
        // 2. Names taken from the built-ins: assignments and declarations.
        bool after_colon = is_op_at(i - 1, ":");
        bool assign_start = start || after_colon || is_kw_at(i - 1, "LET") || is_kw_at(i - 1, "FOR");
        if (assign_start && word_at(i) && assign_op_at(i + 1)) take_name(toks[i].text);
        if ((start || after_colon) && (is_kw_at(i, "DIM") || is_kw_at(i, "LOCAL") || is_kw_at(i, "REDIM")))
            declared_names(i + 1);
        // 3. USE at a line start.
        if (start && is_kw_at(i, "USE") && !is_op_at(i + 1, "=")) use_statement(i);
    }
    tp = saved;
}

// Folds GUI . WINDOW into the single word GUI.WINDOW (built-in module names
// only: a single-file program has no aliases). A "." before the first word
// means it is itself a field.
void collapse_names() {
    int out = 0;
    for (int i = 0; i < ntoks; i++) {
        if (word_at(i) && is_op_at(i + 1, ".") && word_at(i + 2) && !is_op_at(i - 1, ".") &&
            module_number(toks[i].text)) {
            Token t = toks[i];
            t.text = join_name(toks[i].text, toks[i + 2].text);
            toks[out++] = t;
            i += 2;
            continue;
        }
        toks[out++] = toks[i];
    }
    ntoks = out;
}

void lex_source(const char *text) { lex(text); }

void front_reset() {
    lex_reset();
    tree_free_all();
    procs = nullptr;
    types = nullptr;
    consts.clear();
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
    user_names.clear();
    proc_names.clear();
}
