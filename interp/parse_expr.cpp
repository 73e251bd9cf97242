// interp/parse_expr.cpp - the expression parser: precedence climbing by
// recursive descent, primaries (literals, names, calls, substrings, field
// access), assignment targets, array literals in braces and CONST folding.
// Names are qualified, constants replaced by a copy of their literal and
// built-in names resolved to their table index here, once.
#include "btab.h"
#include "checks.h"
#include "errors.h"
#include "eval.h"
#include "lexer.h"
#include "parser.h"
#include "value.h"
#include <cstring>
#include <string>
#include <unordered_map>

// Turns the tokens at the shared cursor tp into expression nodes. Control falls from parse_expr
// (OR) through AND, NOT with one comparison, sums, products, sign and power to parse_primary,
// which re-enters parse_expr for parentheses, arguments and subscripts. A level loops over its own
// operators, so chains group to the left, and leaves the cursor on the first token it cannot use.
// CONST values are put in while names are parsed, so a constant must be in consts before its first
// use. parse_lvalue narrows a primary to something assignable, and const_fold evaluates a finished
// tree down to one literal.
static const char *const reserved_words[] = {
    "AND", "OR", "NOT", "THEN", "ELSE", "ELSEIF", "TO", "STEP", "IF", "END", "LOOP", "DO",
    "WHILE", "UNTIL", "FOR", "NEXT", "LET", "PRINT", "INPUT", "SELECT", "CASE", "IS", "SUB",
    "FUNCTION", "CALL", "EXIT", "DIM", "PROMPT", "STOP", "DEF", "LOCAL", "OPTION", "EXTERNAL",
    "DECLARE", "RANDOMIZE", "CLS", "COLOR", "LOCATE", "CLEAR", "TAB", "GOTO", "GOSUB", "RETURN",
    "DATA", "READ", "RESTORE", "TRY", "CATCH", "SHARED", "REDIM", "PRESERVE"};

// The match is exact, so the word must be in upper case like the table. MOD, MORE and OPEN are not
// listed: they stay usable as names wherever the grammar does not take them first.
int is_reserved(const char *word) {
    static const std::unordered_set<std::string> set(std::begin(reserved_words), std::end(reserved_words));
    return set.count(word) != 0;
}

// Position of each CONST name in consts (the first of a name wins, as a
// search from the front would find it): a program of many CONSTs made the
// linear search quadratic. Entries are added as consts grows.
static std::unordered_map<std::string, size_t> const_pos;
// How many entries at the front of consts are already in const_pos. With 3 indexed and 5 present,
// the next find_const adds positions 3 and 4.
static size_t const_indexed;

// Both parts go together: a count left standing over an emptied map would make find_const pass
// over the entries before it. find_const notices by itself only that consts has shrunk, so code
// that replaces entries must call this.
void const_index_clear() {
    const_pos.clear();
    const_indexed = 0;
}

// The pointer leads into the consts vector, and a later push_back may move the entries. Use it
// before another CONST is added.
const ConstDef *find_const(const char *qualified) {
    if (const_indexed > consts.size()) const_index_clear();   // consts was emptied without us
    for (; const_indexed < consts.size(); const_indexed++)
        const_pos.emplace(consts[const_indexed].name, const_indexed);
    auto hit = const_pos.find(qualified);
    return hit == const_pos.end() ? nullptr : &consts[hit->second];
}

static bool ends_dollar(const char *s) {
    size_t n = strlen(s);
    return n > 0 && s[n - 1] == '$';
}

static Token &cur() { return toks[tp]; }
static bool cur_word() { return cur().kind == T_WORD; }

// The order of ops must follow OP_EQ to OP_GE, since the code is the index added to OP_EQ: "<=" at
// index 4 gives 7 + 4 = 11, OP_LE. The cursor stays on the operator, and 0 means there is none.
int relop_here() {
    static const char *const ops[] = {"=", "<>", "<", ">", "<=", ">="};
    if (cur().kind != T_OP) return 0;
    for (int i = 0; i < 6; i++)
        if (strcmp(cur().text, ops[i]) == 0) return OP_EQ + i;
    return 0;
}

