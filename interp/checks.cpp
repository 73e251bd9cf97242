// interp/checks.cpp - the static checks: call checks, the two walks over the
// tree (what is written, then the checks proper), EXIT placement, warnings,
// and the recording of errors in check mode.
// The walks know names only, not scopes: a name counts the same everywhere.
// Built-in calls are known by the index the parser resolved (ref_kind), so
// the checks never resolve a name a second time.
// Divisions: state, error recording, helpers, call checks, the walks, EXIT
// placement, warnings, the order of the checks.
#include "checks.h"
#include "btab.h"
#include "driver.h"
#include "errors.h"
#include "eval.h"
#include "modules.h"
#include "parser.h"
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// ---- state -------------------------------------------------------------------

int chk_n = 0;
bool chk_full = false;
std::vector<ChkError> chk_errors;

enum { CHK_MAX = 20 };
// The name sets are filled during walk 0 and read during walk 1. A name can be in both plain_names
// and rec_names, since one procedure may declare it as a structure and another as a number;
// is_rec_expr then stays silent about it.
static std::unordered_set<std::string> wr_names, plain_names, rec_names, bad_procs;
// Target and source of each LET whose value is a bare name. Whether the source is a structure may
// not be known until walk 0 has seen the whole program, so run_static_checks settles these pairs
// between the walks.
static std::vector<std::pair<std::string, std::string>> let_copy;
// Nodes of names that walk 1 found read but not written, in walk order; warn_reads turns them into
// warnings.
static std::vector<Node *> reads;
// The type of every + already typed: each + of a chain is checked and types
// its whole left side again, which made a long sum quadratic.
static std::unordered_map<const Node *, int> add_types;

// Marks from the parser join those of walk 0, so they must be made after chk_reset and before the
// checks run.
void chk_mark_written(const char *name) { wr_names.insert(name); }
void chk_mark_bad_proc(const char *name) { bad_procs.insert(name); }

void chk_reset() {
    chk_n = 0;
    chk_full = false;
    chk_errors.clear();
    wr_names.clear();
    plain_names.clear();
    rec_names.clear();
    bad_procs.clear();
    let_copy.clear();
    reads.clear();
    // The keys are node addresses: an entry kept for a later program could give its type to a new
    // node at the same address.
    add_types.clear();
}

static bool written(const char *name) { return wr_names.count(name) != 0; }

// ---- error recording -----------------------------------------------------------

static bool same_file(const char *a, const char *b) {
    // A null file stands for the main program, so null matches null and differs from any module
    // name.
    if (!a || !b) return a == b;
    return strcmp(a, b) == 0;
}

void chk_record() {
    // 1. Nothing after the limit; 2. one error per file and line.
    if (chk_full) return;
    for (const ChkError &e : chk_errors)
        if (e.line == orv_cur_line && same_file(e.file, cur_file)) return;
    // The message is copied, but the file is kept as a pointer, so the file name must stay alive
    // as long as chk_errors is read.
    chk_errors.push_back(ChkError{cur_file, orv_cur_line, err_msg});
    chk_n = (int)chk_errors.size();
    // 3. Printed as it is found, after what the program printed so far.
    const ChkError &e = chk_errors.back();
    fflush(stdout);
    fprintf(stderr, "%s, line %d: %s\n", e.file ? e.file : src_name.c_str(), e.line, e.msg.c_str());
    // 5. The limit ends check mode through the top level.
    if (chk_n == CHK_MAX) {
        // Set before the throw, so that a later call returns at once instead of recording error
        // 21.
        chk_full = true;
        fprintf(stderr, "%s: stopped after %d errors\n", src_name.c_str(), CHK_MAX);
        throw OrvError{};
    }
}

// In a normal run this does not return. In check mode it usually does, so a caller must leave the
// failed check itself (return, break or continue) wherever going on would report a second error or
// use a null procedure.
void sfail(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    set_err_msg_v(fmt, ap);
    va_end(ap);
    if (!check_only) {
        err_code_now = err_area;
        throw OrvError{};
    }
    chk_record();
}

// ---- helpers -------------------------------------------------------------------

