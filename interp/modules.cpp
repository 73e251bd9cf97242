// interp/modules.cpp - module files: the library search, loading one module
// file (its own token array, prescan, parse of its body up to END MODULE),
// the table of loaded modules and their aliases, and USE ... ALL.
// Loading nests: a module's own USE statements load their modules while its
// prescan runs, so a module is appended to `modules` after those it uses.
// Not for: the name rules (mname, builtin_id: prescan.cpp).
#include "modules.h"
#include "btab.h"
#include "driver.h"
#include "errors.h"
#include "parser.h"
#include "value.h"
#include "win_sys.h"
#include <cstdlib>
#include <cstring>
#include <utility>

Module *modules = nullptr;
Module *pmod = nullptr;
std::vector<const char *> plocals;

enum { LOAD_DEPTH_MAX = 20 };
static int load_depth = 0;
static std::vector<std::pair<const char *, Module *>> aliases;
// Every record made by a load, also by one that failed, chained through
// Module::made: a plain pointer, so that the records stay reachable until
// the process ends (a static container would be destroyed first).
static Module *records = nullptr;

// ---- lookups ----------------------------------------------------------------------

static int builtin_module_name(const char *name) {
    for (int m = 1; m < MOD_COUNT; m++)
        if (strcmp(mod_name[m], name) == 0) return m;
    return 0;
}

Module *find_alias(const char *name) {
    for (const auto &a : aliases)
        if (strcmp(a.first, name) == 0) return a.second;
    return nullptr;
}

static int in_list(const std::vector<const char *> &list, const char *name) {
    for (const char *s : list)
        if (strcmp(s, name) == 0) return 1;
    return 0;
}

int module_public(const Module *m, const char *name) { return in_list(m->publics, name); }
int module_has_proc(const Module *m, const char *name) { return in_list(m->proc_names, name); }

Module *all_owner(const char *name) {
    for (Module *m = modules; m; m = m->next)
        if (m->all && module_public(m, name)) return m;
    return nullptr;
}

void add_alias(const char *name, Module *m, int line) {
    if (builtin_module_name(name))
        syntax_error_at(line, "%s is a built-in module name - choose another name after AS", name);
    Module *old = find_alias(name);
    if (old == m) return;
    if (old) syntax_error_at(line, "Name %s is already used for module %s - choose another name with AS", name, old->name);
    aliases.emplace_back(name, m);
}

// ---- library search ----------------------------------------------------------------

// The directory part of a path, up to and including the last "/" (else the
// last ":"); "" when there is none.
static std::string dir_part(const char *path) {
    const char *cut = strrchr(path, '/');
    if (!cut) cut = strrchr(path, ':');
    return cut ? std::string(path, (size_t)(cut - path + 1)) : std::string();
}

static char *try_path(const std::string &candidate, std::string *path) {
    char *text = orv_read_file(candidate.c_str());
    if (text) *path = candidate;
    return text;
}

char *read_file_any(const char *name, std::string *path) {
    char *text;
    // 1. Beside the program first, so that a file of the same name in the
    //    current folder cannot stand in for the program's own module.
    bool relative = !strchr(name, ':') && name[0] != '/';
    std::string prog_dir = dir_part(src_name.c_str());
    if (relative && !prog_dir.empty() && (text = try_path(prog_dir + name, path))) return text;
    // 2. The name as a path (relative to the current folder).
    if ((text = try_path(name, path))) return text;
    // 3. Beside the interpreter, then in its lib/ folder.
    char self[4096];
    if (win_self_path(self, sizeof self) > 0) {
        std::string exe_dir = dir_part(self);
        if ((text = try_path(exe_dir + name, path))) return text;
        return try_path(exe_dir + "lib/" + name, path);
    }
    return try_path(std::string("lib/") + name, path);
}

// ---- loading ---------------------------------------------------------------------------

