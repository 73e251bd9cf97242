// interp/builtins.h - calling built-ins: the dispatcher, the argument helpers
// for modules, the module entry points and the core built-ins' shared pieces.
// Everything here may raise (OrvError) unless its comment says otherwise.
#pragma once
#include "eval.h"
#include "heap_sys.h"
#include "node.h"
#include "value.h"
#include <cstddef>
#include <cstdint>
#include <cstring>

// ---- The dispatcher (dispatch.cpp) ----

// Checks and evaluates the arguments, sets the error area, dispatches by index
// and restores the error area. The result is owned by the caller (its old
// content is not looked at). Raises.
void call_builtin(Value *out, int idx, Node *args);
// The dispatch itself, without the error area handling.
void call_builtin_in(Value *out, int idx, Node *args);
// Error area (errors.h AREA_*) of a built-in's index.
int builtin_area(int idx);

// Argument i (from 0) as a number; a non-number gives "%s: argument %d must be a number".
double orv_argn(Value *args, int i, const char *name);
// Argument i as text, never nullptr ("" for an empty text); a non-string gives
// "%s: argument %d must be a string". The text stays owned by the argument vector.
const char *orv_args_(Value *args, int i, const char *name);
// Returns x; raises "Overflow or invalid numeric operation" when x is infinite or NaN.
double nres(double x);
// Counts an unevaluated argument chain and checks it against the table
// ("Wrong number of arguments for function %s"); returns the count.
int orv_argcount(Node *args, int idx, const char *name);
// 1 while ADDITEM's second argument was an array joined into one text, else 0.
extern int orv_listadd_array;

// ---- Text helpers of value.cpp (with the UTF-8 ones) ----
// strlen, a word at a time. Never raises.
size_t orv_strlen(const char *s);
// orv_strlen of blk, the start of a value's own text block (not a literal,
// not a piece), from text_measured (below) when it is that block. Never raises.
size_t text_block_len(const char *blk);
// memchr of the n bytes at s: the first c, or nullptr. Never raises.
// strcmp (the sign of the first difference of bytes as unsigned). Never raises.
int orv_strcmp(const char *a, const char *b);
const char *orv_memchr(const char *s, char c, size_t n);
// u8_advance on a terminated text of unknown length: the byte offset after
// at most n characters, stopping at the terminator (*passed, when given,
// gets the number of characters passed). Never raises.
size_t u8_advance_z(const char *s, long long n, long long *passed = nullptr);