static void at(Node *n) {
    // sfail takes no position: chk_record reads these two globals. A walk must therefore call this
    // before any check on the node can fail, or the error lands on the line of the node visited
    // before.
    orv_cur_line = n->line;
    cur_file = n->file;
}

static bool ends_dollar(const char *name) {
    size_t len = strlen(name);
    return len && name[len - 1] == '$';
}

static int arg_count(Node *first) {
    int n = 0;
    for (Node *a = first; a; a = a->next) n++;
    return n;
}

static bool is_proc(const char *name) { return orv_find_proc(name) != nullptr; }

// A call of a built-in, as the parser resolved it (its index in op).
static bool is_builtin(const Node *n) { return n->kind == N_CALL && n->ref_kind == RK_BUILTIN; }

// The variable under a target, through substrings and fields (not elements).
static const char *target_name(Node *t) {
    while (t && (t->kind == N_SUBSTR || t->kind == N_FIELD)) t = t->a;
    // A target p.x gives p. An array element is an N_CALL and gives nullptr, so assigning to an
    // element does not mark the array's name as written.
    return t && t->kind == N_NAME ? t->text : nullptr;
}

static void mark_target(Node *t) {
    if (const char *name = target_name(t)) wr_names.insert(name);
}

// 0 unknown, 1 number, 2 string.
static int static_type(Node *n) {
    stack_guard();   // every walk here recurses with the depth of the tree
    switch (n->kind) {
    case N_NUM: case N_NOT: case N_AND: case N_OR: case N_NEG: return 1;
    case N_STR: case N_SUBSTR: return 2;
    case N_BIN:
        if (n->op == OP_CAT) return 2;
        if (n->op == OP_ADD) {
            auto known = add_types.find(n);
            // The stored type stays valid from walk 0 to walk 1, because static_type looks at
            // procedures and the $ of names but not at the name sets.
            if (known != add_types.end()) return known->second;
            int l = static_type(n->a), r = static_type(n->b);
            // Sides that differ give 0, not a guess. In "a" + 1 + 2 the inner + is reported once,
            // and the outer one sees an unknown left side and stays quiet.
            int t = l == r ? l : 0;
            add_types.emplace(n, t);
            return t;
        }
        return 1;
    case N_NAME:
        // A procedure's name gets no type from its spelling, so calls of user functions pass the
        // type checks.
        if (is_proc(n->text)) return 0;
        return ends_dollar(n->text) ? 2 : 1;
    case N_CALL:
        // A built-in without a $ is unknown, not a number, so its result is not checked against
        // the other operand.
        if (is_builtin(n)) return ends_dollar(n->text) ? 2 : 0;
        if (is_proc(n->text)) return 0;
        return ends_dollar(n->text) ? 2 : 1;
    default: return 0;
    }
}

static bool is_rec_expr(Node *n) {
    return n->kind == N_NAME && rec_names.count(n->text) && !plain_names.count(n->text) && !is_proc(n->text);
}

// Argument types of the built-ins that are checked statically.
struct ArgTypes {
    int idx;
    const char *types;
};
// One letter per argument, s for a string and n for a number. Arguments beyond the letters are not
// checked: BI_STRING_S has its first argument tested and no other.
static const ArgTypes arg_types[] = {
    {BI_LEN, "s"}, {BI_LEFT_S, "sn"}, {BI_RIGHT_S, "sn"}, {BI_MID_S, "snn"}, {BI_UCASE_S, "s"},
    {BI_LCASE_S, "s"}, {BI_TRIM_S, "s"}, {BI_LTRIM_S, "s"}, {BI_RTRIM_S, "s"}, {BI_VAL, "s"},
    {BI_ASC, "s"}, {BI_CHR_S, "n"}, {BI_SPACE_S, "n"}, {BI_STR_S, "n"}, {BI_SQR, "n"}, {BI_ABS, "n"},
    {BI_INT, "n"}, {BI_SIN, "n"}, {BI_COS, "n"}, {BI_TAN, "n"}, {BI_ATN, "n"}, {BI_EXP, "n"},
    {BI_LOG, "n"}, {BI_SGN, "n"}, {BI_ROUND, "n"}, {BI_REPLACE_S, "sss"}, {BI_STRING_S, "n"},
    {BI_HEX_S, "n"}, {BI_ISNUM, "s"}, {BI_DELAY, "n"}, {BI_MKDIR, "s"}, {BI_FILEEXISTS, "s"},
};