namespace {
// What the parser was working on when a USE started loading another file;
// put back however the load ends.
struct FrontState {
    Module *m;   // the module being loaded: it keeps its token array
    Token *toks_ = toks;
    int ntoks_ = ntoks, captoks_ = captoks, tp_ = tp, in_proc_ = in_proc;
    std::vector<const char *> plocals_ = plocals;
    const char *parse_file_ = parse_file;
    Module *pmod_ = pmod;
    explicit FrontState(Module *mod) : m(mod) {}
    ~FrontState() {
        m->toks = toks;
        m->ntoks = ntoks;
        toks = toks_;
        ntoks = ntoks_;
        captoks = captoks_;
        tp = tp_;
        in_proc = in_proc_;
        plocals = plocals_;
        parse_file = parse_file_;
        pmod = pmod_;
        load_depth--;
    }
};

struct HeapText {   // the module's source, released once it is lexed
    char *p;
    ~HeapText() { free(p); }
};
}

static const char *const module_closers[] = {"END MODULE", nullptr};

// Loads the module file whose text was found at path; returns its record.
static Module *load_module(const char *text, const std::string &path, const char *written, int line) {
    if (load_depth >= LOAD_DEPTH_MAX) syntax_error_at(line, "Modules use each other in a loop (%s)", written);
    load_depth++;
    Module *m = new Module{};
    m->made = records;
    records = m;
    FrontState saved(m);
    toks = nullptr;
    ntoks = captoks = tp = 0;
    in_proc = 0;
    plocals.clear();
    parse_file = tree_strdup(path.c_str());
    cur_file = parse_file;
    lex(text);
    // 1. The first statement names the module.
    if (!is_kw_at(0, "MODULE") || ntoks < 2 || toks[1].kind != T_WORD)
        syntax_error("A library must start with MODULE name");
    tp = 1;
    if (builtin_module_name(toks[1].text)) syntax_error("%s is a built-in module name", toks[1].text);
    m->name = toks[1].text;
    m->path = parse_file;
    int module_line = toks[0].line;
    pmod = m;
    // 2. Its own names and modules, then its qualified names.
    prescan();
    collapse_names();
    // 3. The body, up to END MODULE; only line ends may follow.
    tp = 2;
    end_of_stmt();
    m->body = parse_block(module_closers);
    if (toks[tp].kind == T_END) syntax_error_at(module_line, "MODULE %s without END MODULE", m->name);
    tok_advance();
    tok_advance();
    while (toks[tp].kind == T_EOL) tok_advance();
    if (toks[tp].kind != T_END) syntax_error("Nothing may follow END MODULE");
    Module **tail = &modules;
    while (*tail) tail = &(*tail)->next;
    *tail = m;
    return m;
}

// USE ... ALL in the main program: the module's PUBLIC names become the
// program's plain names, so they must be unambiguous.
static void use_all(Module *m, int line) {
    for (const char *name : m->publics) {
        for (Module *o = modules; o; o = o->next)
            if (o != m && o->all && module_public(o, name))
                syntax_error_at(line, "%s is PUBLIC in both %s and %s - use the module names (%s.%s)", name, o->name,
                                m->name, m->name, name);
        if (prog_procs.count(name))
            syntax_error_at(line, "%s from module %s has the same name as a procedure in the program", name, m->name);
    }
    m->all = 1;
}

void use_module_file(const char *name, const char *short_name, int all, int line) {
    std::string path;
    HeapText text{read_file_any(name, &path)};
    if (!text.p) syntax_error_at(line, "Module file not found: %s", name);
    Module *m = nullptr;
    for (Module *k = modules; k; k = k->next)
        if (path == k->path) m = k;
    if (!m) m = load_module(text.p, path, name, line);
    if (short_name) add_alias(short_name, m, line);
    add_alias(m->name, m, line);
    if (all && !pmod) use_all(m, line);
}

void modules_reset() {
    while (records) {
        Module *next = records->made;
        free(records->toks);
        delete records;
        records = next;
    }
    modules = nullptr;
    pmod = nullptr;
    plocals.clear();
    aliases.clear();
    load_depth = 0;
}
