// interp/lexer.cpp - source text to tokens, and the token cursor.
// One pass over the bytes: blanks, line ends, dropped line numbers, comments,
// line continuations, strings, numbers, words and operators. The token texts
// live as long as the tree (tree_strdup). Also the small cursor operations
// and the front end's error raisers.
#include "lexer.h"
#include "errors.h"
#include "node.h"
#include "value.h"
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

Token *toks = nullptr;
int ntoks = 0;
int captoks = 0;
int tp = 0;

// ---- errors ------------------------------------------------------------------

[[noreturn]] static void raise_v(int line, const char *fmt, va_list ap) {
    va_list copy;
    va_copy(copy, ap);
    int need = vsnprintf(nullptr, 0, fmt, copy);
    va_end(copy);
    std::vector<char> buf(need > 0 ? (size_t)need + 1 : 1, 0);
    if (need > 0) vsnprintf(buf.data(), buf.size(), fmt, ap);
    orv_cur_line = line;
    cur_file = parse_file;
    perr("%s", buf.data());
}

static int cur_line() {
    if (ntoks == 0) return 1;
    int i = tp < ntoks ? tp : ntoks - 1;
    return toks[i].line;
}

void syntax_error(const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    raise_v(cur_line(), fmt, ap);
}

void syntax_error_at(int line, const char *fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    raise_v(line, fmt, ap);
}

// ---- token array ---------------------------------------------------------------

void add_tok(int kind, int line, double num, const char *text) {
    if (ntoks == captoks) {
        int cap = captoks ? captoks * 2 : 256;
        toks = (Token *)orv_xrealloc(toks, sizeof(Token) * (size_t)cap);
        captoks = cap;
    }
    toks[ntoks++] = Token{kind, line, num, text};
}

void lex_reset() {
    free(toks);
    toks = nullptr;
    ntoks = captoks = tp = 0;
}

// ---- lexer ---------------------------------------------------------------------

static int lex_line;   // current line of the scan

[[noreturn]] static void lex_error(const char *msg) {
    orv_cur_line = lex_line;
    cur_file = parse_file;
    perr("%s", msg);
}

static bool is_blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }
static bool is_alpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
static bool is_digit(char c) { return c >= '0' && c <= '9'; }

static int digit_in_base(char c, int base) {
    int d = -1;
    if (is_digit(c)) d = c - '0';
    else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
    return d >= 0 && d < base ? d : -1;
}

static bool last_is_eol() { return ntoks > 0 && toks[ntoks - 1].kind == T_EOL; }

// A "_" continues the line when only blanks, or blanks and a comment, follow
// it up to the newline (or the end of the text).
static bool continues_line(const char *p) {
    while (is_blank(*p)) p++;
    return *p == '\n' || *p == 0 || *p == '\'' || *p == '!';
}

// Decimal number at p (digits or "." digit); returns the position after it.
static const char *lex_decimal(const char *p) {
    const char *start = p;
    while (is_digit(*p)) p++;
    if (*p == '.') {
        p++;
        while (is_digit(*p)) p++;
    }
    size_t mantissa = (size_t)(p - start);
    // The exponent belongs to the number only with at least one digit.
    if (*p == 'E' || *p == 'e') {
        const char *q = p + 1;
        if (*q == '+' || *q == '-') q++;
        if (is_digit(*q)) {
            while (is_digit(*q)) q++;
            p = q;
        }
    }
    size_t whole = (size_t)(p - start);
    if (mantissa > 60 || whole > 70) lex_error("Number too long");
    char buf[80];
    memcpy(buf, start, whole);
    buf[whole] = 0;
    add_tok(T_NUM, lex_line, strtod(buf, nullptr), nullptr);
    return p;
}

