// interp/parse_stmt.cpp - the statement parser: one statement at the cursor,
// blocks up to their closing words, procedures, declarations (CONST, DIM,
// LOCAL, TYPE, DATA), file statements and the main program with the
// procedures after its END.
// Divisions: helpers, assignment and calls, PRINT/INPUT, blocks, files,
// declarations, procedures, statement dispatch, blocks and the program.
#include "btab.h"
#include "checks.h"
#include "driver.h"
#include "errors.h"
#include "lexer.h"
#include "modules.h"
#include "parser.h"
#include "value.h"
#include <cstring>
#include <string>

// Reads statements at the shared cursor tp and builds their tree. parse_program calls parse_block,
// which sends each statement through guarded to parse_statement; block statements call parse_block
// again with their own closing words. A statement parser starts on its keyword and stops at the
// first token it does not own, and its caller checks the statement end. Declarations such as
// CONST, DATA and TYPE return no node and fill the program-wide tables, so their order in the
// source counts. In check mode chk_guard catches a failed statement and moves the cursor on.
// in_proc and plocals hold the state of the procedure being read.
int option_base = 0;
// 1 for degrees, 0 for radians. The last OPTION ANGLE parsed decides for the program as a whole.
int option_degrees = 0;
// 1 while the body of a SUB or FUNCTION is parsed. CONST, TYPE and nested procedures are refused
// then, and RETURN is allowed. A DEF does not set it.
int in_proc = 0;
// Set before an error that leaves no point in going on; chk_guard then passes the error outwards
// instead of recovering.
int parse_fatal = 0;
// When set, it runs every guarded step in place of the check-mode guard. It must return the node
// of the step, or nullptr.
Node *(*parse_guard)(Node *(*step)()) = nullptr;

enum { MAX_DIMS = 4, MAX_INPUT_TARGETS = 64 };

// ---- helpers ----------------------------------------------------------------------

static Token &cur() { return toks[tp]; }
static bool cur_word() { return cur().kind == T_WORD; }
static bool word_at(int i) { return i >= 0 && i < ntoks && toks[i].kind == T_WORD; }
static bool ends_dollar(const char *s) {
    size_t n = strlen(s);
    return n > 0 && s[n - 1] == '$';
}
static bool plain_word() { return cur_word() && !is_reserved(cur().text); }

// Appends a chain to a list kept as (head, tail pointer).
struct Chain {
    // tail points at the place where the next node is to be linked: head itself while the list is
    // empty. It points into the object, so a Chain must not be copied or moved.
    Node *head = nullptr;
    Node **tail = &head;
    void add(Node *n) {
        // Declarations yield no node, and adding their nullptr must leave the list as it is.
        if (!n) return;
        *tail = n;
        while (n->next) n = n->next;
        // n may itself be a chain; the loop above has walked to its last node, so the next
        // addition goes behind the whole of it.
        tail = &n->next;
    }
};

static Node *expr_list() {
    Chain c;
    c.add(parse_expr());
    while (accept_op(",")) c.add(parse_expr());
    return c.head;
}

static Node *lvalue_list() {
    Chain c;
    c.add(parse_lvalue());
    while (accept_op(",")) c.add(parse_lvalue());
    return c.head;
}

// Index of the ")" matching the "(" at i on the same line, or -1.
static int matching_paren(int i) {
    // In A(B(1), 2) the depth runs 1, 2, 1, 0 and the last ")" is returned. The search works on
    // tokens without moving the cursor and gives up at the line end.
    int depth = 0;
    for (; i < ntoks; i++) {
        if (toks[i].kind == T_EOL || toks[i].kind == T_END) return -1;
        if (is_op_at(i, "(")) depth++;
        else if (is_op_at(i, ")") && --depth == 0) return i;
    }
    return -1;
}

// The same five operators stand in compound_code; a new one has to be added in both places.
static bool is_compound_at(int i) {
    return is_op_at(i, "+=") || is_op_at(i, "-=") || is_op_at(i, "*=") || is_op_at(i, "/=") || is_op_at(i, "&=");
}

// The two arrays run in parallel: "-=" at index 1 gives OP_SUB. 0 means no compound operator, and
// the cursor stays where it is.
static int compound_code() {
    static const char *const ops[] = {"+=", "-=", "*=", "/=", "&="};
    static const int codes[] = {OP_ADD, OP_SUB, OP_MUL, OP_DIV, OP_CAT};
    for (int i = 0; i < 5; i++)
        if (is_op_at(tp, ops[i])) return codes[i];
    return 0;
}

// ---- assignment and calls ---------------------------------------------------------------

static Node *parse_let() {
    // Handles both forms. A, B = 0 chains the targets on a with one value in b. X *= 2 + 3 is
    // stored as X = X * (2 + 3), since the right side is parsed as a whole expression.
    Node *n = nn(N_LET);
    int start = tp;
    Node *target = parse_lvalue();
    if (int code = compound_code()) {
        Node *op = nn(N_BIN);
        op->op = code;
        // Remembers the place behind the operator before the cursor goes back to the target, so
        // the right side can be read from there.
        int after = tp + 1;
        tp = start;   // the target is parsed a second time: one node reads, one writes
        op->a = parse_lvalue();
        tp = after;
        op->b = parse_expr();
        n->a = target;
        n->b = op;
        return n;
    }
    Chain c;
    c.add(target);
    while (accept_op(",")) c.add(parse_lvalue());
    n->a = c.head;
    expect_op("=");
    n->b = parse_expr();
    return n;
}

// A name used as a statement: a call of a built-in or of a SUB, or an assignment.
static Node *name_statement() {
    // Decides by looking ahead: a name alone on its line is a call, one followed by "=", ",", "."
    // or a compound operator is an assignment. With a "(" the token behind the matching ")"
    // decides.
    const char *written = cur().text;
    // A reserved word never names a variable or a procedure, whatever follows it.
    if (is_reserved(written)) syntax_error("Unknown statement: %s", written);
    const char *name = strchr(written, '.') ? written : mname(written);
    bool call = false;
    if (is_op_at(tp + 1, "(")) {
        int close = matching_paren(tp + 1);
        // An unclosed "(" is left to the assignment parser, which raises the error where the text
        // breaks off.
        if (close < 0) return parse_let();
        int a = close + 1;
        // "(" and "." count as well as "=", because S$(2)(1:3) = "abc" and P(1).X = 5 go on after
        // the first closing parenthesis.
        bool assign = is_op_at(a, "=") || is_op_at(a, "(") || is_op_at(a, ".") || is_compound_at(a);
        if (assign) return parse_let();
        call = true;
    } else if (at_line_end_at(tp + 1)) {
        call = true;
    } else if (is_op_at(tp + 1, "=") || is_op_at(tp + 1, ",") || is_op_at(tp + 1, ".") || is_compound_at(tp + 1)) {
        return parse_let();
    }
    int bid = builtin_id(name);
    if (!call) {
        if (bid >= 0) syntax_error("%s is written with parentheses: %s(...)", written, written);
        syntax_error("Unknown statement: %s", written);
    }
    if (bid >= 0) {
        // The built-in is parsed as an ordinary expression and wrapped, so its arguments take the
        // same path as in a formula.
        Node *s = nn(N_BUILTIN_STMT);
        s->a = parse_primary();
        return s;
    }
    // The name is taken for a SUB without looking it up, since the SUB may stand further down.
    // call_nodes keeps the node for the later check.
    Node *s = call_node(nn(N_CALLSTMT));
    s->text = name;
    tok_advance();
    if (accept_op("(")) {
        if (!accept_op(")")) {
            s->a = expr_list();
            expect_op(")");
        }
    }
    return s;
}

