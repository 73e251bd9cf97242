// interp/value.h - the value record, arrays, records, variable tables and scopes.
// Every part of the interpreter passes Value records around; this header fixes
// their layout and the ownership rules: a value owns its content exclusively,
// assignment copies deeply, an empty text is always stored as nullptr.
// Not for: evaluation (eval.h) or statements (exec.h).
#pragma once
#include <cstddef>
#include <cstdint>

struct Node;
struct TypeDef;
// AddressSanitizer builds (g++ says so with a macro, clang with a feature
// test): the word-at-a-time text scans go byte by byte there, and what is
// remembered of a text block is checked against the block.
#if defined(__SANITIZE_ADDRESS__)
#define ORV_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ORV_ASAN 1
#endif
#endif
#ifdef ORV_ASAN
[[noreturn]] void text_changed_in_place();
#endif

struct ArrayBlock;
struct RecordBlock;

enum ValueKind { V_NUM = 0, V_STR = 1, V_REC = 2, V_ARR = 3 };

struct Value {
    int32_t kind;   // ValueKind
    double num;     // the number when kind is V_NUM, 0 otherwise
    char *str;      // owned UTF-8 text when kind is V_STR; nullptr is ""
    void *ref;      // owned RecordBlock (V_REC) or ArrayBlock (V_ARR)
};

// Arrays of 1 to 4 dimensions with inclusive bounds; one-dimensional arrays
// also grow as lists. Elements are contiguous, row-major.
enum { ARR_MAX_DIMS = 4, ARR_MAX_ELEMS = 50000000, REC_MAX_DEPTH = 20 };
struct ArrayBlock {
    int32_t ndims;                 // 1-4 (0 only for the one-element block of arr_make without bounds)
    int32_t lower[ARR_MAX_DIMS];   // lower bound per dimension
    int32_t size[ARR_MAX_DIMS];    // elements per dimension
    int32_t count;                 // total elements (a list's current length)
    Value *items;                  // count elements, or nullptr when nothing was allocated
    int32_t capacity;              // allocated slots when grown as a list; 0 means exactly count
    TypeDef *elem_type;            // element TYPE of an array of records, or nullptr
    int32_t pins;                  // >0 while an operation (SORT) forbids resizing
};

struct RecordBlock {
    TypeDef *type;
    Value *fields;                 // type->nfields values in declaration order
};

// Variable entries, 64 hash chains per table.
enum { VT_CHAINS = 64 };
struct VarEntry {
    const char *name;      // not owned: the tree outlives every table
    uint32_t is_array;
    uint32_t owns_array;   // 1 when the array is freed with the entry
    Value value;
    Value *alias;          // when set, reads and writes go there instead
    ArrayBlock *array;     // when is_array
    VarEntry *next;
    // A reference parameter to an array element or a record field (or an
    // array parameter borrowing a record's array field): the location is kept
    // as a container and a position and found again at every access, so that
    // the procedure may grow, shrink or replace the container safely. Owned by
    // the entry (freed with the scope, calls.cpp); nullptr otherwise. tadd
    // clears it.
    struct RefPath *path;
};
struct VarTable {
    VarEntry *chains[VT_CHAINS];
};

struct Proc;
struct Scope {
    VarTable *locals;
    VarTable *outer;       // globals for an internal procedure; nullptr for main and EXTERNAL
    Proc *proc;            // nullptr for the main program
    int result_kind;       // 0 number, 1 string (FUNCTION only)
    Value result;
    uint64_t serial;       // unique per activation (0 for main_scope): keys the name caches in nodes
    // Name resolution of a procedure activation (calls.cpp binds, vars.cpp reads):
    VarEntry *slots;       // the entries of the parameters bound so far, side by side in parameter order
    int nslots;
    int unsettled;         // 1 while the parameters are bound, and once the local table holds any
                           // other name (LOCAL, SHARED, a local of an EXTERNAL procedure); 0 for main_scope
    int binding;           // 1 while the parameters are bound; 0 for main_scope
    uint64_t added_chains; // bit i: chain i of the local table holds such another name (var_add)
    Proc *plain_proc;      // proc once every parameter is bound, each entry holding its own value, a
                           // variable's (alias) or an array's block: never a reference path;
                           // nullptr otherwise and for main_scope
};

// Process-wide runtime state.
extern VarTable globals;
extern Scope main_scope;
extern Scope *sc;
extern int depth;
extern uintptr_t stack_base;
extern size_t stack_usable;

// The largest single block (a text, an element vector) the interpreter asks
// for: 4 GiB. A larger request is exhausted memory at once, on every system,
// instead of a request that an overcommitting system grants and then kills
// the process for when the pages are touched.
constexpr size_t ORV_BLOCK_MAX = (size_t)1 << 32;