// "&H", "&B", "&O" literal at p (on the "&"); nullptr when it is not one.
static const char *lex_based(const char *p) {
    char k = p[1];
    int base = (k == 'H' || k == 'h') ? 16 : (k == 'B' || k == 'b') ? 2 : (k == 'O' || k == 'o') ? 8 : 0;
    if (!base) return nullptr;
    const char *q = p + 2;
    if (digit_in_base(*q, base) < 0) return nullptr;
    double v = 0;
    for (int d; (d = digit_in_base(*q, base)) >= 0; q++) v = v * base + d;
    // A letter, digit, "$" or "_" right after means this was not a literal.
    if (is_alpha(*q) || is_digit(*q) || *q == '$' || *q == '_') return nullptr;
    if (v > 9007199254740992.0) lex_error("Number too long");
    add_tok(T_NUM, lex_line, v, nullptr);
    return q;
}

static const char *const two_char_ops[] = {"<=", "<>", ">=", "+=", "-=", "*=", "/=", "&="};
static const char *const one_char_ops[] = {"+", "-", "*", "/", "^", "&", "=", "<", ">", "(", ")",
                                           ",", ";", ":", "#", "\\", "{", "}", "."};

void lex(const char *text) {
    const char *p = text;
    lex_line = 1;
    bool line_start = true;
    // Inside an open "{" a line continues an array literal: its leading
    // digits are a value, not a line number.
    int braces = 0;
    for (;;) {
        orv_cur_line = lex_line;
        char c = *p;
        if (c == 0) break;
        // 1. Blanks.
        if (is_blank(c)) {
            p++;
            continue;
        }
        // 2. Line end.
        if (c == '\n') {
            if (ntoks > 0 && !last_is_eol()) add_tok(T_EOL, lex_line, 0, nullptr);
            lex_line++;
            line_start = true;
            p++;
            continue;
        }
        // 3. A leading line number is dropped.
        if (line_start && braces == 0 && is_digit(c)) {
            line_start = false;
            while (is_digit(*p)) p++;
            continue;
        }
        line_start = false;
        // 4. Comments run to the end of the line; the newline is handled above.
        if (c == '!' || c == '\'') {
            while (*p && *p != '\n') p++;
            continue;
        }
        // 5. Line continuation.
        if (c == '_' && continues_line(p + 1)) {
            while (*p && *p != '\n') p++;
            if (*p == '\n') {
                p++;
                lex_line++;
            }
            continue;
        }
        // 6. Strings.
        if (c == '"') {
            std::string s;
            p++;
            for (;;) {
                if (*p == 0 || *p == '\n') lex_error("Missing closing quote");
                if (*p == '"') {
                    if (p[1] == '"') {
                        s += '"';
                        p += 2;
                        continue;
                    }
                    p++;
                    break;
                }
                s += *p++;
            }
            add_tok(T_STR, lex_line, 0, tree_strdup(s.c_str()));
            continue;
        }
        // 7. Decimal numbers, also ".5".
        if (is_digit(c) || (c == '.' && is_digit(p[1]))) {
            p = lex_decimal(p);
            continue;
        }
        // 8. Numbers in other bases; otherwise "&" is an operator (below).
        if (c == '&') {
            const char *q = lex_based(p);
            if (q) {
                p = q;
                continue;
            }
        }
        // 9. Words, upper-cased, with a "$" directly after.
        if (is_alpha(c)) {
            const char *start = p;
            while (is_alpha(*p) || is_digit(*p) || *p == '_') p++;
            bool dollar = *p == '$';
            size_t n = (size_t)(p - start);
            std::string w(start, n);
            for (char &ch : w)
                if (ch >= 'a' && ch <= 'z') ch = (char)(ch - 'a' + 'A');
            if (dollar) {
                w += '$';
                p++;
            }
            // REM starts a comment only as the first token of a line.
            if (w == "REM" && (ntoks == 0 || last_is_eol())) {
                while (*p && *p != '\n') p++;
                continue;
            }
            add_tok(T_WORD, lex_line, 0, tree_strdup(w.c_str()));
            continue;
        }
        // 10. Operators, two-character ones first; "." only before a letter.
        const char *op = nullptr;
        for (const char *o : two_char_ops)
            if (c == o[0] && p[1] == o[1]) op = o;
        if (op) {
            add_tok(T_OP, lex_line, 0, op);
            p += 2;
            continue;
        }
        for (const char *o : one_char_ops)
            if (c == o[0]) op = o;
        if (op && !(c == '.' && !is_alpha(p[1]))) {
            if (c == '{') braces++;
            if (c == '}' && braces > 0) braces--;
            add_tok(T_OP, lex_line, 0, op);
            p++;
            continue;
        }
        // 11. Anything else.
        orv_cur_line = lex_line;
        cur_file = parse_file;
        perr("Unknown character '%c'", c);
    }
    // 12. The closing line end and the end of the program, on the last line
    // of the text (a final newline starts no line of its own).
    int last_line = (p > text && p[-1] == '\n' && lex_line > 1) ? lex_line - 1 : lex_line;
    if (ntoks > 0 && !last_is_eol()) add_tok(T_EOL, last_line, 0, nullptr);
    add_tok(T_END, last_line, 0, nullptr);
}

