// interp/calls.cpp - SUB and FUNCTION calls, CALL statements, LOCAL and SHARED.
// orv_call_user binds the arguments in a fresh variable table (arrays and,
// for a SUB, variables, elements and fields by reference; everything else by
// value), enforces the recursion limit, runs the body and hands back the
// result. A holder owns the call's scope, so a call left by an error releases
// its table like one that returns.
// Not here: the statements themselves (exec.cpp), lookup (vars.cpp).
#include "builtins.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "fastnum.h"
#include "locate.h"
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <type_traits>

CallFrame dbg_fr[CALL_DEPTH_MAX + 2];

// ---- procedure lookup by a name held in a string --------------------------------

void proc_name_upper(const char *text, char *buf) {
    // An ASCII name, the usual one, is copied and upper-cased in one pass;
    // any other is cut at a character boundary first.
    size_t i = 0;
    for (; i < 127; i++) {
        unsigned char c = (unsigned char)text[i];
        if (c == 0 || c >= 0x80) break;
        buf[i] = (char)(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    }
    if (i == 127 || text[i] == 0) {
        buf[i] = 0;
        return;
    }
    copy_cut(buf, 128, text);
    for (char *p = buf; *p; p++)
        if (*p >= 'a' && *p <= 'z') *p = (char)(*p - 'a' + 'A');
}

// The part of a qualified name after its module prefix.
static const char *plain_part(const char *name) {
    const char *dot = strrchr(name, '.');
    return dot ? dot + 1 : name;
}

static Proc *find_proc_here(const char *upper) {
    if (strchr(upper, '.')) return orv_find_proc(upper);
    // A statement of a module prefers that module's procedure.
    if (cur_file) {
        for (Proc *p = procs; p; p = p->next)
            if (p->file && strcmp(p->file, cur_file) == 0 && strchr(p->name, '.') &&
                strcmp(plain_part(p->name), upper) == 0)
                return p;
    }
    if (Proc *p = orv_find_proc(upper)) return p;
    // Then the one procedure of that name that a module offers.
    Proc *found = nullptr;
    for (Proc *p = procs; p; p = p->next) {
        if (!strchr(p->name, '.') || strcmp(plain_part(p->name), upper) != 0) continue;
        if (found) return nullptr;   // more than one: the name does not say which
        found = p;
    }
    return found;
}

// A name held in a string is often looked up again and again (CALLFUNC in a
// loop): the procedures found for the last few names are kept, each with the
// module that was running and the head of the procedure list when it was
// found (a new procedure goes to the head, so a longer list is a new head).
enum { FOUND_WAYS = 16, FOUND_NAME_MAX = 39 };
struct FoundProc {
    char name[FOUND_NAME_MAX + 1];   // "" in an unused entry
    const char *file;
    const Proc *list;
    Proc *proc;
};
static FoundProc found_procs[FOUND_WAYS];

Proc *orv_find_proc_here(const char *upper) {
    unsigned h = 2166136261u;
    size_t n = 0;
    for (; upper[n] && n <= FOUND_NAME_MAX; n++) h = (h ^ (unsigned char)upper[n]) * 16777619u;
    if (n > FOUND_NAME_MAX) return find_proc_here(upper);
    FoundProc &f = found_procs[(h ^ (h >> 16)) % FOUND_WAYS];
    if (f.list == procs && f.file == cur_file && memcmp(f.name, upper, n + 1) == 0) return f.proc;
    Proc *p = find_proc_here(upper);
    if (p) {
        memcpy(f.name, upper, n + 1);
        f.file = cur_file;
        f.list = procs;
        f.proc = p;
    }
    return p;
}

// ---- activations ---------------------------------------------------------------

// The storage of a call's local table and entries is reused: calls nest
// strictly, so the frames form a stack, linked upwards from frame_base
// (frame_free is the lowest one not in use). A frame keeps room for its
// parameters' entries side by side, so binding one allocates nothing, and
// chunks for the other names of its table (LOCAL, SHARED, an EXTERNAL
// procedure's own). Frames are never given back to the system (they stay
// reachable from frame_base, not even freed at exit, so the leak checker
// sees them as still in use).
enum { CHUNK_ENTRIES = 8 };
struct EntryChunk {
    EntryChunk *next;
    VarEntry e[CHUNK_ENTRIES];
};
struct Frame {
    VarTable table;       // first, so that a table's address is its frame's; every chain empty while free
    VarEntry *params;     // room for cap entries: the parameters, in order
    int cap;
    int extra_used;       // entries of the chunks in use, in chunk order
    EntryChunk *chunks;
    Frame *up;            // the next frame of the stack, made when this one is first used
};
static Frame *const frame_base = new Frame{};   // keeps every frame reachable
static Frame *frame_free = frame_base;

// A new entry in the frame whose table t is (var_add, for the running
// procedure); h is the name's chain.
VarEntry *frame_entry_add(VarTable *t, const char *name, unsigned h) {
    static_assert(std::is_standard_layout_v<Frame> && offsetof(Frame, table) == 0, "the table opens the frame");
    Frame *f = reinterpret_cast<Frame *>(t);
    // Entry i of the frame is in chunk i / CHUNK_ENTRIES; missing chunks are made.
    int i = f->extra_used++;
    EntryChunk **cp = &f->chunks;
    for (int k = i / CHUNK_ENTRIES;; k--) {
        if (!*cp) {
            *cp = (EntryChunk *)orv_xmalloc(sizeof(EntryChunk));
            (*cp)->next = nullptr;
        }
        if (k == 0) break;
        cp = &(*cp)->next;
    }
    VarEntry *e = &(*cp)->e[i % CHUNK_ENTRIES];
    // As tadd makes it.
    *e = VarEntry{};
    e->name = name;
    if (orv_is_str_name(name)) e->value.kind = V_STR;   // the empty string is stored as no text
    e->next = t->chains[h];
    t->chains[h] = e;
    return e;
}

// Gives the free frame f room for n parameters and a frame above it.
[[gnu::noinline]] static void frame_make_room(Frame *f, int n) {
    if (!f->up) f->up = new Frame{};
    if (f->cap < n) {
        free(f->params);
        f->params = (VarEntry *)orv_xmalloc(sizeof(VarEntry) * (size_t)n);
        f->cap = n;
    }
}

// Releases what an entry owns (the entry itself stays where it is).
[[gnu::noinline]] static void entry_clear_owned(VarEntry *e) {
    if (e->path) ref_free(e->path);
    vfree(&e->value);
    if (e->is_array && e->owns_array) arr_free(e->array);
}
static inline void entry_clear(VarEntry *e) {
    if (e->value.kind != V_NUM || e->path || e->is_array) entry_clear_owned(e);   // a number owns nothing
}

// Empties the frame of an activation whose table may hold other entries
// than the parameters: all of them came from the frame (var_add). Only the
// chains of the parameters and those var_add used can hold anything (every
// chain for an EXTERNAL procedure, to be safe).
[[gnu::noinline]] static void frame_clear_all(Frame *f, const Scope *s, const Proc *p) {
    static_assert(VT_CHAINS == 64, "one bit per chain");
    uint64_t mask = s->added_chains;
    for (int k = 0; k < s->nslots; k++) mask |= (uint64_t)1 << p->param_chains[k];
    if (p->is_external) mask = ~(uint64_t)0;
    for (; mask; mask &= mask - 1) f->table.chains[__builtin_ctzll(mask)] = nullptr;
    for (int k = 0; k < s->nslots; k++) entry_clear(&f->params[k]);
    int left = f->extra_used;
    for (EntryChunk *c = f->chunks; left > 0; c = c->next, left -= CHUNK_ENTRIES)
        for (int j = 0; j < left && j < CHUNK_ENTRIES; j++) entry_clear(&c->e[j]);
    f->extra_used = 0;
}

// Empties a frame's table that holds only the first n parameters (their
// chains hold nothing else); a number owns nothing, and an entry bound by
// value has no reference path or array.
static inline void frame_clear_params(Frame *f, const unsigned char *chain, int n, bool by_value) {
    VarEntry *e = f->params;
    for (int k = 0; k < n; k++, e++) {
        f->table.chains[chain[k]] = nullptr;
        if (e->value.kind != V_NUM || (!by_value && (e->path || e->is_array))) entry_clear_owned(e);
    }
}

// What a call needs to know of a parameter's name, worked out once and kept
// in the parameter node: slot = PARAM_KNOWN | text flag << 8 | chain.
enum { PARAM_KNOWN = 0x10000, PARAM_TEXT = 0x100 };
static inline int param_info(Node *par) {
    if (!par->slot) par->slot = PARAM_KNOWN | (orv_is_str_name(par->text) ? PARAM_TEXT : 0) | (int)vt_hash(par->text);
    return par->slot;
}
static inline unsigned param_chain(Node *par) { return (unsigned)param_info(par) & 0xFF; }
static inline bool param_text(Node *par) { return (param_info(par) & PARAM_TEXT) != 0; }

static bool is_text_name(const char *name) { return orv_is_str_name(name) != 0; }

// Node.slot of a leading LOCAL statement whose items are all plain names:
// an activation that bound the leading locals has them all already.
enum { SLOT_LOCALS_BOUND = 0x4C4F4342 };

// Whether the name is already one of the procedure's parameters or of the
// first n leading locals.
static bool name_taken(const Proc *p, Node *const *locals, int n, const char *name) {
    for (const Node *q = p->params; q; q = q->next)
        if (strcmp(q->text, name) == 0) return true;
    for (int i = 0; i < n; i++)
        if (strcmp(locals[i]->text, name) == 0) return true;
    return false;
}

// A LOCAL array item that a call can make as the statement would, with
// nothing that could raise: no TYPE and no literal, one to four bounds that
// are whole number literals (the parser puts CONSTs in their place), in
// order, for at most LOCAL_SLOT_ELEMS elements.
enum { LOCAL_SLOT_ELEMS = 4096 };
static bool small_local_array(const Node *item) {
    if (!(item->flag & 1) || item->b || item->c || !item->a || item->a->flag == 2) return false;
    long long total = 1;
    int d = 0;
    for (const Node *b = item->a; b; b = b->next, d++) {
        if (d >= ARR_MAX_DIMS || !b->b || b->b->kind != N_NUM) return false;
        if (b->a && b->a->kind != N_NUM) return false;
        double lo = b->a ? b->a->num : b->num, hi = b->b->num;
        if (lo != std::floor(lo) || hi != std::floor(hi) || hi < lo || lo < -1e6 || hi > 1e6) return false;
        total *= (long long)(hi - lo) + 1;
        if (total > LOCAL_SLOT_ELEMS) return false;
    }
    return true;
}

// Whether the block a has the shape that LOCAL makes for the item
// (small_local_array), with nothing holding on to it.
static bool local_array_shape(const ArrayBlock *a, const Node *item) {
    if (a->elem_type || a->pins) return false;
    long long total = 1;
    int d = 0;
    for (const Node *b = item->a; b; b = b->next, d++) {
        long long lo = (long long)(b->a ? b->a->num : b->num), hi = (long long)b->b->num;
        if (d >= a->ndims || a->lower[d] != lo || a->size[d] != hi - lo + 1) return false;
        total *= hi - lo + 1;
    }
    return d == a->ndims && a->count == total;
}

// The procedures that keep spare blocks, for calls_end_of_run.
static std::vector<Proc *> spare_keepers;

// The array of the leading local i of p for a new call: the block the last
// call left (its elements set as new), or a new one. A loop over the array
// in the body then finds it where the last call did and needs no binding.
static ArrayBlock *local_array_take(Proc *p, int i) {
    Node *item = p->locals[i];
    ArrayBlock *a = p->spare_arrays[i];
    if (!a) return arr_make(item->a, item->text, nullptr, 0);
    p->spare_arrays[i] = nullptr;
    arr_refill(a, item->text);
    return a;
}

// At the end of a call whose table held only its slots: the blocks of its
// local arrays that still have the shape LOCAL made are kept for the next
// call instead of being freed with the frame.
[[gnu::noinline]] static void local_arrays_keep(Proc *p, Frame *f) {
    for (int i = 0; i < p->nlocals; i++) {
        Node *item = p->locals[i];
        VarEntry *e = &f->params[p->nparams + i];
        if (!(item->flag & 1) || p->spare_arrays[i] || !e->is_array || !e->owns_array || !e->array ||
            !local_array_shape(e->array, item))
            continue;
        p->spare_arrays[i] = e->array;
        e->owns_array = 0;   // the frame's clearing leaves it
    }
}

void calls_end_of_run() {
    for (FoundProc &f : found_procs) f = FoundProc{};   // the tree and its procedures go
    for (Proc *p : spare_keepers)
        for (int i = 0; i < p->nlocals; i++) {
            arr_free(p->spare_arrays[i]);
            p->spare_arrays[i] = nullptr;
        }
    spare_keepers.clear();
}

// The plain names (no AS type) and small arrays (small_local_array) of the
// LOCAL statements that open the body of an internal SUB or FUNCTION: each
// call binds them beside the parameters, once the defaults are bound, as
// those statements would before anything else runs (they then find the
// names there and do nothing). The activation's table then holds only its
// slots, so it stays settled.
static void leading_locals_find(Proc *p, int nparams) {
    p->nlocals = 0;
    p->locals = nullptr;
    if (p->is_external || p->is_def) return;
    int n = 0;
    for (Node *s = p->body; s && s->kind == N_LOCAL; s = s->next)
        for (Node *item = s->a; item; item = item->next) n++;
    if (n == 0 || nparams + n > 64) return;
    Node **locals = (Node **)tree_alloc(sizeof(Node *) * (size_t)n);
    int k = 0;
    for (Node *s = p->body; s && s->kind == N_LOCAL; s = s->next) {
        bool all_plain = true;
        for (Node *item = s->a; item; item = item->next) {
            if (((item->flag & 1) && !small_local_array(item)) || (!(item->flag & 1) && (item->b || item->c))) {
                all_plain = false;   // a record, or an array the statement makes
                continue;
            }
            if (!name_taken(p, locals, k, item->text)) locals[k++] = item;
        }
        if (all_plain) s->slot = SLOT_LOCALS_BOUND;
    }
    p->nlocals = k;
    p->locals = locals;
    for (int i = 0; i < k; i++)
        if (locals[i]->flag & 1) {
            p->spare_arrays = (ArrayBlock **)tree_alloc(sizeof(ArrayBlock *) * (size_t)k);
            spare_keepers.push_back(p);
            break;
        }
}

// ---- FUNCTIONs that only read ----
// A FUNCTION whose body assigns only to its plain parameters, its leading
// locals and its own name, and calls nothing but the built-ins that only
// compute, changes nothing outside its activation while it runs. A record
// argument of it may then be read where it is instead of being copied: no
// one can see the difference.

// Whether evaluating x can only read: literals, variables, elements, fields,
// operators, and the built-ins that only compute, of such. Names are decided
// as evaluating them decides them.
static bool reads_only(Node *x) {
    if (!x) return true;
    switch (x->kind) {
    case N_NUM: case N_STR: return true;
    case N_NAME: return name_class(x) == RK_VAR;
    case N_NEG: case N_NOT: return reads_only(x->a);
    case N_BIN: case N_AND: case N_OR: return reads_only(x->a) && reads_only(x->b);
    case N_FIELD:
        if (!reads_only(x->a)) return false;
        if (x->flag & 1)
            for (Node *i = x->b; i; i = i->next)
                if (!reads_only(i)) return false;
        return true;
    case N_CALL: {
        int rk = name_class(x);
        if (!(rk == RK_VAR || (rk == RK_BUILTIN && builtin_pure(x->op)))) return false;
        for (Node *a = x->a; a; a = a->next)
            if (!reads_only(a)) return false;
        return true;
    }
    default: return false;
    }
}

// A plain parameter (no array, no AS type) or a leading local of p.
static bool own_plain_name(const Proc *p, const char *name) {
    for (const Node *q = p->params; q; q = q->next)
        if (strcmp(q->text, name) == 0) return !(q->flag & 1) && !q->b;
    for (int i = 0; i < p->nlocals; i++)
        if (strcmp(p->locals[i]->text, name) == 0) return !(p->locals[i]->flag & 1);
    return false;
}

// A field of a record parameter of p (AS TYPE, any depth), with indices
// that only read: where a SUB that only changes fields may write.
static bool own_field(const Proc *p, Node *t) {
    if (t->kind != N_FIELD || !reads_only(t)) return false;
    Node *root = t->a;
    while (root->kind == N_FIELD) root = root->a;
    if (root->kind != N_NAME) return false;
    for (const Node *q = p->params; q; q = q->next)
        if (strcmp(q->text, root->text) == 0) return !(q->flag & 1) && q->b;
    return false;
}

// Whether the statements s only read, assigning only to p's plain names
// (own_plain_name) and its own name, and with fields, to the fields of its
// record parameters too.
static bool reader_block(const Proc *p, Node *s, bool fields) {
    for (; s; s = s->next) {
        switch (s->kind) {
        case N_LOCAL:
            if (s->slot != SLOT_LOCALS_BOUND) return false;   // only the leading ones, of plain names
            break;
        case N_LET:
            for (Node *t = s->a; t; t = t->next) {
                if (fields && own_field(p, t)) continue;
                if (t->kind != N_NAME || (strcmp(t->text, p->name) != 0 && !own_plain_name(p, t->text))) return false;
            }
            if (!reads_only(s->b)) return false;
            break;
        case N_IF:
            if (!reads_only(s->a) || !reader_block(p, s->b, fields) || !reader_block(p, s->c, fields)) return false;
            break;
        case N_FOR:
            if (!own_plain_name(p, s->text) || !reads_only(s->a) || !reads_only(s->b) || !reads_only(s->c) ||
                !reader_block(p, s->d, fields))
                return false;
            break;
        case N_DO:
            if (!reads_only(s->a) || !reads_only(s->c) || !reader_block(p, s->b, fields)) return false;
            break;
        case N_SELECT:
            if (!reads_only(s->a)) return false;
            for (Node *cl = s->b; cl; cl = cl->next) {
                for (Node *item = cl->a; item; item = item->next)
                    if (!reads_only(item->a) || (item->kind == N_CASE_RANGE && !reads_only(item->b))) return false;
                if (!reader_block(p, cl->b, fields)) return false;
            }
            break;
        case N_RETURN: if (!reads_only(s->a)) return false; break;
        case N_EXIT: break;
        default: return false;
        }
    }
    return true;
}

static bool reader_body(Proc *p) {
    if (!p->is_function) return false;
    return p->is_def ? reads_only(p->body) : reader_block(p, p->body, false);
}

// A SUB whose body only reads, assigning only to its plain names and to
// the fields of its record parameters, moves no array element and replaces
// no record while it runs: a record parameter given an element or a field
// may then be an alias of that record instead of a reference path.
static bool field_writer_body(Proc *p) { return !p->is_function && reader_block(p, p->body, true); }

// What a call needs to know of the procedure, worked out at its first call
// (Proc.call_facts, Proc.nparams, Proc.locals).
[[gnu::noinline]] static int proc_facts_find(Proc *p) {
    int n = 0, facts = PF_KNOWN | PF_PLAIN;
    for (Node *q = p->params; q; q = q->next) {
        n++;
        if ((q->flag & 1) || q->b || q->c) facts &= ~PF_PLAIN;   // array, record or default
    }
    if (p->is_function && is_text_name(p->name)) facts |= PF_TEXT;
    leading_locals_find(p, n);
    p->param_chains = (unsigned char *)tree_alloc((size_t)(n + p->nlocals) + 1);
    n = 0;
    for (Node *q = p->params; q; q = q->next) p->param_chains[n++] = (unsigned char)param_chain(q);
    for (int i = 0; i < p->nlocals; i++) p->param_chains[n + i] = (unsigned char)param_chain(p->locals[i]);
    p->nparams = n;
    if (!(facts & PF_PLAIN) && reader_body(p)) facts |= PF_READER;   // only a record parameter can use it
    if (!(facts & PF_PLAIN) && field_writer_body(p)) facts |= PF_FIELDS;
    p->call_facts = facts;
    return facts;
}
static inline int proc_facts(Proc *p) { return p->call_facts ? p->call_facts : proc_facts_find(p); }

// A new local entry for a parameter, as tadd makes it, recorded as the next slot.
static inline VarEntry *slot_add(Scope *ns, Frame *f, Node *par) {
    VarEntry *e = &f->params[ns->nslots];
    *e = VarEntry{};
    e->name = par->text;
    if (param_text(par)) e->value.kind = V_STR;   // the empty string is stored as no text
    unsigned h = param_chain(par);
    e->next = f->table.chains[h];
    f->table.chains[h] = e;
    ns->nslots++;
    return e;
}

// The call's scope: released however the call ends. While an error unwinds,
// the line and file of the error stay for the handler that catches it.
struct CallScope {
    Scope scope;
    Frame *frame;
    Proc *proc;
    Scope *caller = nullptr;
    uint64_t caller_ctx = 0;   // the caller's name context
    bool entered = false;
    bool by_value = true;   // no parameter bound by reference or as an array, and no local array
    bool plain = true;      // no parameter bound by a reference path (Scope.plain_proc)
    CallScope(Proc *p) : proc(p) {   // proc_facts(p) has run
        frame = frame_free;
        if (frame->cap < p->nparams + p->nlocals || !frame->up) frame_make_room(frame, p->nparams + p->nlocals);
        frame_free = frame->up;
        // Field by field: a zeroing initialiser of the whole record costs more here.
        scope.locals = &frame->table;
        scope.outer = p->is_external ? nullptr : &globals;
        scope.proc = p;
        scope.result_kind = (p->call_facts & PF_TEXT) ? 1 : 0;
        scope.result = vnum(0);
        if (scope.result_kind) scope.result.kind = V_STR;
        scope.serial = scope_new_serial();
        scope.slots = frame->params;
        scope.nslots = 0;
        scope.unsettled = 1;
        scope.binding = 1;
        scope.added_chains = 0;
        scope.plain_proc = nullptr;
    }
    ~CallScope() {
        if (entered) {
            depth--;
            sc = caller;
            // The call added to no table of the caller's but the main
            // program's, by names the caller had not found: every name means
            // what it meant before the call.
            var_ctx = caller_ctx;
        }
        if (proc->spare_arrays && !scope.unsettled && scope.nslots == proc->nparams + proc->nlocals)
            local_arrays_keep(proc, frame);
        // A table with other names than the parameters (or an EXTERNAL
        // procedure's): every entry of the frame.
        if (scope.unsettled || proc->is_external) frame_clear_all(frame, &scope, proc);
        else frame_clear_params(frame, proc->param_chains, scope.nslots, by_value);
        frame_free = frame;
        vfree(&scope.result);
    }
    CallScope(const CallScope &) = delete;
    CallScope &operator=(const CallScope &) = delete;
};

// ---- binding -------------------------------------------------------------------

// The TYPE a parameter is declared AS (nullptr when there is no such TYPE),
// found once and kept in the node of its name: TYPEs are all defined before
// the program runs. Node.slot SLOT_PARAM_TYPE marks the node.
enum { SLOT_PARAM_TYPE = 0x50545950 };
static TypeDef *param_type(Node *par) {
    Node *t = par->b;
    if (t->slot != SLOT_PARAM_TYPE) {
        t->ref = find_type(t->text);
        t->slot = SLOT_PARAM_TYPE;
    }
    return (TypeDef *)t->ref;
}

// The kind checks on a bound value.
static void check_bound(const Value *v, Node *par, int argn, Proc *p) {
    if (!par->b && v->kind == V_NUM && !param_text(par)) return;   // the common case: a number for a number
    if (par->b) {
        TypeDef *t = param_type(par);
        if (v->kind != V_REC || !t || ((RecordBlock *)v->ref)->type != t)
            orv_fail("Argument %d for %s must be a structure %s", argn, p->name, par->b->text);
        return;
    }
    if (v->kind == V_REC)
        orv_fail("Argument %d for %s is a structure - declare the parameter as %s AS %s", argn, p->name, par->text,
                 ((RecordBlock *)v->ref)->type->name);
    if ((v->kind == V_STR) != param_text(par))
        orv_fail("Type mismatch in argument %d for %s (number/string)", argn, p->name);
}

// The binders of the rarer kinds stay out of line: their location buffers
// would otherwise enlarge the frame of every call.
[[gnu::noinline]] static void bind_array(CallScope *cs, Node *par, Node *arg, int argn, Proc *p) {
    const char *arg_name = nullptr;
    VarEntry *src = nullptr;
    RefPath *path = nullptr;
    if (arg->kind == N_NAME) {
        src = var_node_find(arg);   // cached, for a compiled call of the same statement
        if (src && src->is_array) arg_name = arg->text;
    } else if (arg->kind == N_FIELD && !(arg->flag & 1)) {
        LocBuf lb;
        Value *f = loc_node(arg, &lb, true);
        if (f->kind == V_ARR) {
            arg_name = arg->text;
            path = ref_from_loc(&lb);
        }
    }
    if (!arg_name) orv_fail("Argument %d for %s must be an array", argn, p->name);
    if (is_text_name(arg_name) != is_text_name(par->text)) {
        ref_free(path);
        orv_fail("Array type mismatch in argument %d for %s", argn, p->name);
    }
    VarEntry *e = slot_add(&cs->scope, cs->frame, par);
    cs->by_value = false;
    e->is_array = 1;
    e->owns_array = 0;
    if (path) {
        e->path = path;
    } else if (src->path) {
        e->path = ref_dup(src->path);
    } else {
        e->array = src->array;
    }
    if (e->path) cs->plain = false;
}

[[gnu::noinline]] static void bind_reference(CallScope *cs, Node *par, Node *arg, int argn, Proc *p) {
    LocBuf lb;
    Value *target = loc_node(arg, &lb, false);
    check_bound(target, par, argn, p);
    VarEntry *e = slot_add(&cs->scope, cs->frame, par);
    cs->by_value = false;
    e->path = ref_from_loc(&lb);
    if (e->path) cs->plain = false;
    else e->alias = lb.root_val;
}

// bind_reference for the common case, without a location: a numeric
// variable whose cache holds here without a lookup (name_quick_loc), for a
// plain numeric parameter. The caller's own parameters are such variables.
static inline bool bind_alias_quick(CallScope *cs, Node *par, Node *arg) {
    if (arg->kind != N_NAME || arg->slot != SLOT_VAR_CACHE || arg->ref_kind != RK_VAR || par->b) return false;
    NameCache *c = (NameCache *)arg->ref;
    if (c->name != arg->text || param_text(par)) return false;
    Value *v = name_quick_loc(arg, c);
    if (!v || v->kind != V_NUM) return false;
    VarEntry *e = slot_add(&cs->scope, cs->frame, par);
    cs->by_value = false;
    e->alias = v;
    return true;
}

// The evaluated argument *v becomes the parameter's value (*v is left a number).
static void bind_taken(CallScope *cs, Node *par, Value *v, int argn, Proc *p) {
    check_bound(v, par, argn, p);
    VarEntry *e = slot_add(&cs->scope, cs->frame, par);
    vfree(&e->value);
    e->value = *v;
    *v = vnum(0);
}

// The leading locals (Proc.locals) as slots after the parameters, each with
// its initial value (slot_add makes it as LOCAL would). Not while the
// debugger's hook is set: the debugger shows the local table as the
// statements build it. False when none were bound.
static bool bind_leading_locals(CallScope *cs, Proc *p) {
    if (!p->nlocals) return false;
    if (dbg_hook_fn) {
        cs->plain = false;   // the slots after the parameters are not there (Scope.plain_proc)
        return false;
    }
    for (int i = 0; i < p->nlocals; i++) {
        Node *item = p->locals[i];
        VarEntry *e = slot_add(&cs->scope, cs->frame, item);
        if (item->flag & 1) {   // an array, made as LOCAL makes it, freed with the frame or kept
            e->array = local_array_take(p, i);
            e->is_array = 1;
            e->owns_array = 1;
            cs->by_value = false;
        }
    }
    return true;
}

// A record for a parameter AS TYPE of a FUNCTION that only reads
// (PF_READER) or of a SUB that only changes fields (PF_FIELDS): the
// argument's own record, when it is a variable, element or
// field that the caches find here without any effect and that holds a record
// of that TYPE, instead of a copy. False, with nothing done, otherwise.
static bool bind_record_view(CallScope *cs, Node *par, Node *arg) {
    const Value *v;
    switch (arg->kind) {
    case N_NAME: {
        if (arg->slot != SLOT_VAR_CACHE || arg->ref_kind != RK_VAR) return false;
        const NameCache *c = (const NameCache *)arg->ref;
        v = c->ctx == var_ctx && c->name == arg->text ? c->val : nullptr;   // nullptr for an array or a path
        break;
    }
    case N_CALL: v = elem_quick(arg); break;
    case N_FIELD: v = field_quick(arg); break;
    default: return false;
    }
    if (!v || v->kind != V_REC || !v->ref || ((const RecordBlock *)v->ref)->type != param_type(par)) return false;
    VarEntry *e = slot_add(&cs->scope, cs->frame, par);
    e->alias = const_cast<Value *>(v);
    return true;
}

[[gnu::noinline]] static void bind_value(CallScope *cs, Node *par, Node *arg, int argn, Proc *p) {
    TempValue v;
    double x;
    if (eval_leaf_num(arg, &x) || eval_num_or(arg, &x, &v.v)) v.v = vnum(x);
    bind_taken(cs, par, &v.v, argn, p);
}

void orv_call_user(Value *out, Proc *p, Node *args) {
    *out = vnum(0);
    int facts = proc_facts(p);
    CallScope cs(p);
    Scope *ns = &cs.scope;
    // 1-3. Arguments, bound in the caller's scope.
    Node *par = p->params, *arg = args;
    int argn = 1;
    if (p->is_function && (facts & PF_PLAIN)) {
        // Every parameter a plain value (the common case): a number for a
        // number has nothing to check and no temporary to move.
        TempValue v;
        for (; par && arg; par = par->next, arg = arg->next, argn++) {
            double x;
            if (eval_leaf_num(arg, &x) || fast_num(arg, &x) || eval_num_or(arg, &x, &v.v)) {
                if (!param_text(par)) {
                    slot_add(ns, cs.frame, par)->value.num = x;
                    continue;
                }
                v.v = vnum(x);
            }
            bind_taken(&cs, par, &v.v, argn, p);
        }
    } else {
        for (; par && arg; par = par->next, arg = arg->next, argn++) {
            if (par->flag & 1) bind_array(&cs, par, arg, argn, p);
            else if (!p->is_function && arg_by_reference(arg)) {
                if (par->b) {
                    bool view = (facts & PF_FIELDS) && !dbg_hook_fn && bind_record_view(&cs, par, arg);
                    if (view) cs.by_value = false;
                    else bind_reference(&cs, par, arg, argn, p);
                } else if (!bind_alias_quick(&cs, par, arg)) {
                    bind_reference(&cs, par, arg, argn, p);
                }
            } else {
                double x;
                if (!par->b && !param_text(par) && (eval_leaf_num(arg, &x) || fast_num(arg, &x))) {
                    slot_add(ns, cs.frame, par)->value.num = x;   // a number for a number, as bind_value stores it
                    continue;
                }
                bool view = par->b && (facts & PF_READER) && !dbg_hook_fn && bind_record_view(&cs, par, arg);
                if (!view) bind_value(&cs, par, arg, argn, p);
            }
        }
    }
    if (arg) orv_fail("Wrong number of arguments for %s", p->name);
    for (Node *q = par; q; q = q->next)
        if (!q->c) orv_fail("Wrong number of arguments for %s", p->name);
    // 4. The recursion limit and the frame.
    if (depth + 1 > CALL_DEPTH_MAX) orv_fail("Recursion too deep (over %d calls)", (int)CALL_DEPTH_MAX);
    int caller_line = orv_cur_line;
    const char *caller_file = cur_file;
    cs.caller = sc;
    cs.caller_ctx = var_ctx;
    depth++;
    cs.entered = true;
    dbg_fr[depth] = CallFrame{p, caller_line, caller_file};
    // 5. The new scope. With every parameter bound the local table holds
    // exactly the parameters, so the activation is settled at once.
    if (!par) {
        bind_leading_locals(&cs, p);   // before the scope is entered: no cache has seen it
        ns->unsettled = 0;
        ns->binding = 0;
        if (cs.plain) ns->plain_proc = p;
    }
    sc = ns;
    var_ctx_new();
    if (par) {
        // 6. Defaults, in the new scope. A new entry changes what names mean
        // there, so its name caches start again (a new serial and context).
        for (; par; par = par->next) {
            TempValue v;
            eval(&v.v, par->c);
            if (v.v.kind == V_REC || v.v.kind == V_ARR || (v.v.kind == V_STR) != param_text(par))
                orv_fail("Default value of %s in %s has the wrong type (number/string)", par->text, p->name);
            var_epoch++;
            ns->serial = scope_new_serial();
            var_ctx_new();
            VarEntry *e = slot_add(ns, cs.frame, par);
            vfree(&e->value);
            e->value = v.v;
            v.v = vnum(0);
        }
        // Caches made while the defaults were evaluated start again when
        // the leading locals join the table.
        if (bind_leading_locals(&cs, p)) ns->serial = scope_new_serial();
        ns->unsettled = 0;   // the local table holds exactly the parameters and leading locals
        ns->binding = 0;
        if (cs.plain) ns->plain_proc = p;
        var_ctx_new();
    }
    // 7. The body.
    if (p->is_def) {
        TempValue r;
        eval(&r.v, p->body);
        if (r.v.kind == V_REC || r.v.kind == V_ARR || (r.v.kind == V_STR) != (ns->result_kind == 1))
            orv_fail("Function %s returns the wrong type (number/string)", p->name);
        vfree(&ns->result);
        ns->result = r.v;
        r.v = vnum(0);
    } else {
        int rc = exec_block(p->body);
        if (rc == DONE_EXIT_DO) orv_fail("EXIT DO outside a DO loop");
        if (rc == DONE_EXIT_FOR) orv_fail("EXIT FOR outside a FOR loop");
    }
    // 8. The result goes to the caller; the holder releases the rest. An
    // error leaves the line and file of the error for its handler instead.
    orv_cur_line = caller_line;
    cur_file = caller_file;
    if (ns->result.kind == V_NUM && !ns->result.str && !ns->result.ref) {
        // Field by field: RETURN has just stored them one by one, and a
        // copy of the whole record would wait for those stores to land.
        *out = vnum(ns->result.num);
        return;
    }
    *out = ns->result;
    ns->result = vnum(0);
}

// ---- CALL ----------------------------------------------------------------------

int exec_callstmt(Node *s) {
    Proc *p;
    if (s->flag & 1) {
        TempValue nv;
        eval(&nv.v, s->b);
        if (nv.v.kind != V_STR) orv_fail("CALL: the procedure name must be a string");
        char name[128];
        proc_name_upper(vtext(&nv.v), name);
        if (!name[0]) orv_fail("CALL: empty procedure name");
        p = orv_find_proc_here(name);
        if (!p) orv_fail("CALL: unknown procedure %s", name);
    } else {
        if (s->ref_kind == RK_PROC && s->ref) {
            p = (Proc *)s->ref;
        } else {
            p = orv_find_proc(s->text);
            if (!p) orv_fail("Unknown procedure %s", s->text);
            s->ref = p;
            s->ref_kind = RK_PROC;
        }
    }
    if (p->is_function) orv_fail("%s is a FUNCTION - use it in an expression, not with CALL", p->name);
    if (fast_call(s)) return DONE_OK;   // never for a computed name
    TempValue r;
    orv_call_user(&r.v, p, s->a);
    return DONE_OK;
}

// ---- LOCAL and SHARED ----------------------------------------------------------

void exec_local(Node *s) {
    // Only an activation of the procedure whose body s opens has slots
    // beyond the parameters, and then it bound the leading locals.
    if (s->slot == SLOT_LOCALS_BOUND && sc->proc && sc->nslots > sc->proc->nparams) return;
    for (Node *item = s->a; item; item = item->next) {
        unsigned h = param_chain(item);   // an item's name facts are a parameter's
        if (tfind_at(sc->locals, h, item->text)) continue;
        if (item->flag & 1) {
            ArrayBlock *a;
            if (item->c) a = arr_from_lit(item->c, item->a ? (int)item->a->num : 0, item->text);
            else a = arr_make(item->a, item->text, item->b ? item->b->text : nullptr, 0);
            VarEntry *e = var_add(sc->locals, item->text);
            e->is_array = 1;
            e->owns_array = 1;
            e->array = a;
        } else if (item->b) {
            TypeDef *t = find_type(item->b->text);
            if (!t) orv_fail("Unknown type %s (define it with TYPE ... END TYPE)", item->b->text);
            TempValue r;
            rec_new(&r.v, t, 1);
            VarEntry *e = var_add(sc->locals, item->text);
            vfree(&e->value);
            e->value = r.v;
            r.v = vnum(0);
        } else {
            var_add_at(sc->locals, item->text, h);
        }
    }
}

void exec_shared(Node *s) {
    if (!sc->proc) orv_fail("SHARED can be used only inside a SUB or FUNCTION");
    if (sc->outer) return;   // an internal procedure sees the main program's variables anyway
    const char *pname = sc->proc->name;
    for (Node *item = s->a; item; item = item->next) {
        const char *name = item->text;
        VarEntry *l = tfind(sc->locals, name);
        VarEntry *g = tfind(&globals, name);
        if (item->flag & 1) {
            if (!l) {
                if (!g || !g->is_array)
                    orv_fail("SHARED %s(): the main program has no array %s (DIM it before calling %s)", name, name, pname);
                VarEntry *e = var_add(sc->locals, name);
                e->is_array = 1;
                e->owns_array = 0;
                e->array = g->array;
            } else if (!(l->is_array && !l->owns_array && g && g->is_array && l->array == g->array)) {
                orv_fail("%s is already a local variable or parameter of %s", name, pname);
            }
        } else {
            if (!l) {
                if (!g) g = var_add(&globals, name);
                VarEntry *e = var_add(sc->locals, name);
                e->alias = &g->value;
            } else if (!(g && l->alias == &g->value)) {
                orv_fail("%s is already a local variable or parameter of %s", name, pname);
            }
        }
    }
}