// Built-ins whose argument at a position (from 1) receives an array.
static int array_out_pos(int idx) {
    switch (idx) {
    case BI_SPLIT: case BI_CSVREAD: case BI_FILES: case BI_FILEREADN: case BI_STRBYTES:
    case BI_I2CRECVN: case BI_NETRECVN: case BI_SERIALRECVN: return 2;
    case BI_APPEND: case BI_INSERT: case BI_REMOVE: case BI_PRINTERS: return 1;
    // Positions count from 1, so 0 matches no argument.
    default: return 0;
    }
}

static void check_types(Node *n) {
    if (n->kind == N_BIN) {
        if (is_rec_expr(n->a) || is_rec_expr(n->b)) {
            sfail("A whole structure cannot be used in an expression - use its fields, e.g. a.x");
            return;
        }
        int l = static_type(n->a), r = static_type(n->b);
        // One unknown side is enough to skip the operator; the checks below can rely on both types
        // being 1 or 2.
        if (!l || !r) return;
        // This range test needs the comparison operators to stand together in the enum, from OP_EQ
        // to OP_GE.
        if (n->op >= OP_EQ && n->op <= OP_GE) {
            if (l != r) sfail("Cannot compare a number with a string");
        } else if (n->op == OP_CAT) {
            if (l == 1 || r == 1) sfail("Operator & joins only strings (convert numbers with STR$)");
        } else if (n->op == OP_ADD) {
            if (l != r) sfail("Cannot add a number to a string (convert with STR$ or VAL)");
        } else if (l == 2 || r == 2) {
            sfail("Arithmetic on a string");
        }
        return;
    }
    if (n->kind == N_NEG) {
        if (static_type(n->a) == 2) sfail("Expected a number, found a string");
        return;
    }
    if (is_builtin(n)) {
        int idx = n->op;
        for (const ArgTypes &t : arg_types) {
            if (t.idx != idx) continue;
            int pos = 0;
            // Stops at the shorter of the arguments and the letters; the count itself is tested in
            // call_checks. LEFT$("abc", "2") meets n at position 2 with a string and reports
            // argument 2.
            for (Node *a = n->a; a && t.types[pos]; a = a->next, pos++) {
                int want = t.types[pos] == 's' ? 2 : 1, got = static_type(a);
                if (got && got != want)
                    sfail("%s: argument %d must be %s", btab[idx].name, pos + 1, want == 2 ? "a string" : "a number");
            }
            return;
        }
    }
}

// ---- call checks -----------------------------------------------------------------

static void check_params(Node *n, Proc *p) {
    int nargs = arg_count(n->a), i = 0;
    bool bad = false;
    Node *prm = p->params;
    // A parameter with no argument left needs a default value in c. With parameters a and b = 2,
    // one or two arguments pass; none fails because a has no default, and three fail because i
    // ends at 2.
    for (; prm; prm = prm->next, i++)
        if (i >= nargs && !prm->c) bad = true;
    if (nargs > i) bad = true;
    if (bad) sfail("Wrong number of arguments for %s", p->name);
}

static void call_checks() {
    for (Node *n : call_nodes) {
        at(n);
        if (n->kind == N_CALL) {
            if (is_builtin(n)) {
                int idx = n->op, c = arg_count(n->a);
                if (c < btab[idx].lo || c > btab[idx].hi) sfail("Wrong number of arguments for function %s", n->text);
                continue;
            }
            Proc *p = orv_find_proc(n->text);
            // The name may be an array. That cannot be decided before walk 0 has collected the DIM
            // names, so check_node reports the unknown ones.
            if (!p) continue;
            if (!p->is_function) sfail("%s is a SUB - call it with CALL", n->text);
            else check_params(n, p);
        } else if (n->kind == N_NAME) {
            Proc *p = orv_find_proc(n->text);
            if (p && !p->is_function) sfail("%s is a SUB - call it with CALL", n->text);
        } else if (n->kind == N_CALLSTMT && !(n->flag & 1)) {
            Proc *p = orv_find_proc(n->text);
            if (!p) {
                // The broken header is not followed by a further error at each CALL of that
                // procedure.
                if (!bad_procs.count(n->text)) sfail("Unknown procedure %s", n->text);
            } else if (p->is_function) {
                sfail("%s is a FUNCTION - use it in an expression, not with CALL", n->text);
            } else {
                check_params(n, p);
            }
        }
    }
}