// The node joins the call checks only once it has its name or its computed
// form, so a CALL that fails before that leaves no nameless call behind.
static Node *parse_call() {
    Node *n = nn(N_CALLSTMT);
    tok_advance();   // CALL
    // Text in quotes or a name ending in $ makes this a computed call: flag is 1, b holds the
    // expression for the name, and the arguments follow after commas without parentheses.
    if (cur().kind == T_STR || (cur_word() && !is_reserved(cur().text) && ends_dollar(cur().text))) {
        call_node(n);
        n->flag = 1;
        n->b = parse_expr();
        Chain c;
        while (accept_op(",")) c.add(parse_expr());
        n->a = c.head;
        return n;
    }
    if (!plain_word()) syntax_error("Expected a procedure name after CALL");
    n->text = strchr(cur().text, '.') ? cur().text : mname(cur().text);
    call_node(n);
    tok_advance();
    // CALL P and CALL P() both end up with no arguments: the second accept_op takes the ")" and so
    // skips the list.
    if (accept_op("(") && !accept_op(")")) {
        n->a = expr_list();
        expect_op(")");
    }
    return n;
}

// ---- PRINT and INPUT ----------------------------------------------------------------------

static void channel_separator() {
    // PRINT #1 with nothing behind the number is complete, so a separator is needed only when
    // items follow.
    if (accept_op(":") || accept_op(",")) return;
    if (at_stmt_end()) return;
    syntax_error("Expected ':' or ',' after the channel number");
}

// Whether the token at i can begin a PRINT item (an expression or TAB).
static bool starts_item_at(int i) {
    // Only chooses between two error messages in print_items. NOT and TAB are reserved words that
    // may still begin an item.
    const Token &t = toks[i];
    if (t.kind == T_NUM || t.kind == T_STR) return true;
    if (t.kind == T_WORD) return !is_reserved(t.text) || strcmp(t.text, "NOT") == 0 || strcmp(t.text, "TAB") == 0;
    return is_op_at(i, "(") || is_op_at(i, "-") || is_op_at(i, "+") || is_op_at(i, "#");
}

// Separators become nodes of their own, in order: A; B, gives expression, semicolon, expression,
// comma. A separator at the end therefore stays visible in the chain.
static void print_items(Node *n) {
    Chain items;
    // True right after an item, when only a separator or the end may follow. Separators themselves
    // may be repeated, as in A;;B.
    bool after_item = false;
    while (!at_stmt_end()) {
        if (is_op_at(tp, ";") || is_op_at(tp, ",")) {
            items.add(nn(is_op_at(tp, ";") ? N_PR_SEMI : N_PR_COMMA));
            tok_advance();
            after_item = false;
            continue;
        }
        if (after_item) {
            // Another item is a missing separator; anything else (a second
            // comparison, a stray ")") is left for the statement end to refuse.
            if (starts_item_at(tp)) syntax_error("Missing ';' or ',' between PRINT items");
            break;
        }
        if (is_kw_at(tp, "TAB") && is_op_at(tp + 1, "(")) {
            Node *t = nn(N_PR_TAB);
            tok_advance();
            tok_advance();
            t->a = parse_expr();
            expect_op(")");
            items.add(t);
        } else {
            Node *e = nn(N_PR_EXPR);
            e->a = parse_expr();
            items.add(e);
        }
        after_item = true;
    }
    n->a = items.head;
}

// flag is 0 for PRINT and 2 for LPRINT. Only PRINT takes a channel, which goes to d; the items
// hang on a.
static Node *parse_print(int flag) {
    Node *n = nn(N_PRINT);
    n->flag = flag;
    tok_advance();
    if (flag == 0 && accept_op("#")) {
        n->d = parse_expr();
        channel_separator();
    }
    print_items(n);
    return n;
}

// The channel goes to d, the prompt to a and the targets to b. Channel and PROMPT exclude each
// other, as the second is tried only without a "#".
static Node *parse_input(int kind) {
    Node *n = nn(kind);
    tok_advance();
    if (kind == N_LINPUT) tok_advance();   // INPUT after LINE
    if (accept_op("#")) {
        n->d = parse_expr();
        if (!accept_op(":") && !accept_op(",")) syntax_error("Expected ':' or ',' after the channel number");
    } else if (accept_kw("PROMPT")) {
        n->a = parse_expr();
        expect_op(":");
    }
    Chain c;
    int count = 0;
    for (;;) {
        // Counted before the target is parsed, so 64 targets pass and the 65th raises.
        if (++count > MAX_INPUT_TARGETS) syntax_error("Too many variables in INPUT");
        c.add(parse_lvalue());
        if (!accept_op(",")) break;
    }
    n->b = c.head;
    return n;
}

// ---- blocks ---------------------------------------------------------------------------------

static const char *const if_closers[] = {"ELSEIF", "ELSE", "END IF", nullptr};
// After ELSE only END IF closes, so a second ELSE or an ELSEIF arrives as a statement and is
// refused there.
static const char *const else_closers[] = {"END IF", nullptr};
static const char *const case_closers[] = {"CASE", "END SELECT", nullptr};
static const char *const do_closers[] = {"LOOP", nullptr};
static const char *const for_closers[] = {"NEXT", nullptr};
static const char *const try_closers[] = {"CATCH", "END TRY", nullptr};
static const char *const catch_closers[] = {"END TRY", nullptr};
static const char *const sub_closers[] = {"END SUB", nullptr};
static const char *const function_closers[] = {"END FUNCTION", nullptr};
// closes_here treats the bare END specially: it closes the main program only when the line ends
// behind it, so END ROW is still a statement.
static const char *const main_closers[] = {"END", nullptr};

// The condition is in a, the THEN part in b and the ELSE part in c, for the one-line and the block
// form alike.
static Node *parse_if() {
    Node *n = nn(N_IF);
    int line = cur().line;
    tok_advance();
    n->a = parse_expr();
    expect_kw("THEN");
    // Anything but a line end or ":" after THEN selects the one-line form, which takes no END IF.
    if (!(cur().kind == T_EOL || cur().kind == T_END || is_op_at(tp, ":"))) {
        n->b = parse_inline();
        if (accept_kw("ELSE")) n->c = parse_inline();
        return n;
    }
    end_of_stmt();
    n->b = parse_block(if_closers);
    // last is the innermost IF so far. IF A, ELSEIF B, ELSE becomes IF A whose c is IF B, and the
    // ELSE block hangs on that inner one; a single END IF closes them all.
    Node *last = n;
    for (;;) {
        if (is_kw_at(tp, "ELSEIF")) {
            Node *e = nn(N_IF);
            tok_advance();
            e->a = parse_expr();
            expect_kw("THEN");
            end_of_stmt();
            e->b = parse_block(if_closers);
            last->c = e;
            last = e;
            continue;
        }
        if (accept_kw("ELSE")) {
            end_of_stmt();
            last->c = parse_block(else_closers);
        }
        break;
    }
    expect_end("IF", line);
    return n;
}

// a holds the tested value and b the chain of N_CASE clauses. A clause has its tests in a and its
// body in b; flag 1 marks CASE ELSE, which has no tests.
static Node *parse_select() {
    Node *n = nn(N_SELECT);
    int line = cur().line;
    tok_advance();
    expect_kw("CASE");
    n->a = parse_expr();
    end_of_stmt();
    Chain clauses;
    for (;;) {
        // parse_block leaves the closing word unread, so every round starts at the next CASE, at
        // END SELECT or at the end of the file.
        skip_nl();
        if (cur().kind == T_END) syntax_error_at(line, "Missing END SELECT");
        if (is_kw_at(tp, "END") && is_kw_at(tp + 1, "SELECT")) {
            tok_advance();
            tok_advance();
            break;
        }
        if (!is_kw_at(tp, "CASE")) syntax_error("Expected CASE, found: %s", tok_desc());
        Node *c = nn(N_CASE);
        tok_advance();
        if (accept_kw("ELSE")) {
            c->flag = 1;
        } else {
            Chain tests;
            // CASE 1 TO 5, IS > 10, 20 gives a range, a comparison and a value, in that order.
            // Operands stop below comparisons, so TO and the comma are left for this loop.
            do {
                Node *t;
                if (accept_kw("IS")) {
                    int code = relop_here();
                    if (!code) syntax_error("Expected a comparison operator after IS");
                    t = nn(N_CASE_IS);
                    t->op = code;
                    tok_advance();
                    t->a = parse_add();
                } else {
                    Node *v = parse_add();
                    if (is_kw_at(tp, "TO")) {
                        t = nn(N_CASE_RANGE);
                        tok_advance();
                        t->a = v;
                        t->b = parse_add();
                    } else {
                        t = nn(N_CASE_VALUE);
                        t->a = v;
                    }
                }
                tests.add(t);
            } while (accept_op(","));
            c->a = tests.head;
        }
        end_of_stmt();
        c->b = parse_block(case_closers);
        clauses.add(c);
    }
    n->b = clauses.head;
    return n;
}