// Takes the operator token and leaves the right operand to the caller. For a prefix operator a is
// nullptr here and filled in afterwards.
static Node *bin(int kind, int op, Node *a) {
    Node *n = nn(kind);   // at the operator token: its line
    n->op = op;
    n->a = a;
    tok_advance();
    return n;
}

// ---- grammar levels ---------------------------------------------------------------

static Node *parse_and();
static Node *parse_not();
static Node *parse_mul();
static Node *parse_unary();
static Node *parse_power();

// Parentheses, arguments and subscripts all come back through here, so the stack check at the top
// bounds their nesting. A OR B OR C becomes (A OR B) OR C.
Node *parse_expr() {
    parse_stack_check();
    Node *left = parse_and();
    while (is_kw_at(tp, "OR")) {
        Node *n = bin(N_OR, 0, left);
        n->b = parse_and();
        left = n;
    }
    return left;
}

static Node *parse_and() {
    Node *left = parse_not();
    while (is_kw_at(tp, "AND")) {
        Node *n = bin(N_AND, 0, left);
        n->b = parse_not();
        left = n;
    }
    return left;
}

// Binds looser than a comparison: NOT A = B is NOT (A = B). A run of NOTs recurses without passing
// parse_expr and therefore needs its own stack check.
static Node *parse_not() {
    if (is_kw_at(tp, "NOT")) {
        parse_stack_check();
        Node *n = bin(N_NOT, 0, nullptr);
        n->a = parse_not();
        return n;
    }
    Node *left = parse_add();
    // At most one comparison: a second one is left for the statement to refuse.
    if (int code = relop_here()) {
        Node *n = bin(N_BIN, code, left);
        n->b = parse_add();
        left = n;
    }
    return left;
}

// The CASE tests call this level directly, because a comparison there is written with IS. "+", "-"
// and "&" rank equally and group to the left: 10 - 3 - 2 is (10 - 3) - 2 = 5.
Node *parse_add() {
    Node *left = parse_mul();
    for (;;) {
        int op = is_op_at(tp, "+") ? OP_ADD : is_op_at(tp, "-") ? OP_SUB : is_op_at(tp, "&") ? OP_CAT : 0;
        if (!op) return left;
        Node *n = bin(N_BIN, op, left);
        n->b = parse_mul();
        left = n;
    }
}

static Node *parse_mul() {
    Node *left = parse_unary();
    for (;;) {
        // MOD is matched as a word, the others as operator tokens. All four share one rank, so 20
        // / 2 * 5 is 10 * 5 = 50.
        int op = is_op_at(tp, "*")    ? OP_MUL
                 : is_op_at(tp, "/")  ? OP_DIV
                 : is_op_at(tp, "\\") ? OP_IDIV
                 : is_kw_at(tp, "MOD") ? OP_MOD
                                       : 0;
        if (!op) return left;
        Node *n = bin(N_BIN, op, left);
        n->b = parse_unary();
        left = n;
    }
}

static Node *parse_unary() {
    if (is_op_at(tp, "-")) {
        // Signs in a row, as in - - - X, recurse right here without going through parse_expr.
        parse_stack_check();
        Node *n = bin(N_NEG, 0, nullptr);
        n->a = parse_unary();   // takes the powers too: -2 ^ 2 is -(2 ^ 2)
        return n;
    }
    while (accept_op("+")) {
    }
    return parse_power();
}