// ---- the walks -------------------------------------------------------------------

static void record_written(Node *n) {
    switch (n->kind) {
    case N_LET:
        for (Node *t = n->a; t; t = t->next) {
            mark_target(t);
            if (t->kind != N_NAME) continue;
            // static_type would call a bare name a number or a string by its $, even if it holds a
            // structure, so such a pair is put off. Other values of a known type make the target
            // plain at once.
            if (n->b->kind == N_NAME) let_copy.emplace_back(t->text, n->b->text);
            else if (static_type(n->b)) plain_names.insert(t->text);
        }
        break;
    case N_FOR:
        wr_names.insert(n->text);
        plain_names.insert(n->text);
        break;
    case N_DIM: case N_REDIM:
        for (Node *it = n->a; it; it = it->next) {
            wr_names.insert(it->text);
            (it->flag == 1 ? rec_names : plain_names).insert(it->text);
        }
        break;
    case N_LOCAL:
        // The test is not the one for DIM: there flag 1 marks a structure, while here a structure
        // has a type in b and a flag other than 1.
        for (Node *it = n->a; it; it = it->next) {
            wr_names.insert(it->text);
            (it->b && it->flag != 1 ? rec_names : plain_names).insert(it->text);
        }
        break;
    case N_SHARED:
        // The kind of a SHARED name is left open; it is decided by the other statements that use
        // the name.
        for (Node *it = n->a; it; it = it->next) wr_names.insert(it->text);
        break;
    case N_INPUT: case N_LINPUT:
        // The chain holding the targets depends on the statement: b here, a for N_READ, c for
        // N_READ_CH.
        for (Node *t = n->b; t; t = t->next) mark_target(t);
        break;
    case N_READ:
        for (Node *t = n->a; t; t = t->next) mark_target(t);
        break;
    case N_READ_CH:
        for (Node *t = n->c; t; t = t->next) mark_target(t);
        break;
    case N_ASK:
        // The items of this chain wrap their targets, so the variable is one level down, in a.
        for (Node *it = n->b; it; it = it->next) mark_target(it->a);
        break;
    case N_FIELD_CH:
        for (Node *it = n->b; it; it = it->next)
            if (it->text) wr_names.insert(it->text);
        break;
    case N_SWAP:
        mark_target(n->a);
        mark_target(n->b);
        break;
    case N_CALLSTMT:
        // A bare name passed to CALL counts as written, which keeps it out of the
        // read-but-never-set warnings. Names passed to a user function in an expression do not
        // count.
        for (Node *a = n->a; a; a = a->next)
            if (a->kind == N_NAME) wr_names.insert(a->text);
        break;
    case N_CALL: {
        if (!is_builtin(n)) break;
        int idx = n->op;
        int out = array_out_pos(idx), pos = 1;
        // For this range of indexes each bare-name argument counts as written, whatever its
        // position. The bounds follow the order of btab, so moving entries there means changing
        // them here.
        bool gui = idx >= 122 && idx <= 289;
        for (Node *a = n->a; a; a = a->next, pos++)
            if (a->kind == N_NAME && (gui || pos == out))
                wr_names.insert(a->text);
        break;
    }
    default: break;
    }
}

static void check_later_const(const char *name) {
    const ConstDef *c = find_const(name);
    if (c) sfail("%s is a CONST - use it after its CONST line (%d)", name, c->line);
}