// flag describes the condition after DO (in a) and op the one after LOOP (in c): 0 none, 1 WHILE,
// 2 UNTIL. Both may be given in one loop.
static Node *parse_do() {
    Node *n = nn(N_DO);
    int line = cur().line;
    tok_advance();
    if (accept_kw("WHILE")) n->flag = 1;
    else if (accept_kw("UNTIL")) n->flag = 2;
    if (n->flag) n->a = parse_expr();
    end_of_stmt();
    n->b = parse_block(do_closers);
    if (!accept_kw("LOOP")) syntax_error_at(line, "Missing LOOP for this DO");
    if (accept_kw("WHILE")) n->op = 1;
    else if (accept_kw("UNTIL")) n->op = 2;
    if (n->op) n->c = parse_expr();
    return n;
}

// The variable is in text, start, limit and step in a, b and c, and the body in d. c stays nullptr
// without STEP.
static Node *parse_for() {
    Node *n = nn(N_FOR);
    int line = cur().line;
    tok_advance();
    if (!plain_word()) syntax_error("Expected a variable name after FOR");
    const char *written = cur().text;
    const char *name = strchr(written, '.') ? written : mname(written);
    // The loop variable does not go through parse_lvalue, so the CONST and built-in tests and the
    // written mark are done here.
    if (const ConstDef *c = find_const(name))
        syntax_error("%s is a CONST (line %d) - it cannot %s", written, c->line, "be a FOR variable");
    if (ends_dollar(written)) syntax_error("FOR loop variable must be numeric");
    // As for any assignment target: the body could never read such a variable.
    if (builtin_taken(name))
        syntax_error("%s is the name of a built-in function - choose another name for the variable", written);
    n->text = name;
    chk_mark_written(name);
    tok_advance();
    expect_op("=");
    n->a = parse_expr();
    expect_kw("TO");
    n->b = parse_expr();
    if (accept_kw("STEP")) n->c = parse_expr();
    end_of_stmt();
    n->d = parse_block(for_closers);
    if (!accept_kw("NEXT")) syntax_error_at(line, "Missing NEXT for this FOR");
    // The name after NEXT is optional. Given, it is qualified like the one after FOR before the
    // two are compared, so they match inside a module too.
    if (cur_word() && !at_stmt_end()) {
        const char *w = cur().text;
        const char *q = strchr(w, '.') ? w : mname(w);
        if (strcmp(q, name) != 0) syntax_error("NEXT %s does not match FOR %s", w, written);
        tok_advance();
    }
    return n;
}

// CATCH may be left out, in which case b stays nullptr.
static Node *parse_try() {
    Node *n = nn(N_TRY);
    int line = cur().line;
    tok_advance();
    end_of_stmt();
    n->a = parse_block(try_closers);
    if (accept_kw("CATCH")) {
        end_of_stmt();
        n->b = parse_block(catch_closers);
    }
    expect_end("TRY", line);
    return n;
}

// At the end of the file the error names the line where the block began, as the cursor is far from
// it by then. Otherwise the token found is reported. Both words are taken only when both match.
void expect_end(const char *word, int start_line) {
    if (cur().kind == T_END) syntax_error_at(start_line, "Missing END %s for the block started on this line", word);
    if (!is_kw_at(tp, "END") || !is_kw_at(tp + 1, word)) syntax_error("Expected END %s, found: %s", word, tok_desc());
    tok_advance();
    tok_advance();
}

// ---- files --------------------------------------------------------------------------------

static int word_choice(const char *const *words) {
    // words must end with nullptr. Callers turn the returned index into a code, so the order in
    // their lists is part of the meaning; -1 leaves the cursor unmoved.
    for (int i = 0; words[i]; i++)
        if (is_kw_at(tp, words[i])) {
            tok_advance();
            return i;
        }
    return -1;
}

// Reads two forms into one node: OPEN #1: NAME F$, ... and OPEN F$ FOR INPUT AS #1. In both a is
// the channel, b the name and c the record length; op tells them apart, 1 to 3 for the first and
// 10 to 13 for the second.
static Node *parse_open() {
    Node *n = nn(N_OPEN);
    tok_advance();
    if (accept_op("#")) {
        n->a = parse_expr();
        expect_op(":");
        expect_kw("NAME");
        n->b = parse_expr();
        // 3 is the code of ACCESS OUTIN, the mode used when no ACCESS option follows.
        n->op = 3;
        while (accept_op(",")) {
            if (accept_kw("ACCESS")) {
                static const char *const w[] = {"INPUT", "OUTPUT", "OUTIN", nullptr};
                int k = word_choice(w);
                if (k < 0) syntax_error("Expected INPUT, OUTPUT or OUTIN after ACCESS");
                n->op = k + 1;
            } else if (accept_kw("CREATE")) {
                static const char *const w[] = {"NEW", "OLD", "NEWOLD", nullptr};
                // NEW is stored as 1, OLD as 0 and NEWOLD as 2. Without CREATE the zeroed flag
                // therefore means OLD.
                static const int flags[] = {1, 0, 2};
                int k = word_choice(w);
                if (k < 0) syntax_error("Expected NEW, OLD or NEWOLD after CREATE");
                n->flag = flags[k];
            } else if (accept_kw("ORGANIZATION")) {
                static const char *const w[] = {"SEQUENTIAL", "STREAM", "RELATIVE", nullptr};
                int k = word_choice(w);
                if (k < 0) syntax_error("Expected SEQUENTIAL or RELATIVE after ORGANIZATION");
                // SEQUENTIAL and STREAM are stored alike as 0; only RELATIVE, the third word,
                // gives 1.
                n->num = k == 2 ? 1 : 0;
            } else if (accept_kw("RECTYPE")) {
                static const char *const w[] = {"DISPLAY", "INTERNAL", nullptr};
                // The word is checked but not stored, so either choice leaves the node the same.
                if (word_choice(w) < 0) syntax_error("Expected DISPLAY or INTERNAL after RECTYPE");
            } else if (accept_kw("RECSIZE")) {
                accept_kw("VARIABLE");
                n->c = parse_expr();
            } else {
                syntax_error("Unknown OPEN option: %s", tok_desc());
            }
        }
        return n;
    }
    n->b = parse_expr();
    expect_kw("FOR");
    static const char *const modes[] = {"INPUT", "OUTPUT", "APPEND", "RANDOM", nullptr};
    int k = word_choice(modes);
    if (k < 0) syntax_error("Expected INPUT, OUTPUT, APPEND or RANDOM after FOR");
    // The first form uses 1 to 3, so these modes start at 10: APPEND at index 2 gives 12.
    n->op = 10 + k;
    expect_kw("AS");
    accept_op("#");
    n->a = parse_expr();
    if (accept_kw("LEN")) {
        expect_op("=");
        n->c = parse_expr();
    }
    return n;
}