// The order of two texts of la and lb bytes, as strcmp gives it (-1, 0 or
// 1): texts hold no zero byte, so a prefix comes first.
inline int text_order(const char *a, size_t la, const char *b, size_t lb) {
    int c = memcmp(a, b, la < lb ? la : lb);
    if (c == 0) c = la < lb ? -1 : (la > lb ? 1 : 0);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// ---- Texts read in place (dispatch.cpp) ----
// A text argument as its bytes, without a copy where the text can be read
// where it is: a literal, a plain variable's own text, a piece that MID$,
// LEFT$ or RIGHT$ cut from one, or CHR$'s character. Anything else is
// evaluated into own, which the view then points into.
enum : size_t { TV_UNMEASURED = SIZE_MAX };
struct TextView {
    const char *p;        // len bytes, not always followed by a terminator
    size_t len;           // TV_UNMEASURED: p is a whole terminated text not measured yet
    Value own;            // a value evaluated for the view, released with the view
    bool block;           // p is the start of a value's own text block (text_block_len measures it)
    char bytes[NUM_BUF];  // CHR$'s character or STR$'s number
    // The fields one by one: as one block the compiler clears them with a
    // slow string instruction, on every call of a text built-in.
    TextView() : p(""), len(0), block(false) {
        own.kind = V_NUM;
        own.num = 0;
        own.str = nullptr;
        own.ref = nullptr;
    }
    ~TextView() { vfree(&own); }
    size_t length() {   // len, measured when it was not yet
        if (len == TV_UNMEASURED) len = block ? text_block_len(p) : orv_strlen(p);
        return len;
    }
    TextView(const TextView &) = delete;
    TextView &operator=(const TextView &) = delete;
};
// Evaluates n as eval does, with the same errors in the same order: true
// with tv set when n gives a text, false with the value (a number or a
// structure) in tv->own. lend: nothing evaluated after n, up to the last
// use of the view, can run program code or assign (text_calm), so that a
// variable's text may be read in place. Raises.
bool text_view(Node *n, TextView *tv, bool lend);
// True when evaluating n can neither run program code nor assign: literals,
// plain variables, operators on them and the pure core built-ins of calm
// arguments. Never raises.
bool text_calm(const Node *n);
// The comparison n (OP_EQ to OP_GE) of two operands that give texts by their
// shape (text leaves or text built-ins), read as views: 1 or 0, with eval's
// errors in eval's order. Raises.
double text_compare_views(Node *n);
// Whether the built-in of index idx only computes from its arguments (text_calm's list).
bool builtin_pure(int idx);

// ---- Appending in place (text_append.cpp) ----
// The statement s (N_LET) when it is "v$ = v$ + text" or "v$ = v$ & text"
// for one plain string variable and a calm text: appends to the variable's
// own block, which grows geometrically, and returns true. Returns false,
// having changed nothing the statement could observe, for any other
// statement. Raises the statement's own errors.
bool text_append_in(Node *s);
// The same for a compiled append ("v$ = v$ + piece + ...", fastnum.cpp)
// whose pieces are already found: the len bytes at p of each, which may lie
// in v's own text. False, with nothing changed, where the statement would
// raise (the join's size limit, or no memory): the general way then runs it.
struct TextPiece {
    const char *p;
    size_t len;
};
bool text_append_quick(Value *v, const TextPiece *pieces, int n);
// The block that the last append grew: its owner, the text's length and
// the block's size, so that the next append to it needs no reallocation.
// It is known only while blk is set, and every way a value's text can be
// freed or reallocated clears it first (text_block_gone): vfree_content,
// orv_rec_release and orv_xrealloc (value.cpp), text_append_quick, and
// exec_let's own store of a text. Code that frees a value's text must go
// through those. The only other change of a block's text in place, a
// compiled copy of a text into a block that holds it (store_text,
// store_text_piece, store_text_join in fastnum.cpp), clears it first too,
// so it stays known across the statements between two appends.
struct TextGrown {
    const Value *owner;
    char *blk;
    size_t len, cap;
};
extern TextGrown text_grown;
// A block whose first len bytes are known to be ASCII characters (1-0x7F),
// so that a character position there is a byte offset (u8_ascii_known).
// Appending keeps it true; it is cleared with text_grown (text_block_gone).
// Four blocks are remembered, the oldest replaced: a loop that cuts pieces
// of two or three texts in turn (MID$(s$, i, 1) = MID$(a$, i, 1)) measures
// each once.
enum { TEXT_ASCII_BLOCKS = 4 };
struct TextAscii {
    const char *blk;
    size_t len;
};
extern TextAscii text_ascii[TEXT_ASCII_BLOCKS];
// The length of the last long text block that text_block_len measured, so
// that a long text searched or cut again and again (INSTR(p, t$, " ") in a
// loop) is not measured at every call. Appending keeps it true; it is
// cleared with text_grown (text_block_gone).
struct TextMeasured {
    const char *blk;
    size_t len;
};
extern TextMeasured text_measured;
// The block of a value's text is freed or may move: what was known of it goes.
inline void text_block_gone(const void *blk) {
    if (blk == text_grown.blk) text_grown.blk = nullptr;
#pragma GCC unroll TEXT_ASCII_BLOCKS
    for (TextAscii &a : text_ascii)
        if (blk == a.blk) a.blk = nullptr;
    if (blk == text_measured.blk) text_measured.blk = nullptr;
}
// Whether an old block known to hold have bytes (its text and terminator)
// takes a new text of len bytes in place: it is that big and not much
// bigger (texts of a sort trade places so).
inline bool block_takes(size_t have, size_t len) { return have >= len + 1 && have <= 2 * len + 64; }
// block_takes for the block blk itself, whose text and terminator are have
// bytes: for a longer text the allocator says what the block really holds
// (a text of 2 bytes has a block of 16 or 24), so texts of a few lengths
// taking turns in one variable ("yes", "no") keep one block.
inline bool block_takes_at(const char *blk, size_t have, size_t len) {
    if (have >= len + 1) return have <= 2 * len + 64;
    return block_takes(heap_block_size(blk), len);
}
// The number of ASCII characters that the text p starts with, measured at
// least up to the byte want when they reach it (text_ascii remembers how far
// they were measured, for the next call on the same block).
size_t u8_ascii_known(const char *p, size_t want);
// The characters of the len bytes of the whole text p (a block's start or a
// literal): the ASCII start measured for its block counts a byte each, so
// LEN of a long text that grows is not counted again from the start.
size_t text_chars(const char *p, size_t len);
// The same as text_append_in, with the shape tested here: every assignment
// passes through, and most are no append at all.
inline bool text_append_let(Node *s) {
    const Node *e = s->b, *t = s->a;
    // The operator first: one load decides most numeric assignments.
    if ((e->op != OP_ADD && e->op != OP_CAT) || e->kind != N_BIN) return false;
    // Only a target whose name cache, confirmed in this context, holds a
    // text. The first run of a statement goes the general way, which
    // confirms the cache; false is always safe.
    if (t->slot != SLOT_VAR_CACHE || t->next) return false;
    const NameCache *c = (const NameCache *)t->ref;
    if (c->ctx != var_ctx || c->name != t->text || !c->val) return false;
    if (c->val->kind != V_STR) return false;   // "n = n + 1": storing a number frees no text
    return text_append_in(s);
}

// ---- Text pieces (core_text.cpp and value.cpp), on len bytes at s ----
// MID$(s, start, count) with start and count rounded (count is len when not
// given): the piece is the *bytes bytes at s + *from. Never raises.
void text_mid(const char *s, size_t len, double start, double count, size_t *from, size_t *bytes);
// The same on a terminated text of unknown length (MID$ with a count).
void text_mid_z(const char *s, double start, double count, size_t *from, size_t *bytes);
// LEFT$(s, k): the byte length of the first k characters. Never raises.
size_t text_left(const char *s, size_t len, int k);
// RIGHT$(s, k): the offset of the last k characters (len for k <= 0). Never raises.
size_t text_right(const char *s, size_t len, int k);
// INSTR(start, s, find) with start rounded: the character position or 0. Never raises.
// block: s is the start of a text's block or a literal (what is known of
// its ASCII start may be used and kept).
double text_instr(double start, const char *s, size_t len, const char *find, size_t flen, bool block = false);
// VAL(s): 0 for a text of blanks only, else its number; raises "VAL: ... is
// not a number".
double text_val(const char *s);
// CHR$(c): its UTF-8 bytes in out (at least 4), returns their count; raises
// the CHR$ error for a code that is not a character.
int text_chr(double c, char *out);
// Whether CHR$ takes c: a whole number 1-1114111 that is not a surrogate.
bool is_char_code(double c);
// UCASE$ (upper) or LCASE$ of s into *res, a new text (*res is not looked
// at). Never raises.
void text_case(Value *res, const char *s, size_t len, bool upper);
// VAL(s) of a terminated text: 0 for a blank one; raises VAL's error for
// one that is not a number.
double text_val(const char *s);

// ---- Module entry points: all with one shape ----
// (result preset to number 0, index, evaluated arguments owned by the
// dispatcher, their count, the built-in's name). A module that keeps a text
// copies it. Until a module is built its entry point raises an honest error
// (mod_stubs.cpp); the module's own file replaces that stub.
void orv_gui_builtin(Value *res, int idx, Value *args, int n, const char *name);   // 122-289 (GAME too)
void orv_game_builtin(Value *res, int idx, Value *args, int n, const char *name);  // 140-206, called by GUI
void orv_snd_builtin(Value *res, int idx, Value *args, int n, const char *name);   // 321-326
void orv_net_builtin(Value *res, int idx, Value *args, int n, const char *name);   // 327-357
void orv_serial_builtin(Value *res, int idx, Value *args, int n, const char *name);// 371-379
// Entry points that take the argument nodes unevaluated.
void orv_db_builtin(Value *res, int idx, Node *args, const char *name);            // 358-370
void net_bytes(Value *res, int idx, Node *args, const char *name);                 // 347-349
void serial_bytes(Value *res, int idx, Node *args, const char *name);              // 377-378
void orv_sprite_hit_any(Value *res, Node *args, const char *name);                 // HITANY
void orv_find_path(Value *res, Node *args, const char *name);                      // FINDPATH
void orv_draw_poly(Value *res, Node *args, const char *name);                      // DRAWPOLY
// DROPPED and PRINTERS: a malloc'd vector of heap texts in *texts (taken over
// by the caller) and their count.
int orv_gui_dropped(char ***texts);
int lp_list(char ***texts);
// Lets the GUI handle its pending window messages (no event runs). Never raises.
void gui_idle();

// ---- Core built-ins (core_*.cpp) ----
// Each computes the core indices it owns and returns true, or returns false
// for an index that is not its own. Arguments are evaluated and counted.
bool core_math(Value *res, int idx, Value *args, int n, const char *name);
bool core_text(Value *res, int idx, Value *args, int n, const char *name);
bool core_sys(Value *res, int idx, Value *args, int n, const char *name);
bool core_files(Value *res, int idx, Value *args, int n, const char *name);
// Core built-ins that take their argument nodes unevaluated (counted already).
void bi_callfunc(Value *res, int idx, Node *args, const char *name);   // CALLFUNC, CALLFUNC$
void bi_files(Value *res, Node *args, const char *name);               // FILES
void bi_strbytes(Value *res, Node *args, const char *name);            // STRBYTES
void bi_bytes_s(Value *res, Node *args, const char *name);             // BYTES$
void bi_printstyle(Value *res, Node *args, const char *name);          // PRINTSTYLE

// ---- Random numbers (core_math.cpp) ----
// One generator of our own on every build, so all builds print one sequence:
// s = s * 214013 + 2531011 (32 bits), value (s >> 16) & 0x7FFF, first seed 1.
// The generator's state (builtin_pieces.cpp); the compiled RND of
// fastnum.cpp draws from it too, and puts it back when its root gives up.
extern uint32_t orv_rnd_state;
inline int orv_rand15() {                // next value 0-32767
    orv_rnd_state = orv_rnd_state * 214013u + 2531011u;   // unsigned: wraps modulo 2^32 by definition
    return (int)((orv_rnd_state >> 16) & 0x7FFF);
}
void orv_srand(uint32_t seed);
void orv_randomize();                  // RANDOMIZE: seeds with (clock ticks XOR seconds since 1970)

// ---- Number and text pieces (pure, never raise) ----
// Digits of v (0..2^53) in base 16 or 2, upper case, zero-padded to digits.
// buf holds at least 72 bytes.
void orv_radix_text(uint64_t v, int base, int digits, char *buf);
// UCASE$ mapping of one code point.
uint32_t u_upper(uint32_t cp);

// ---- Files (core_files.cpp) ----
// FILES pattern test, ASCII case-insensitive: "*" and "#?" any run, "?" one
// character, "(a|b)" alternatives (nesting allowed). Runs in time bounded by
// pattern length x name length per alternative expansion; never raises.
bool wild_match(const char *pattern, const char *name);
// FILES order: names ending in "/" first, then ASCII case-insensitive.
int name_cmp(const char *a, const char *b);

// Binary data in number arrays (one byte 0-255 per element).
// The first n elements of the named array as a malloc'd byte vector (the caller frees).
unsigned char *orv_bytes_in(Node *arg, long long n, const char *name);
// Replaces the named number array's content by n elements holding bytes (lower bound 1).
void orv_bytes_out(Node *arg, const unsigned char *bytes, long long n, const char *name);

// ---- Digests (core_sys.cpp); need the crypto library of the build ----
// 1 when this build can compute SHA-256. Never raises.
bool orv_have_sha256();
// Out 32 bytes. Raise "%s: this build has no SHA-256 support yet" without the library.
void orv_sha256(const unsigned char *text, size_t len, unsigned char out[32]);
void orv_hmac_sha256(const unsigned char *key, size_t key_len, const unsigned char *text, size_t len,
                     unsigned char out[32]);
// 64 lower-case hex digits or 44 Base64 characters, as a heap text. Never raises.
char *orv_digest_text(const unsigned char *bytes, size_t count, bool base64);

// ---- Printing style (core_sys.cpp) ----
// The 6-byte style marker of LPRINT text: byte 31, font letter, two size
// digits, bold and italic flags; lp_style_pending asks for it before the next text.
extern char lp_style[7];
extern int lp_style_pending;

// Runs a shell command with the console as its output (captured == nullptr) or
// into a malloc'd text with CR LF turned into LF; flushes our output first and
// starts a new console column. Returns the exit status, or -1. Never raises.
int run_command_sys(const char *command, char **captured);