// ---- cursor --------------------------------------------------------------------

static bool word_eq(const Token &t, const char *w) { return t.kind == T_WORD && strcmp(t.text, w) == 0; }
static bool op_eq(const Token &t, const char *o) { return t.kind == T_OP && strcmp(t.text, o) == 0; }

int is_kw_at(int i, const char *word) { return i >= 0 && i < ntoks && word_eq(toks[i], word); }
int is_op_at(int i, const char *op) { return i >= 0 && i < ntoks && op_eq(toks[i], op); }

void tok_advance() {
    if (tp < ntoks - 1) tp++;
}

int accept_kw(const char *word) {
    if (!is_kw_at(tp, word)) return 0;
    tok_advance();
    return 1;
}

int accept_op(const char *op) {
    if (!is_op_at(tp, op)) return 0;
    tok_advance();
    return 1;
}

const char *tok_desc_at(int i) {
    if (i < 0 || i >= ntoks) return "end of program";
    switch (toks[i].kind) {
    case T_NUM: return "number";
    case T_STR: return "string";
    case T_EOL: return "end of line";
    case T_END: return "end of program";
    default: return toks[i].text;
    }
}

const char *tok_desc() { return tok_desc_at(tp); }

void expect_op(const char *op) {
    if (!accept_op(op)) syntax_error("Expected '%s', found: %s", op, tok_desc());
}

void expect_kw(const char *word) {
    if (!accept_kw(word)) syntax_error("Expected %s, found: %s", word, tok_desc());
}

void skip_nl() {
    while (tp < ntoks - 1 && (toks[tp].kind == T_EOL || op_eq(toks[tp], ":"))) tp++;
}

int at_line_end_at(int i) {
    if (i < 0 || i >= ntoks) return 1;
    const Token &t = toks[i];
    return t.kind == T_EOL || t.kind == T_END || op_eq(t, ":") || word_eq(t, "ELSE");
}

int at_stmt_end() { return at_line_end_at(tp); }

void unexpected_text() {
    if (is_kw_at(tp, "IF") && is_kw_at(tp - 1, "ELSE"))
        syntax_error("Unexpected text: IF - write ELSEIF (one word) for another condition");
    if (is_op_at(tp, ",") && tp > 0 && toks[tp - 1].kind == T_NUM && tp + 1 < ntoks && toks[tp + 1].kind == T_NUM)
        syntax_error("Unexpected text: , - the decimal point in numbers is . (12.5)");
    syntax_error("Unexpected text: %s", tok_desc());
}

void parse_stack_check() {
    orv_cur_line = cur_line();
    cur_file = parse_file;
    stack_check();
}

void need_line_end() {
    const Token &t = toks[tp];
    if (t.kind == T_EOL || t.kind == T_END || op_eq(t, ":")) return;
    unexpected_text();
}

void end_of_stmt() {
    need_line_end();
    if (toks[tp].kind != T_END) tok_advance();
}