// WRITE # and READ #: channel, optional ", RECORD n", then ":" or ",".
static Node *channel_record(int kind) {
    // The channel is in a, the record number in b and the values or variables in c.
    Node *n = nn(kind);
    tok_advance();   // WRITE / READ
    tok_advance();   // #
    n->a = parse_expr();
    // A comma may also be the plain separator before the items, so it is taken here only when
    // RECORD follows it.
    if (is_op_at(tp, ",") && is_kw_at(tp + 1, "RECORD")) {
        tok_advance();
        tok_advance();
        n->b = parse_expr();
    }
    if (!accept_op(":") && !accept_op(",")) {
        if (kind == N_READ_CH && at_stmt_end()) syntax_error("READ # needs at least one variable");
        need_line_end();
        return n;
    }
    if (kind == N_WRITE_CH) {
        // WRITE may end right after the separator and then has no values; READ must name a
        // variable.
        if (!at_stmt_end()) n->c = expr_list();
    } else {
        if (at_stmt_end()) syntax_error("READ # needs at least one variable");
        n->c = lvalue_list();
    }
    return n;
}

// FIELD #1, 10 AS A$, 5 AS B$ gives one N_ITEM per pair, with the expression in a and the variable
// name in text.
static Node *parse_field_ch() {
    Node *n = nn(N_FIELD_CH);
    tok_advance();
    tok_advance();
    n->a = parse_expr();
    expect_op(",");
    Chain items;
    do {
        Node *it = nn(N_ITEM);
        it->a = parse_expr();
        expect_kw("AS");
        if (!plain_word()) syntax_error("Expected a variable name after AS");
        it->text = strchr(cur().text, '.') ? cur().text : mname(cur().text);
        tok_advance();
        items.add(it);
    } while (accept_op(","));
    n->b = items.head;
    return n;
}

// parse_statement calls this only when "#" follows the word, so both tokens are passed without a
// test. Without record a comma is left for the statement end to refuse.
static Node *channel_only(int kind, bool record) {
    Node *n = nn(kind);
    tok_advance();
    tok_advance();
    n->a = parse_expr();
    if (record && accept_op(",")) n->b = parse_expr();
    return n;
}

// flag is 1 for POINTER BEGIN, 2 for POINTER END and 3 for RECORD, which alone has an expression
// in b.
static Node *parse_set() {
    Node *n = nn(N_SET);
    tok_advance();
    tok_advance();
    n->a = parse_expr();
    expect_op(":");
    if (accept_kw("POINTER")) {
        if (accept_kw("BEGIN")) n->flag = 1;
        else if (accept_kw("END")) n->flag = 2;
        else syntax_error("Expected BEGIN or END after POINTER");
    } else if (accept_kw("RECORD")) {
        n->flag = 3;
        n->b = parse_expr();
    } else {
        syntax_error("Expected POINTER or RECORD after SET #");
    }
    return n;
}

static Node *parse_ask() {
    Node *n = nn(N_ASK);
    tok_advance();
    tok_advance();
    n->a = parse_expr();
    expect_op(":");
    Chain items;
    do {
        Node *it = nn(N_ITEM);
        static const char *const w[] = {"FILESIZE", "RECORD", "POINTER", nullptr};
        int k = word_choice(w);
        if (k < 0) syntax_error("Expected FILESIZE, RECORD or POINTER after ASK #");
        // FILESIZE is 1, RECORD 2 and POINTER 3, from their places in w. The target is parsed as
        // an lvalue and so counts as written.
        it->flag = k + 1;
        it->a = parse_lvalue();
        items.add(it);
    } while (accept_op(","));
    n->b = items.head;
    return n;
}

// ---- declarations -------------------------------------------------------------------------

static Node *bound_list(bool *empty) {
    // "(" already taken. "()" is a single N_BOUND with flag 2.
    *empty = false;
    if (is_op_at(tp, ")")) {
        Node *b = nn(N_BOUND);
        b->flag = 2;
        tok_advance();
        *empty = true;
        return b;
    }
    Chain c;
    int dims = 0;
    do {
        // Four dimensions pass and the fifth raises, before its bound is read.
        if (++dims > MAX_DIMS) syntax_error("Too many dimensions (max %d)", MAX_DIMS);
        Node *b = nn(N_BOUND);
        Node *e = parse_expr();
        if (accept_kw("TO")) {
            b->a = e;
            b->b = parse_expr();
        } else {
            b->b = e;
            // A(5) has no lower bound expression; the OPTION BASE in force at this moment is
            // stored in num instead. A later OPTION BASE does not change arrays already parsed.
            // A(2 TO 5) has both expressions and leaves num at 0.
            b->num = option_base;
        }
        c.add(b);
    } while (accept_op(","));
    expect_op(")");
    return c.head;
}

// The type is only named here and not looked up, so this place needs no earlier definition.
static Node *type_after_as(const char *item_name) {
    if (ends_dollar(item_name)) syntax_error("A structure name cannot end with $: %s", item_name);
    if (!cur_word()) syntax_error("Expected a type name after AS");
    Node *t = nn(N_NAME);
    t->text = tname(cur().text);
    tok_advance();
    return t;
}

// One DIM / REDIM / SHARE item (qualified) or LOCAL item (unqualified).
static Node *dim_item(const char *kw, bool local) {
    const char *written = cur().text;
    const char *name = local ? written : (strchr(written, '.') ? written : mname(written));
    Node *it = nn(local ? N_NAME : N_DIM_ITEM);
    it->text = name;
    tok_advance();
    if (accept_kw("AS")) {
        // flag differs by node kind: on N_DIM_ITEM 1 means a single record without dimensions, on
        // a LOCAL's N_NAME it means that parentheses follow.
        if (!local) it->flag = 1;
        it->b = type_after_as(written);
        return it;
    }
    // A plain LOCAL name is complete here. DIM has no such form: without AS it needs a "(".
    if (local && !is_op_at(tp, "(")) return it;
    expect_op("(");
    bool empty;
    it->a = bound_list(&empty);
    if (local) it->flag = 1;
    if (accept_op("=")) {
        // A = {1, 2, 3} list sets the size itself, so bounds such as A(3) = {...} are refused and
        // only A() is accepted.
        if (!empty)
            syntax_error("%s %s(...) = {...}: with { } the size comes from the values - %s %s() = {...}", kw, written,
                         kw, written);
        it->c = parse_arr_lit(written);
    }
    if (accept_kw("AS")) {
        // Refuses a value list together with AS in either order: A() = {...} AS T and A() AS T =
        // {...}. In the second the "=" stands one token beyond the type name.
        if (it->c || (empty && is_op_at(tp + 1, "="))) {
            if (local) syntax_error("LOCAL %s() AS ...: a list of records starts empty - then APPEND", written);
            syntax_error("DIM %s() AS ...: a list of records starts empty - DIM %s() AS Type, then APPEND", written,
                         written);
        }
        it->b = type_after_as(written);
    }
    return it;
}

// SHARE with dimensions comes through here as N_DIM too; kw serves the error messages only. flag 1
// on the statement means REDIM PRESERVE.
static Node *parse_dim(int kind, const char *kw) {
    Node *n = nn(kind);
    tok_advance();
    if (kind == N_REDIM && accept_kw("PRESERVE")) n->flag = 1;
    Chain items;
    do {
        if (!plain_word()) syntax_error("Expected an array name");
        const char *w = cur().text;
        const char *q = strchr(w, '.') ? w : mname(w);
        if (const ConstDef *c = find_const(q))
            syntax_error("%s is a CONST (line %d) - it cannot %s", w, c->line, "be an array or a structure");
        items.add(dim_item(kw, false));
    } while (accept_op(","));
    n->a = items.head;
    return n;
}