static void check_node(Node *n) {
    switch (n->kind) {
    case N_NAME: {
        const ConstDef *c = find_const(n->text);
        // Tested before the read check, so that a misplaced CONST gives an error and not also a
        // warning.
        if (c) {
            sfail("%s is a CONST - use it after its CONST line (%d)", n->text, c->line);
            break;
        }
        if (!is_proc(n->text) && !written(n->text) && !bad_procs.count(n->text)) reads.push_back(n);
        break;
    }
    case N_CALL:
        if (!is_builtin(n)) {
            const ConstDef *c = find_const(n->text);
            if (c) {
                sfail("%s is a CONST (line %d), not an array or a function", n->text, c->line);
                break;
            }
            // Walk 0 is complete by now, so a DIM further down the program or in another procedure
            // also makes the name known.
            if (!is_proc(n->text) && !written(n->text) && !bad_procs.count(n->text)) {
                sfail("Unknown function or array %s (arrays are declared with DIM)", n->text);
                break;
            }
        }
        check_types(n);
        break;
    case N_NEG: case N_BIN:
        check_types(n);
        break;
    case N_LET: {
        int vt = static_type(n->b);
        // The value is typed once for all targets; an unknown type leaves nothing to compare.
        if (!vt) break;
        for (Node *t = n->a; t; t = t->next) {
            const char *name = nullptr;
            bool str_target = false;
            if (t->kind == N_SUBSTR) {
                str_target = true;
            } else if (t->kind == N_NAME || t->kind == N_CALL) {
                name = t->text;
                // Assigning to a procedure's name is not checked, as static_type gives such a name
                // no type either.
                if (is_proc(name) || is_builtin(t)) continue;
                str_target = ends_dollar(name);
            } else {
                continue;   // fields are not checked
            }
            if (str_target && vt == 1) sfail("Number assigned to a string variable");
            else if (!str_target && vt == 2) sfail("String assigned to a numeric variable");
        }
        break;
    }
    case N_FOR:
        // The loop variable is text in the FOR node, not an N_NAME child, so the N_NAME case would
        // miss it. The same holds for a DIM item.
        check_later_const(n->text);
        break;
    case N_DIM_ITEM:
        check_later_const(n->text);
        break;
    default: break;
    }
}

// Generic walk: the node, then its chains a, b, c, d.
static void walk_one(Node *n, int pass) {
    stack_guard();
    // Siblings are taken in a loop and children by recursion, so the stack grows with nesting and
    // not with the number of statements.
    for (; n; n = n->next) {
        at(n);
        if (pass == 0) record_written(n);
        else check_node(n);
        walk_one(n->a, pass);
        // The b of a DIM item, a parameter or a LOCAL item names a TYPE, not a variable.
        bool b_is_type = n->kind == N_DIM_ITEM || n->kind == N_PARAM || n->kind == N_NAME;
        if (!b_is_type) walk_one(n->b, pass);
        walk_one(n->c, pass);
        walk_one(n->d, pass);
    }
}

static void walk_params(Node *prm, int pass) {
    for (; prm; prm = prm->next) {
        at(prm);
        if (pass == 0) {
            // The caller supplies the value, so a parameter counts as written even if the body
            // never assigns it.
            wr_names.insert(prm->text);
            (prm->b && prm->flag != 1 ? rec_names : plain_names).insert(prm->text);
        }
        walk_one(prm->c, pass);   // default value
    }
}

// The main program, the blocks check mode parsed while recovering, every
// module body, then each procedure's parameters and body.
static void walk_all(int pass) {
    walk_one(main_body, pass);
    for (Node *b : chk_orphans) walk_one(b, pass);
    for (Module *m = modules; m; m = m->next) walk_one(m->body, pass);
    for (Proc *p = procs; p; p = p->next) {
        walk_params(p->params, pass);
        walk_one(p->body, pass);
    }
}