// Memory: never return nullptr. On exhaustion "Out of memory\n" goes to
// standard error and the process exits with 20 at once.
void *orv_xmalloc(size_t size);
void *orv_xrealloc(void *block, size_t size);
char *orv_xstrdup(const char *text);
[[noreturn]] void orv_out_of_memory();

// Values. None of these raise (except through memory exhaustion).
void vstr(Value *out, const char *text);      // text copied; "" or nullptr gives nullptr; *out is not looked at
void vstr_take(Value *out, char *heap_text);  // takes ownership of a heap text (freed when empty)
void vstr_bytes(Value *out, const char *s, size_t len);   // the len bytes at s copied (none when len is 0); *out is not looked at
void vset(Value *dst, const Value *src);      // deep copy, then release old content, then store
void vfree_content(Value *v);                 // vfree for a value that is not a number
// Release content; leaves number 0 or empty string. A number holds nothing,
// so the common case costs one test and no call.
inline void vfree(Value *v) {
    if (v->kind != V_NUM) vfree_content(v);
}
void orv_rec_release(Value *v);               // deep release of kind 2/3, leaves number 0
void orv_rec_dup(Value *dst, const Value *src); // deep copy of kind 2/3; dst not looked at
void arr_free(ArrayBlock *a);                 // releases every element, the vector and the block (nullptr allowed)
ArrayBlock *arr_dup(const ArrayBlock *a);     // deep copy with capacity 0 (exactly count slots) and no pins
inline Value vnum(double x) { Value v{}; v.kind = V_NUM; v.num = x; return v; }
inline const char *vtext(const Value *v) { return v->str ? v->str : ""; }

// Number to integer, rounding half up, saturating (NaN gives 0).
int orv_to_int(double x);
long long to_color(double x);
int orv_is_str_name(const char *name);

// UTF-8: lengths and positions count code points as u8_dec decodes them.
int u8_dec(const char *s, uint32_t *cp);      // bytes taken; 0 at the terminator
int u8_len(const char *s);
const char *u8_skip(const char *s, long n);
// The same two with the byte length known (len is strlen(s), or less for a
// prefix): characters that begin in the first len bytes of s, and the byte
// offset after at most n characters (stopping at len; *passed, when given,
// gets the number of characters passed). Both read 8 bytes at a time through
// ASCII text and never look past s[len - 1] except to finish a character.
long long u8_count(const char *s, size_t len);
size_t u8_advance(const char *s, size_t len, long long n, long long *passed = nullptr);
int u8_enc(uint32_t cp, char *out);           // 1-4 bytes, no terminator
size_t u8_cut(const char *s, size_t max_bytes); // longest prefix <= max_bytes ending on a character boundary
uint32_t u_lower(uint32_t cp);
uint32_t u_base(uint32_t cp);

// Number text. The buffer holds at least 32 bytes.
enum { NUM_BUF = 32 };
void num_core(double x, char *buf);
void orv_num_str(double x, char *buf);
int parse_number(const char *text, double *out); // 1 when the whole text is a number

// Whole file as heap text (terminated), "" allocated for an empty file, nullptr when unreadable.
char *orv_read_file(const char *path, size_t *len_out = nullptr);

// Tables.
unsigned vt_hash(const char *name);           // djb2 modulo 64
VarEntry *tfind(VarTable *t, const char *name);
VarEntry *tfind_at(VarTable *t, unsigned h, const char *name);   // the same, h being vt_hash(name)
VarEntry *tadd(VarTable *t, const char *name);
VarTable *vt_new();
void vt_free(VarTable *t);                    // releases every entry (values, owned arrays) and the table
void vt_clear(VarTable *t);                   // releases every entry, keeps the (possibly static) table

// Stack guard: raises "Out of stack space ..." when too deep.
void stack_check();
void stack_rearm();                           // restores the guard after a handled stack error
                                              // (call it where a TRY or the top level takes over an error)
uintptr_t orv_stack_here();                   // a frame address at the caller (for stack_base; immune to ASan fake stacks)

#ifdef ORV_FUZZ
// Fuzz builds only (never in a shipped binary): orv_fuzz_tick runs at every
// stack_check, that is every block and every expression, so a harness can end
// a run after a budget of steps or memory by throwing its own exception type;
// orv_fuzz_oom replaces the exit of orv_out_of_memory the same way; a single
// allocation above orv_fuzz_alloc_max (0: no limit) counts as exhausted memory.
extern void (*orv_fuzz_tick)();
extern void (*orv_fuzz_oom)();
extern size_t orv_fuzz_alloc_max;
#endif