static Node *parse_local() {
    Node *n = nn(N_LOCAL);
    tok_advance();
    Chain items;
    do {
        if (!plain_word()) syntax_error("Expected a variable name after LOCAL");
        const char *w = cur().text;
        if (builtin_taken(w)) syntax_error("%s is the name of a built-in function - choose another name", w);
        if (const ConstDef *c = find_const(mname(w)))
            syntax_error("%s is a CONST (line %d) - it cannot %s", w, c->line, "be a LOCAL variable - choose another name");
        items.add(dim_item("LOCAL", true));
        // Added after dim_item has read the bounds, so a use of the same name inside them is not
        // yet treated as the local one.
        if (in_proc) plocals.push_back(w);   // stays unqualified in the procedure
    } while (accept_op(","));
    n->a = items.head;
    return n;
}

static Node *parse_shared() {
    Node *n = nn(N_SHARED);
    tok_advance();
    Chain items;
    do {
        if (!plain_word()) syntax_error("Expected a variable name after SHARED");
        const char *w = cur().text;
        if (const ConstDef *c = find_const(mname(w)))
            syntax_error("%s is a CONST (line %d) - it cannot %s", w, c->line,
                         "be SHARED - a CONST is seen everywhere already");
        Node *it = nn(N_NAME);
        it->text = w;
        tok_advance();
        // NAME() declares an array and sets flag 1. Any other parenthesis is not taken here and
        // fails at the end of the statement.
        if (is_op_at(tp, "(") && is_op_at(tp + 1, ")")) {
            tok_advance();
            tok_advance();
            it->flag = 1;
        }
        items.add(it);
    } while (accept_op(","));
    n->a = items.head;
    return n;
}

// PUBLIC and SHARE without dimensions: names, each optionally "(" commas ")";
// the names go to *into when given.
static void name_list(const char *what, std::vector<const char *> *into) {
    // Parentheses may hold commas but no bounds: A(,) reads like A. No node is made, and the names
    // are dropped when into is nullptr.
    do {
        if (!plain_word()) syntax_error("Expected a name after %s", what);
        if (into) into->push_back(cur().text);
        tok_advance();
        if (accept_op("(")) {
            while (accept_op(",")) {
            }
            expect_op(")");
        }
    } while (accept_op(","));
}

static Node *parse_share() {
    // SHARE name(dimensions) is a DIM; SHARE name [()] only declares.
    if (word_at(tp + 1) && is_op_at(tp + 2, "(") && !is_op_at(tp + 3, ")") && !is_op_at(tp + 3, ","))
        return parse_dim(N_DIM, "SHARE");
    // Nothing is left to run for a SHARE without dimensions, so no node is returned.
    tok_advance();
    name_list("SHARE", nullptr);
    return nullptr;
}

static void parse_const() {
    if (in_proc) syntax_error("CONST goes outside SUB and FUNCTION - at the top of the program or module");
    tok_advance();
    do {
        if (!plain_word()) syntax_error("Expected a name after CONST, found: %s", tok_desc());
        const char *w = cur().text;
        const char *q = strchr(w, '.') ? w : mname(w);
        int line = cur().line;
        if (builtin_taken(w))
            syntax_error("%s is the name of a built-in function - choose another name for the CONST", w);
        // procs holds only the procedures parsed so far, so proc_names is asked as well.
        if (proc_names.count(q) || orv_find_proc(q))
            syntax_error("%s is a procedure - choose another name for the CONST", w);
        if (const ConstDef *c = find_const(q))
            syntax_error("%s is a CONST (line %d) - it cannot %s", w, c->line, "be defined again");
        tok_advance();
        expect_op("=");
        // Folded before the name is entered: in CONST A = 1, B = A + 1 the second sees A and
        // becomes 2, while CONST A = A + 1 finds no A and is refused.
        Node *lit = const_fold(parse_expr(), w);
        if (ends_dollar(w) && lit->kind != N_STR) syntax_error("CONST %s: a name with $ needs a string", w);
        if (!ends_dollar(w) && lit->kind == N_STR) syntax_error("CONST %s: a string needs a name with $ (%s$)", w, w);
        consts.push_back(ConstDef{q, lit, line});
    } while (accept_op(","));
}

// Takes single literals, not expressions: a CONST name is refused, and in 1 + 2 the part after 1
// is left for the statement end to refuse. DATA -5 has its sign worked in here; a sign before text
// is an error.
static void parse_data() {
    if (parse_file) syntax_error("DATA cannot be used in a MODULE (READ in the program would mix them)");
    tok_advance();
    if (at_stmt_end()) syntax_error("DATA needs at least one value");
    do {
        double sign = 1;
        bool signed_ = false;
        if (is_op_at(tp, "+") || is_op_at(tp, "-")) {
            sign = is_op_at(tp, "-") ? -1 : 1;
            signed_ = true;
            tok_advance();
        }
        Token &t = cur();
        if (t.kind == T_NUM) {
            data_items.push_back(DataItem{0, t.line, sign * t.num, nullptr});
        } else if (t.kind == T_STR && !signed_) {
            data_items.push_back(DataItem{1, t.line, 0, t.text});
        } else {
            syntax_error("DATA: expected a number or text in quotes, found: %s", tok_desc());
        }
        tok_advance();
    } while (accept_op(","));
}

static void parse_type() {
    if (in_proc) syntax_error("TYPE cannot be inside a SUB or FUNCTION");
    int line = cur().line;
    tok_advance();
    if (!cur_word() || is_reserved(cur().text) || ends_dollar(cur().text))
        syntax_error("Invalid type name: %s", tok_desc());
    const char *written = cur().text;
    // Outside a module the name stays as written; inside one mname qualifies it, so the same name
    // in another module does not clash.
    const char *name = parse_file ? mname(written) : written;
    if (find_type(name)) syntax_error("Type %s is already defined", written);
    tok_advance();
    end_of_stmt();
    std::vector<TypeField> fields;
    for (;;) {
        skip_nl();
        if (cur().kind == T_END) syntax_error_at(line, "TYPE %s without END TYPE", written);
        if (is_kw_at(tp, "END") && is_kw_at(tp + 1, "TYPE")) break;
        do {
            if (!plain_word()) syntax_error("Expected a field name, found: %s", tok_desc());
            // Bounds and type start as nullptr, which stands for a plain field.
            TypeField f{cur().text, nullptr, nullptr};
            for (const TypeField &g : fields)
                if (strcmp(g.name, f.name) == 0) syntax_error("Duplicate field %s in TYPE %s", f.name, written);
            tok_advance();
            bool list = false;
            if (accept_op("(")) f.bounds = bound_list(&list);
            if (accept_kw("AS")) {
                if (ends_dollar(f.name)) syntax_error("A structure field cannot end with $: %s", f.name);
                if (!cur_word()) syntax_error("Expected a type name after AS");
                const char *tn = tname(cur().text);
                // A record that holds itself directly would have no end. A list such as KIDS() AS
                // NODE inside TYPE NODE is allowed, because it starts empty.
                if (strcmp(tn, name) == 0 && !list) syntax_error("TYPE %s cannot contain itself", written);
                f.type_name = tn;
                tok_advance();
            }
            fields.push_back(f);
        } while (accept_op(","));
        end_of_stmt();
    }
    if (fields.empty()) syntax_error("TYPE %s has no fields", written);
    tok_advance();
    tok_advance();   // END TYPE
    // The fields were collected in a vector because their number was unknown; the final record
    // lives in the arena with the tree. It joins types last, so a TYPE that fails on the way
    // leaves no half-built entry.
    TypeDef *t = (TypeDef *)tree_alloc(sizeof(TypeDef));
    t->name = name;
    t->nfields = (int)fields.size();
    t->line = line;
    t->fields = (TypeField *)tree_alloc(sizeof(TypeField) * fields.size());
    for (size_t i = 0; i < fields.size(); i++) t->fields[i] = fields[i];
    t->next = types;
    types = t;
}