// The flags tell what encloses the chain n. They are passed by value, so each loop body gets its
// own setting and the statements after the loop keep the old one. EXIT FOR inside a DO inside a
// FOR passes, because in_for is handed on through the DO.
static void check_exits(Node *n, bool in_for, bool in_do, bool in_proc) {
    stack_guard();
    for (; n; n = n->next) {
        at(n);
        if (n->kind == N_EXIT) {
            if (n->flag == 2 && !in_for) sfail("EXIT FOR outside a FOR loop");
            else if (n->flag == 1 && !in_do) sfail("EXIT DO outside a DO loop");
            else if (n->flag >= 3 && !in_proc) sfail("EXIT SUB/FUNCTION outside a procedure");
            continue;
        }
        check_exits(n->a, in_for, in_do, in_proc);
        if (n->kind == N_FOR) {
            check_exits(n->b, in_for, in_do, in_proc);
            check_exits(n->c, in_for, in_do, in_proc);
            // The FOR body hangs on d, while a DO keeps its body on b; the other chains keep the
            // outer setting.
            check_exits(n->d, true, in_do, in_proc);
        } else if (n->kind == N_DO) {
            check_exits(n->b, in_for, true, in_proc);
            check_exits(n->c, in_for, in_do, in_proc);
            check_exits(n->d, in_for, in_do, in_proc);
        } else {
            check_exits(n->b, in_for, in_do, in_proc);
            check_exits(n->c, in_for, in_do, in_proc);
            check_exits(n->d, in_for, in_do, in_proc);
        }
    }
}

// Has no test for being inside a procedure: the caller must pass it main or module bodies only.
// Warnings are printed directly and do not enter chk_errors or its limit.
static void warn_locals(Node *n) {
    stack_guard();
    for (; n; n = n->next) {
        if (n->kind == N_LOCAL)
            fprintf(stderr, "%s, line %d: warning: LOCAL outside a SUB or FUNCTION has no effect - these are ordinary variables of the program\n",
                    n->file ? n->file : src_name.c_str(), n->line);
        warn_locals(n->a);
        warn_locals(n->b);
        warn_locals(n->c);
        warn_locals(n->d);
    }
}

static void warn_reads() {
    std::unordered_set<std::string> done;
    for (Node *n : reads) {
        // Gives one warning for a name, at its first read in walk order; insert reports false for
        // a repeat.
        if (written(n->text) || !done.insert(n->text).second) continue;
        fprintf(stderr, "%s, line %d: warning: %s is read but never set - it is always %s (a typo?)\n",
                n->file ? n->file : src_name.c_str(), n->line, n->text, ends_dollar(n->text) ? "\"\"" : "0");
    }
}

// The file is the one of the first use: the program's, or a module's when a
// module file used the built-in first (so that the line number fits the file).
static void warn_uses() {
    // Starts at 1, so module 0 gets no warning.
    for (int m = 1; m < MOD_COUNT; m++)
        if (warn_line[m] && warn_fn[m])
            fprintf(stderr, "%s, line %d: warning: %s needs USE %s (add USE %s at the top of the program)\n",
                    warn_file[m] ? warn_file[m] : src_name.c_str(), warn_line[m], warn_fn[m], mod_name[m],
                    mod_name[m]);
}

void run_static_checks() {
    // Needs no name sets, so it can run before the walks. Walk 0 must cover the whole program
    // before walk 1 starts, or a name written further down would be taken for unknown.
    call_checks();
    walk_all(0);
    // A copy from a name that is not a structure makes the target plain; a copy from a structure
    // leaves the target as it was. The loop reads rec_names and adds to plain_names, so the order
    // of the pairs does not matter.
    for (const auto &lc : let_copy)
        if (!rec_names.count(lc.second)) plain_names.insert(lc.first);
    walk_all(1);
    check_exits(main_body, false, false, false);
    for (Module *m = modules; m; m = m->next) check_exits(m->body, false, false, false);
    // Procedures with is_def set are left out of the EXIT checks.
    for (Proc *p = procs; p; p = p->next)
        if (!p->is_def) check_exits(p->body, false, false, true);
    // Reached after errors in check mode if the limit did not raise; in a normal run the first
    // error has already left. The flush puts the program's earlier output ahead of the warnings on
    // stderr.
    fflush(stdout);
    warn_locals(main_body);
    for (Module *m = modules; m; m = m->next) warn_locals(m->body);
    warn_reads();
    warn_uses();
    fflush(stderr);
}