// Powers group to the left: 2 ^ 3 ^ 2 is 8 ^ 2 = 64. A sign in the exponent covers one primary
// only, so 2 ^ -1 ^ 2 is (2 ^ -1) ^ 2 = 0.25.
static Node *parse_power() {
    Node *left = parse_primary();
    while (is_op_at(tp, "^")) {
        Node *n = bin(N_BIN, OP_POW, left);
        if (is_op_at(tp, "-")) {
            Node *neg = bin(N_NEG, 0, nullptr);
            neg->a = parse_primary();
            n->b = neg;
        } else {
            accept_op("+");
            n->b = parse_primary();
        }
        left = n;
    }
    return left;
}

// ---- primaries ---------------------------------------------------------------------

// "(" from ":" to ")" of a substring whose "(" and from are already read.
static Node *substring_of(Node *operand, Node *from) {
    Node *s = nn(N_SUBSTR);
    s->a = operand;
    s->b = from;
    expect_op(":");
    s->c = parse_expr();
    expect_op(")");
    return s;
}

// Wraps base once per dot, so P.A(1).B is field B over the indexed field A over P. Without a dot
// base comes back unchanged. A substring ends the chain, since text has no fields.
static Node *field_access(Node *base) {
    while (is_op_at(tp, ".")) {
        tok_advance();
        if (!cur_word()) syntax_error("Expected a field name after '.', found: %s", tok_desc());
        Node *f = nn(N_FIELD);
        f->a = base;
        f->text = cur().text;
        tok_advance();
        base = f;
        if (!accept_op("(")) continue;
        Node *first = parse_expr();
        // The first expression is read before its role is known: a ":" after it makes it the start
        // of a substring, anything else an index.
        if (is_op_at(tp, ":")) {
            if (!ends_dollar(f->text)) syntax_error("Substring (from:to) applies only to strings");
            return substring_of(f, first);
        }
        // Flag 1 marks a field with indexes; they hang on b, linked through next.
        f->flag = 1;
        f->b = first;
        Node **tail = &first->next;
        while (accept_op(",")) {
            *tail = parse_expr();
            tail = &(*tail)->next;
        }
        expect_op(")");
        if (is_op_at(tp, "(") && ends_dollar(f->text)) {
            tok_advance();
            Node *from = parse_expr();
            return substring_of(f, from);
        }
    }
    return base;
}

// A name with a dot is taken as written, any other goes through mname. A constant yields a fresh
// literal node that carries the line of its use and shares the text pointer.
static Node *name_primary() {
    const char *written = cur().text;
    const char *name = strchr(written, '.') ? written : mname(written);
    // 7. A constant (not followed by "(") is a copy of its literal.
    if (!is_op_at(tp + 1, "(")) {
        if (const ConstDef *c = find_const(name)) {
            Node *lit = nn(c->value->kind);
            lit->num = c->value->num;
            lit->text = c->value->text;
            tok_advance();
            return lit;
        }
    }
    // 8. A name; looked up as a built-in once, here, for the needs-USE warning.
    int bid = builtin_id(name);
    // A built-in is a call even without parentheses, as PI is. Another name starts as N_NAME and
    // turns into N_CALL at a "(", for array elements and function calls alike: the parser does not
    // tell them apart.
    Node *n = nn(bid >= 0 ? N_CALL : N_NAME);
    n->text = name;
    if (bid >= 0) {
        n->op = bid;
        n->ref_kind = RK_BUILTIN;
    }
    // The node is recorded before its parentheses are read, so call_nodes sees its kind change
    // below through the same pointer.
    call_node(n);
    tok_advance();
    if (!accept_op("(")) return n;
    n->kind = N_CALL;
    if (accept_op(")")) return n;
    Node *first = parse_expr();
    if (is_op_at(tp, ":")) {
        if (!ends_dollar(name)) syntax_error("Substring (from:to) applies only to strings");
        // In S$(2:4) the parenthesis belongs to the substring, so S$ goes back to being a plain
        // name. A built-in stays a call, and its result is what gets cut.
        if (bid < 0) n->kind = N_NAME;
        return substring_of(n, first);
    }
    n->a = first;
    Node **tail = &first->next;
    while (accept_op(",")) {
        *tail = parse_expr();
        tail = &(*tail)->next;
    }
    expect_op(")");
    // A second parenthesis after an element or call that gives text, as in A$(3)(1:2), is a
    // substring of it.
    if (is_op_at(tp, "(") && ends_dollar(name)) {
        tok_advance();
        Node *from = parse_expr();
        return substring_of(n, from);
    }
    return n;
}