// Takes effect on what is parsed afterwards for BASE, since bound_list copies option_base into the
// bounds it reads.
static void parse_option() {
    tok_advance();
    if (accept_kw("BASE")) {
        if (cur().kind != T_NUM || (cur().num != 0 && cur().num != 1)) syntax_error("Allowed: OPTION BASE 0 or 1");
        option_base = (int)cur().num;
        tok_advance();
    } else if (accept_kw("ANGLE")) {
        if (accept_kw("DEGREES")) option_degrees = 1;
        else if (accept_kw("RADIANS")) option_degrees = 0;
        else syntax_error("Allowed: OPTION ANGLE DEGREES or RADIANS");
    } else {
        syntax_error("Unknown option: %s", tok_desc());
    }
}

static void parse_use() {
    // Modules were loaded by the prescan; here the statement is only skipped.
    tok_advance();
    // With a file name the rest of the statement, AS and ALL included, is passed over.
    if (cur().kind == T_STR) {
        while (!at_stmt_end()) tok_advance();
        return;
    }
    do {
        if (!cur_word()) syntax_error("Expected a module name after USE: GUI, GAME, GPIO or \"file.bas\"");
        tok_advance();
    } while (accept_op(","));
}

// ---- procedures -------------------------------------------------------------------------------

namespace {
struct InProcScope {   // in_proc is restored however the body is left
    int saved = in_proc;
    InProcScope() { in_proc = 1; }
    ~InProcScope() { in_proc = saved; }
};
struct ProcLocals {    // a procedure's locals end with it, however it is left
    ProcLocals() { plocals.clear(); }
    ~ProcLocals() { plocals.clear(); }
};
}

// Called behind the "(", and takes the ")" too. Once one parameter has a default, every later one
// needs it: (A, B = 2, C) is refused at C.
static Node *parse_params() {
    Chain c;
    bool need_default = false;
    if (accept_op(")")) return nullptr;
    do {
        if (!plain_word()) syntax_error("Expected a parameter name");
        const char *w = cur().text;
        if (const ConstDef *k = find_const(mname(w)))
            syntax_error("%s is a CONST (line %d) - it cannot %s", w, k->line, "be a parameter - choose another name");
        if (builtin_taken(w)) syntax_error("%s is the name of a built-in function - choose another parameter name", w);
        for (Node *p = c.head; p; p = p->next)
            if (strcmp(p->text, w) == 0) syntax_error("Duplicate parameter %s", w);
        Node *p = nn(N_PARAM);
        p->text = w;
        plocals.push_back(w);   // stays unqualified in the procedure
        tok_advance();
        if (accept_op("(")) {
            while (accept_op(",")) {
            }
            expect_op(")");
            // Marks an array parameter. The commas inside the parentheses are read but not
            // counted.
            p->flag = 1;
        }
        if (accept_kw("AS")) p->b = type_after_as(w);
        if (accept_op("=")) {
            if (p->flag || p->b) syntax_error("Only a number or string parameter can have a default value: %s", w);
            p->c = parse_expr();
            need_default = true;
        } else if (need_default) {
            syntax_error("Parameter %s needs a default value too (parameters with defaults go at the end)", w);
        }
        c.add(p);
    } while (accept_op(","));
    expect_op(")");
    return c.head;
}

// On entry the cursor is on SUB, FUNCTION or DEF. The order matters: the old locals are cleared,
// the parameters fill plocals, the record is entered in procs, and the body is parsed last. Should
// the body fail, the record stays in procs.
void parse_proc(int external) {
    int line = cur().line;
    const char *kw = cur().text;
    bool is_sub = strcmp(kw, "SUB") == 0, is_def = strcmp(kw, "DEF") == 0;
    ProcLocals locals;
    tok_advance();
    if (!plain_word()) syntax_error("Expected a procedure name");
    const char *written = cur().text;
    const char *name = strchr(written, '.') ? written : mname(written);
    if (builtin_id(name) >= 0) syntax_error("%s is the name of a built-in function", written);
    if (orv_find_proc(name)) syntax_error("Procedure %s is already defined", written);
    tok_advance();
    Proc *p = (Proc *)tree_alloc(sizeof(Proc));
    p->name = name;
    p->is_function = !is_sub;
    p->is_external = external;
    p->is_def = is_def;
    p->line = line;
    p->file = parse_file;
    if (accept_op("(")) p->params = parse_params();
    p->next = procs;   // registered before the body: it may call itself
    procs = p;
    if (is_def) {
        // A DEF has one expression as its body and no closing words, so it is done here without
        // setting in_proc.
        expect_op("=");
        p->body = parse_expr();
        return;
    }
    end_of_stmt();
    InProcScope scope;
    p->body = parse_block(is_sub ? sub_closers : function_closers);
    expect_end(is_sub ? "SUB" : "FUNCTION", line);
}

// ---- statement dispatch -------------------------------------------------------------------

// A statement word that is followed by "=" is an ordinary name.
static bool as_name() { return is_op_at(tp + 1, "="); }

static Node *one_expr_stmt(int kind) {
    Node *n = nn(kind);
    tok_advance();
    n->a = parse_expr();
    return n;
}

static Node *opt_expr_stmt(int kind) {
    Node *n = nn(kind);
    tok_advance();
    if (!at_stmt_end()) n->a = parse_expr();
    return n;
}

// COLOR and LOCATE: arguments with or without parentheses around them all.
static Node *args_stmt(int kind, const char *kw, int lo, int hi) {
    // COLOR (1, 2) and COLOR (1 + 2) * 3, 4 both start with "(". It surrounds the whole list only
    // if the line ends right behind its matching ")"; otherwise it belongs to the first argument.
    Node *n = nn(kind);
    tok_advance();
    int close = is_op_at(tp, "(") ? matching_paren(tp) : -1;
    if (close >= 0 && at_line_end_at(close + 1)) {
        tok_advance();
        if (!accept_op(")")) {
            n->a = expr_list();
            expect_op(")");
        }
    } else if (!at_stmt_end()) {
        n->a = expr_list();
    }
    int count = 0;
    for (Node *a = n->a; a; a = a->next) count++;
    // The count is known only once the list is parsed; lo and hi are both allowed.
    if (count < lo || count > hi) syntax_error("Wrong number of arguments for %s", kw);
    return n;
}

static int group_code(int i) {
    // The index is the code stored in the N_END_GROUP node. The empty word holds place 4 so that
    // SCROLLBOX stays 5, and the test for a first character keeps it from matching.
    static const char *const words[] = {"ROW", "FRAME", "GRID", "TABS", "", "SCROLLBOX", "SPLITTER", "TOOLBAR"};
    for (int k = 0; k < 8; k++)
        if (words[k][0] && is_kw_at(i, words[k])) return k;
    return -1;
}

