// interp/lexer.h - the token array and the cursor the parsers move over it.
// lex() turns one whole source text into tokens before any parsing starts;
// the parsers never look at characters. The cursor helpers here are shared by
// the expression and statement parsers, the prescan and the check-mode guard.
// Not for: deciding what a word means (the parsers compare texts).
#pragma once

enum TokKind { T_NUM = 0, T_STR = 1, T_WORD = 2, T_OP = 3, T_EOL = 4, T_END = 5 };

struct Token {
    int kind;            // TokKind
    int line;            // source line (from 1) on which the token starts
    double num;          // value of a number token
    const char *text;    // word (upper case, "$" kept), operator or string contents; nullptr otherwise
};

// The token array of the file being parsed. Module loading saves and restores
// all four. The array always ends with an end-of-line token and one T_END.
extern Token *toks;
extern int ntoks;
extern int captoks;
extern int tp;

// Appends the tokens of text (up to its terminating zero byte) to the array.
// Raises (perr) "Missing closing quote", "Number too long" or
// "Unknown character '%c'" with orv_cur_line at the offending line.
void lex(const char *text);
void add_tok(int kind, int line, double num, const char *text);
// Forgets the token array (for tests and harnesses that lex many buffers).
void lex_reset();

// Cursor operations, all on the token at tp. None of them moves past T_END.
int accept_kw(const char *word);        // 1 and advances when the token is that word
int accept_op(const char *op);          // the same for an operator
void expect_op(const char *op);         // raises "Expected '%s', found: %s"
void expect_kw(const char *word);       // raises "Expected %s, found: %s"
int is_kw_at(int i, const char *word);  // no move; false outside the array
int is_op_at(int i, const char *op);
const char *tok_desc();                 // "number", "string", "end of line", "end of program" or the text
const char *tok_desc_at(int i);
void tok_advance();                     // one token on, never past T_END
void skip_nl();                         // over line ends and ":"
int at_stmt_end();                      // end of line, end of program, ":" or ELSE
int at_line_end_at(int i);
void end_of_stmt();                     // consumes a line end or ":"; leaves T_END; else "Unexpected text"
void need_line_end();                   // the same test without consuming
[[noreturn]] void unexpected_text();    // "Unexpected text: %s" with its teaching variants
// stack_check for the parsers: a too deep nesting is reported at the current
// token's line and file (not at a line left from lexing). Raises.
void parse_stack_check();

// Front-end errors: set orv_cur_line (current token, or the given line) and
// cur_file (parse_file), then raise through perr. Never return.
[[noreturn]] void syntax_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
[[noreturn]] void syntax_error_at(int line, const char *fmt, ...) __attribute__((format(printf, 2, 3)));