Node *parse_primary() {
    // 3. "#" before a primary is only decoration: EOF(#1) is EOF(1).
    while (accept_op("#")) {
    }
    Token &t = cur();
    Node *n = nullptr;
    if (t.kind == T_NUM) {
        n = nn(N_NUM);
        n->num = t.num;
        tok_advance();
    } else if (t.kind == T_STR) {
        n = nn(N_STR);
        n->text = t.text;
        tok_advance();
    } else if (is_op_at(tp, "(")) {
        tok_advance();
        n = parse_expr();
        expect_op(")");
    } else if (t.kind != T_WORD) {
        // For IF X == 1 the comparison has taken the first "=", and its right operand starts at
        // the second one.
        if (is_op_at(tp, "=") && is_op_at(tp - 1, "="))
            syntax_error("Expected an expression, found: = (compare with one =, e.g. IF x = 1)");
        // Tested before the reserved words because END is one of them, yet END #1 is a valid
        // expression.
        syntax_error("Expected an expression, found: %s", tok_desc());
    } else if ((is_kw_at(tp, "MORE") || is_kw_at(tp, "END")) && is_op_at(tp + 1, "#")) {
        parse_stack_check();   // MORE # MORE # ... nests without passing parse_expr
        n = nn(is_kw_at(tp, "MORE") ? N_MORE : N_EOF);
        tok_advance();
        tok_advance();
        n->a = parse_primary();
        return n;
    } else if (is_reserved(t.text)) {
        syntax_error("Expected an expression, found: %s", tok_desc());
    } else {
        n = name_primary();
        if (n->kind == N_SUBSTR) return n;
    }
    return field_access(n);
}

// ---- assignment targets --------------------------------------------------------------

static const char *bottom_name(Node *n) {
    while (n && (n->kind == N_SUBSTR || n->kind == N_FIELD)) n = n->a;
    // P.X gives P and S$(1:2) gives S$, but the element A(3) is an N_CALL and gives nullptr, so
    // parse_lvalue marks nothing as written for it.
    return n && n->kind == N_NAME ? n->text : nullptr;
}

// The CONST test must come before parse_primary, which would already have replaced the name by its
// literal. The kind test after it catches what starts with a word but cannot be assigned, such as
// MORE #1.
Node *parse_lvalue() {
    if (!cur_word() || is_reserved(cur().text)) syntax_error("Expected a variable name, found: %s", tok_desc());
    const char *written = cur().text;
    const char *name = strchr(written, '.') ? written : mname(written);
    if (const ConstDef *c = find_const(name))
        syntax_error("%s is a CONST (line %d) - it cannot %s", written, c->line, "be changed");
    if (!is_op_at(tp + 1, ".") && builtin_taken(name))
        syntax_error("%s is the name of a built-in function - choose another name for the variable", written);
    Node *t = parse_primary();
    if (t->kind != N_NAME && t->kind != N_CALL && t->kind != N_SUBSTR && t->kind != N_FIELD)
        syntax_error("A variable is required here");
    if (const char *b = bottom_name(t)) chk_mark_written(b);
    return t;
}

// ---- array literals -----------------------------------------------------------------------