// Tries the statement words in turn and ends with name_statement, which takes the word for a name.
// Words that are not reserved are guarded by as_name, so OPEN = 3 is still an assignment. nullptr
// means that the statement was a declaration and leaves nothing to run.
Node *parse_statement() {
    if (!cur_word()) syntax_error("Expected a statement, found: %s", tok_desc());
    const char *w = cur().text;
    auto is = [w](const char *k) { return strcmp(w, k) == 0; };

    if (is("CONST") && !as_name()) {
        parse_const();
        return nullptr;
    }
    // With a "(" behind it ONSTOP is left to name_statement, like any other name with arguments.
    if (is("ONSTOP") && !as_name() && !is_op_at(tp + 1, "(")) return one_expr_stmt(N_ONSTOP);
    if (is("LPRINT") && !as_name()) {
        if (is_op_at(tp + 1, "#")) syntax_error("LPRINT goes to the printer - for a file use PRINT #n");
        // Must be tested before parse_print, which would try to read END as an item to print.
        if (is_kw_at(tp + 1, "END") && at_line_end_at(tp + 2)) {
            Node *n = nn(N_LPRINT_END);
            tok_advance();
            tok_advance();
            return n;
        }
        return parse_print(2);
    }
    if (is("PRINTER") && !as_name()) {
        if (at_line_end_at(tp + 1))
            syntax_error("PRINTER needs a printer: PRINTER \"\" (the default), PRINTER \"name\", "
                         "\"socket://address\", \"ipp://address\" or \"file:name.pdf\"");
        return one_expr_stmt(N_PRINTER);
    }
    if (is("LET")) {
        tok_advance();
        return parse_let();
    }
    if (is("PRINT")) return parse_print(0);
    if (is("INPUT")) return parse_input(N_INPUT);
    if (is("LINE") && is_kw_at(tp + 1, "INPUT")) return parse_input(N_LINPUT);
    if (is("IF")) return parse_if();
    if (is("SELECT")) return parse_select();
    if (is("DO")) return parse_do();
    if (is("TRY")) return parse_try();
    if (is("ERROR") && !as_name()) {
        Node *n = nn(N_ERROR);
        tok_advance();
        n->a = parse_expr();
        if (accept_op(",")) n->b = parse_expr();
        return n;
    }
    if (is("SHARED")) return parse_shared();
    if (is("FOR")) return parse_for();
    if (is("DIM")) return parse_dim(N_DIM, "DIM");
    if (is("REDIM")) return parse_dim(N_REDIM, "REDIM");
    if (is("EXIT")) {
        Node *n = nn(N_EXIT);
        tok_advance();
        static const char *const kinds[] = {"DO", "FOR", "SUB", "FUNCTION", nullptr};
        int k = word_choice(kinds);
        if (k < 0) syntax_error("Expected DO, FOR, SUB or FUNCTION after EXIT");
        n->flag = k + 1;
        return n;
    }
    if (is("CALL")) return parse_call();
    if (is("STOP")) return opt_expr_stmt(N_STOP);
    if (is("RANDOMIZE") || is("CLEAR")) {
        Node *n = nn(is("CLEAR") ? N_CLEAR : N_RANDOMIZE);
        tok_advance();
        return n;
    }
    if (is("CLS")) return opt_expr_stmt(N_CLS);
    if (is("COLOR")) return args_stmt(N_COLOR, "COLOR", 1, 2);
    if (is("LOCATE")) return args_stmt(N_LOCATE, "LOCATE", 2, 2);
    if (is("OPEN") && !as_name()) return parse_open();
    if (is("CLOSE") && !as_name()) {
        Node *n = nn(N_CLOSE);
        tok_advance();
        if (!at_stmt_end()) n->a = expr_list();
        return n;
    }
    if (is("KILL") && !as_name()) return one_expr_stmt(N_KILL);
    if (is("NAME") && !as_name()) {
        Node *n = nn(N_NAME_AS);
        tok_advance();
        n->a = parse_expr();
        expect_kw("AS");
        n->b = parse_expr();
        return n;
    }
    // These words are file statements only with "#" behind them. Without it READ goes on to the
    // DATA form below, while a word like GET is treated as a name.
    if (is_op_at(tp + 1, "#")) {
        if (is("WRITE")) return channel_record(N_WRITE_CH);
        if (is("READ")) return channel_record(N_READ_CH);
        if (is("FIELD")) return parse_field_ch();
        if (is("GET")) return channel_only(N_GET, true);
        if (is("PUT")) return channel_only(N_PUT, true);
        if (is("ERASE")) return channel_only(N_ERASE, false);
        if (is("SET")) return parse_set();
        if (is("ASK")) return parse_ask();
    }
    if (is("EXEC")) return one_expr_stmt(N_EXEC);
    if (is("LOCAL")) return parse_local();
    if (is("OPTION")) {
        parse_option();
        return nullptr;
    }
    if (is("DATA")) {
        parse_data();
        return nullptr;
    }
    if (is("USE") && !as_name()) {
        parse_use();
        return nullptr;
    }
    if (is("MODULE") && !as_name()) {
        if (!parse_file) {
            // Set before the error is raised: chk_guard then stops the check instead of recovering
            // and reading the library on as a program.
            parse_fatal = 1;
            syntax_error("This file is a MODULE (library) - load it from a program with USE \"file.bas\"");
        }
        syntax_error("Only one MODULE per file");
    }
    // In a module file PUBLIC is always the statement; in the main program PUBLIC = 1 remains an
    // assignment. The names go to the module being parsed, or nowhere when there is none.
    if (is("PUBLIC") && (parse_file || !as_name())) {
        tok_advance();
        name_list("PUBLIC", pmod ? &pmod->publics : nullptr);
        return nullptr;
    }
    if (is("SHARE") && (parse_file || !as_name())) return parse_share();
    if (is("TYPE") && !as_name()) {
        parse_type();
        return nullptr;
    }
    if (is("READ")) {
        Node *n = nn(N_READ);
        tok_advance();
        n->a = lvalue_list();
        return n;
    }
    if (is("RESTORE")) {
        Node *n = nn(N_RESTORE);
        tok_advance();
        return n;
    }
    // A program with its own variable or procedure called SWAP keeps it, and the word then goes to
    // name_statement.
    if (is("SWAP") && !as_name() && !user_names.count("SWAP") && !proc_names.count("SWAP")) {
        Node *n = nn(N_SWAP);
        tok_advance();
        n->a = parse_lvalue();
        expect_op(",");
        n->b = parse_lvalue();
        // parse_lvalue accepts S$(1:2) as a target, so substrings have to be refused separately
        // here.
        if (n->a->kind == N_SUBSTR || n->b->kind == N_SUBSTR)
            syntax_error("SWAP works on variables, array elements and fields");
        return n;
    }
    if (is("DECLARE")) {
        while (!at_stmt_end()) tok_advance();
        return nullptr;
    }
    if (is("SUB") || is("FUNCTION") || is("DEF")) {
        if (in_proc) syntax_error("Procedures cannot be nested");
        parse_proc(0);
        return nullptr;
    }
    if (is("EXTERNAL")) syntax_error("EXTERNAL procedures go after the END of the main program");
    // ROW and PAGE are statements only when alone on the line; ROW = 2 or ROW(1) falls through to
    // the name rules.
    if ((is("ROW") || is("PAGE")) && at_line_end_at(tp + 1)) {
        note_gui_use(w);
        Node *n = nn(is("ROW") ? N_ROW : N_PAGE);
        tok_advance();
        return n;
    }
    // parse_block has already taken a bare END that closes the main program. What arrives here is
    // either the end of a group, such as END ROW, or an END in a wrong place.
    if (is("END")) {
        int code = group_code(tp + 1);
        if (code < 0) syntax_error("END may only appear at the end of the main program; use STOP to stop");
        note_gui_use(w);
        Node *n = nn(N_END_GROUP);
        n->num = code;
        tok_advance();
        tok_advance();
        return n;
    }
    if (is("RETURN")) {
        if (!in_proc) syntax_error("RETURN can only be used in a SUB or FUNCTION (GOSUB is not supported)");
        return opt_expr_stmt(N_RETURN);
    }
    if (is("GOTO") || is("GOSUB")) syntax_error("%s is not supported - use loops and procedures", w);
    return name_statement();
}

// ---- blocks and the program ----------------------------------------------------------------

Node *stmt_line() {
    // Statement and line end form one step, so under a guard stray text behind a statement is
    // recovered from together with it.
    Node *n = parse_statement();
    end_of_stmt();
    return n;
}

// Three kinds of closing word: a pair such as "END IF" must match two tokens, the bare "END" needs
// a line end behind it, and any other word matches by itself. The cursor does not move.
static bool closes_here(const char *const *closers) {
    for (int i = 0; closers[i]; i++) {
        const char *c = closers[i];
        const char *space = strchr(c, ' ');
        if (space) {
            std::string first(c, space);
            if (is_kw_at(tp, first.c_str()) && is_kw_at(tp + 1, space + 1)) return true;
        } else if (strcmp(c, "END") == 0) {
            if (is_kw_at(tp, "END") && (toks[tp + 1].kind == T_EOL || toks[tp + 1].kind == T_END)) return true;
        } else if (is_kw_at(tp, c)) {
            return true;
        }
    }
    return false;
}


// ---- check-mode recovery ----------------------------------------------------------------

// Skips to the end of the line (its line end included); the words skipped
// count as written, so a failed statement draws no "read but never set".
static void chk_skip_line() {
    // Stops before the end-of-file token and never passes it, so the loops that call this
    // repeatedly come to an end there.
    while (cur().kind != T_EOL && cur().kind != T_END) {
        if (cur_word() && !is_reserved(cur().text)) chk_mark_written(mname(cur().text));
        tok_advance();
    }
    if (cur().kind == T_EOL) tok_advance();
}

static bool line_ends_after(int i) { return i + 1 < ntoks && (toks[i + 1].kind == T_EOL || toks[i + 1].kind == T_END); }

// The closing set and the final closing word of a block statement starting at i, or nullptr.
static const char *const *block_closers(int i, const char **final_word, bool *is_proc) {
    *is_proc = false;
    // Only an IF whose line ends in THEN opens a block. For a one-line IF nullptr is returned, and
    // recovery skips just its line.
    if (is_kw_at(i, "IF")) {
        int j = i;
        while (!(toks[j].kind == T_EOL || toks[j].kind == T_END)) j++;
        if (j > i && is_kw_at(j - 1, "THEN")) return *final_word = "END IF", if_closers;
        return nullptr;
    }
    if (is_kw_at(i, "FOR")) return *final_word = "NEXT", for_closers;
    if (is_kw_at(i, "DO")) return *final_word = "LOOP", do_closers;
    if (is_kw_at(i, "SELECT")) return *final_word = "END SELECT", case_closers;
    if (is_kw_at(i, "TRY")) return *final_word = "END TRY", try_closers;
    if (is_kw_at(i, "SUB")) return *is_proc = true, *final_word = "END SUB", sub_closers;
    if (is_kw_at(i, "FUNCTION")) return *is_proc = true, *final_word = "END FUNCTION", function_closers;
    return nullptr;
}

// Runs one step and returns its node. If the step raises, the error is recorded, the cursor is
// moved past the damaged part and nullptr is returned, so the surrounding block continues with the
// next statement.
static Node *chk_guard(Node *(*step)()) {
    // 1. Save the position, in_proc and the module procedure's locals; run the step.
    int start = tp;
    int saved_in_proc = in_proc;
    size_t saved_locals = plocals.size();
    cur_file = parse_file;
    try {
        return step();
    } catch (OrvError &) {
        // 2. Record the error; a fatal one ends check mode at once.
        stack_rearm();   // a too deep statement was taken over here: guard the rest again
        in_proc = saved_in_proc;
        if (plocals.size() > saved_locals) plocals.resize(saved_locals);   // a failed procedure may have emptied it
        chk_record();   // raises itself once the error limit is reached
        // Past the limit nothing more is recorded: end check mode here too,
        // or every guard further out would recover and parse on.
        if (parse_fatal || chk_full) throw;
        // A block that ran to the end of the file (its closing word missing)
        // had its body parsed already, each statement under its own guard:
        // parsing it again finds nothing new, and for nested unclosed blocks
        // the parses doubled with every level.
        if (cur().kind == T_END) return nullptr;
    }
    // 3. The statement's closing word decides how far recovery goes.
    int err_line = orv_cur_line;
    // EXTERNAL SUB has its block word one token later than a plain SUB.
    int first = is_kw_at(start, "EXTERNAL") ? start + 1 : start;
    const char *final_word = nullptr;
    bool is_proc = false;
    const char *const *set = block_closers(first, &final_word, &is_proc);
    if (is_proc && word_at(first + 1)) chk_mark_bad_proc(mname(toks[first + 1].text));
    bool is_type = !set && is_kw_at(first, "TYPE") && word_at(first + 1) && line_ends_after(first + 1);
    if (is_type) final_word = "END TYPE";
    const char *one[] = {final_word, nullptr};
    // 4. Back to the start of the error's line, or of the statement.
    tp = start;
    if (err_line > toks[start].line) {
        while (cur().kind != T_END && cur().line < err_line) tok_advance();
        if (!final_word || closes_here(one)) {
            chk_skip_line();
            return nullptr;
        }
    } else if (!final_word) {
        chk_skip_line();
        return nullptr;
    }
    // 5. Skip the line, then parse the body for its own errors (TYPE: skip to END TYPE).
    chk_skip_line();
    if (is_type) {
        while (cur().kind != T_END && !closes_here(one)) chk_skip_line();
        chk_skip_line();
        return nullptr;
    }
    int saved = in_proc;
    // A SUB whose head failed never set in_proc, and without it a RETURN in the body would be
    // reported as a second error.
    if (is_proc) in_proc = 1;
    for (;;) {
        // The block also stops at middle words. For a failed IF with an ELSE the first round ends
        // at ELSE, whose line is skipped, and the second ends at END IF and finishes the loop.
        Node *body = parse_block(set);
        // The body has no parent node in the tree, so it is kept in this list instead.
        if (body) chk_orphans.push_back(body);
        if (cur().kind == T_END) break;
        // Asked before the line is skipped, because afterwards the closing word is behind the
        // cursor.
        bool done = closes_here(one);
        chk_skip_line();
        if (done) break;
    }
    in_proc = saved;
    if (plocals.size() > saved_locals) plocals.resize(saved_locals);   // the LOCALs of a failed SUB's body end with it
    return nullptr;
}

// An installed parse_guard goes first, then check mode. With neither, the step runs bare and its
// first error leaves the parser.
static Node *guarded(Node *(*step)()) {
    if (parse_guard) return parse_guard(step);
    if (check_only) return chk_guard(step);
    return step();
}

// The closing word is left for the caller to take. The end of the file ends the block too, without
// an error, so the caller has to test which of the two it was.
Node *parse_block(const char *const *closers) {
    parse_stack_check();
    Chain block;
    for (;;) {
        skip_nl();
        if (cur().kind == T_END || closes_here(closers)) return block.head;
        int before = tp;
        Node *n = guarded(stmt_line);
        block.add(n);
        if (tp == before) tok_advance();   // a guard that recovered without moving must not loop
    }
}

// Reads the statements of a one-line IF, separated by ":", up to the line end or an ELSE, and
// takes neither. In IF A THEN IF B THEN X ELSE Y the inner IF sees the ELSE first and keeps it.
Node *parse_inline() {
    Chain c;
    for (;;) {
        if (cur().kind == T_EOL || cur().kind == T_END || is_kw_at(tp, "ELSE")) return c.head;
        if (accept_op(":")) continue;
        // Called without a guard, so in check mode an error here fails the whole IF line.
        c.add(parse_statement());
        if (!at_stmt_end()) unexpected_text();
    }
}

// The step for the part behind END: one procedure with or without EXTERNAL, which is passed on as
// 1 or 0. The line end is checked inside the same step, as in stmt_line.
static Node *after_end_step() {
    int ext = accept_kw("EXTERNAL");
    if (!(is_kw_at(tp, "SUB") || is_kw_at(tp, "FUNCTION") || is_kw_at(tp, "DEF")))
        syntax_error("Only external procedures (SUB, FUNCTION) may follow END");
    parse_proc(ext);
    end_of_stmt();
    return nullptr;
}

// Starts at the first token and expects the token array to be ready. The closing END is optional:
// a program may simply stop at the end of the file, and only a bare END opens the part for further
// procedures.
void parse_program() {
    tp = 0;
    main_body = parse_block(main_closers);
    if (cur().kind == T_END) return;
    tok_advance();   // the bare END
    end_of_stmt();
    for (;;) {
        skip_nl();
        if (cur().kind == T_END) return;
        int before = tp;
        guarded(after_end_step);
        // Moves on by one token if a guard came back without progress; otherwise the same token
        // would be tried forever.
        if (tp == before) tok_advance();
    }
}