static Node *arr_lit_body(const char *name) {
    parse_stack_check();
    Node *lit = nn(N_ARRAY_LIT);
    tok_advance();   // "{"
    skip_nl();
    if (accept_op("}")) return lit;
    Node **tail = &lit->a;
    for (;;) {
        skip_nl();
        *tail = is_op_at(tp, "{") ? arr_lit_body(name) : parse_expr();
        tail = &(*tail)->next;
        // num counts the values of this brace level: {{1, 2}, {3, 4}} has 2 outside and 2 in each
        // inner literal. An empty {} keeps 0 and no chain.
        lit->num += 1;
        skip_nl();
        if (accept_op(",")) continue;
        if (accept_op("}")) return lit;
        syntax_error("%s() = {...}: expected , or } - found %s", name, tok_desc());
    }
}

Node *parse_arr_lit(const char *name) {
    if (!is_op_at(tp, "{"))
        syntax_error("%s() = ...: the values go in { }, e.g. DIM %s() = {1, 2, 3}", name, name);
    return arr_lit_body(name);
}

// ---- CONST folding ------------------------------------------------------------------------

namespace {
struct FoldValue {   // the folded value, released however folding is left
    Value v{};
    ~FoldValue() { vfree(&v); }
};
}

static bool foldable_builtin(int idx) {
    static const int ok[] = {BI_CHR_S, BI_STRING_S, BI_SPACE_S, BI_ASC, BI_LEN, BI_INT, BI_ABS, BI_SQR,
                             BI_HEX_S, BI_BIN_S, BI_UCASE_S, BI_LCASE_S, BI_BAND, BI_BOR, BI_BXOR,
                             BI_SHL, BI_SHR, BI_PI, BI_TRUE, BI_FALSE, BI_ROUND, BI_MAXNUM};
    for (int k : ok)
        if (k == idx) return true;
    return false;
}

// Works from the leaves up: operands are replaced by literals first, then eval computes this node
// from them. 2 + 3 * 4 becomes 2 + 12 and then 14. CONST names were already replaced during
// parsing, so a name still here has no known value and is refused.
static Node *fold(Node *n, const char *cname) {
    parse_stack_check();   // a long chain 1 + 1 + ... parses flat but folds by recursion
    switch (n->kind) {
    case N_NUM:
    case N_STR: return n;
    case N_NEG:
    case N_NOT: n->a = fold(n->a, cname); break;
    case N_AND:
    case N_OR:
    case N_BIN:
        n->a = fold(n->a, cname);
        n->b = fold(n->b, cname);
        break;
    case N_CALL:
        if (n->ref_kind == RK_BUILTIN && foldable_builtin(n->op)) {
            Node **link = &n->a;
            while (*link) {
                // fold may return a new node that has no successor, so next is saved first and the
                // argument chain is linked up again.
                Node *next = (*link)->next;
                Node *f = fold(*link, cname);
                f->next = next;
                *link = f;
                link = &f->next;
            }
            break;
        }
        [[fallthrough]];
    default:
        syntax_error_at(n->line,
                        "CONST %s: the value must be known before the start - numbers, strings, other CONSTs "
                        "and operators (not %s)",
                        cname, n->text ? n->text : "this expression");
    }
    // eval can raise, for example on a division by zero; these two put the error at the expression
    // and not at the cursor, which is already past it.
    orv_cur_line = n->line;
    cur_file = n->file;
    FoldValue v;
    eval(&v.v, n);
    Node *lit;
    if (v.v.kind == V_NUM) {
        lit = nn(N_NUM);
        lit->num = v.v.num;
    } else if (v.v.kind == V_STR) {
        lit = nn(N_STR);
        // The text is copied into the tree because v releases its own when this function is left.
        lit->text = tree_strdup(vtext(&v.v));
    } else {
        syntax_error_at(n->line, "CONST %s: a number or a string", cname);
    }
    lit->line = n->line;
    lit->file = n->file;
    return lit;
}

// Operands inside expr are changed in place, and the result may be a different node, so a caller
// must use the returned one. The link to the following node is carried over.
Node *const_fold(Node *expr, const char *const_name) {
    Node *next = expr->next;
    Node *r = fold(expr, const_name);
    r->next = next;
    return r;
}
