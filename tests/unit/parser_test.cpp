// tests/unit/parser_test.cpp - tree shapes of expressions and statements,
// the syntax messages with their lines, and the stack guard on deep nesting.
#include "errors.h"
#include "lexer.h"
#include "parser.h"
#include "value.h"
#include <gtest/gtest.h>
#include <string>

// Turns source text into the front end's global results and checks them: trees under main_body,
// tables such as consts, data_items and types, or the first error as text. Two helpers drive the
// same four passes in the same order. This one is for sources that must parse, and it reports a
// failure and rethrows; parse_error is for sources judged by their message. Trees are then
// compared as strings through sx, or node by node where kinds, flags and links matter. Since the
// results are globals, a new parse replaces what the previous one left, so node pointers must be
// taken again after it.
static void parse_source(const char *src) {
    front_reset();
    try {
        lex_source(src);
        prescan();
        collapse_names();
        parse_program();
    } catch (OrvError &) {
        // ADD_FAILURE records the failure but does not stop the test, so the message, its line and
        // the source are logged before the exception goes on.
        ADD_FAILURE() << "line " << orv_cur_line << ": " << err_msg << "\n" << src;
        // Rethrown so that a caller does not go on to read main_body after a failed parse. Outside
        // a try block this ends the test; ExpressionShapes catches it and moves on to its next
        // row.
        throw;
    }
}

// "line: message" of the first error, or "no error".
static std::string parse_error(const std::string &src) {
    front_reset();
    try {
        lex_source(src.c_str());
        prescan();
        collapse_names();
        parse_program();
    } catch (OrvError &) {
        return std::to_string(orv_cur_line) + ": " + err_msg;
    }
    return "no error";
}

// Indexed directly by the op of an N_BIN node, with no bounds check, so the order must match the
// operator codes: "+" sits at index 1, ">=" at 12, MOD at 14. A new operator code needs its entry
// at the same position.
static const char *const op_names[] = {"?", "+", "-", "*", "/", "^", "&", "=", "<>", "<", ">", "<=", ">=", "\\", "MOD"};

// An expression tree as an S-expression.
static std::string sx(const Node *n) {
    // A null child prints as "_", so a missing operand shows up as a text mismatch instead of a
    // null dereference.
    if (!n) return "_";
    char buf[64];
    // Follows the next links and puts a space before each item. That is why "foo(1, 2)" prints
    // "C:FOO( 1 2 )" and "foo()" prints "C:FOO( )". Outside this helper sx prints one node and
    // ignores its siblings.
    auto list = [](const Node *first) {
        std::string s;
        for (const Node *a = first; a; a = a->next) s += " " + sx(a);
        return s;
    };
    switch (n->kind) {
    // %g keeps six significant digits and drops trailing zeros, so 2.0 prints as "2". Numbers that
    // differ further down would print alike; compare num itself for those.
    case N_NUM: snprintf(buf, sizeof buf, "%g", n->num); return buf;
    case N_STR: return std::string("\"") + n->text + "\"";
    case N_NAME: return n->text;
    // The prefix shows how the name was resolved: "B:" for a built-in, "C:" for the rest. Array
    // elements and procedure calls share "C:", as in a$(1) and foo(1, 2).
    case N_CALL: return std::string(n->ref_kind == RK_BUILTIN ? "B:" : "C:") + n->text + "(" + list(n->a) + " )";
    case N_SUBSTR: return "(sub " + sx(n->a) + " " + sx(n->b) + " " + sx(n->c) + ")";
    case N_NEG: return "(neg " + sx(n->a) + ")";
    case N_NOT: return "(not " + sx(n->a) + ")";
    case N_AND: return "(and " + sx(n->a) + " " + sx(n->b) + ")";
    case N_OR: return "(or " + sx(n->a) + " " + sx(n->b) + ")";
    case N_BIN: return std::string("(") + op_names[n->op] + " " + sx(n->a) + " " + sx(n->b) + ")";
    case N_MORE: return "(more " + sx(n->a) + ")";
    case N_EOF: return "(eof " + sx(n->a) + ")";
    // The index list is printed only when flag is set: p.items(3) gives "(. P ITEMS 3)", while a
    // plain p.x gives "(. P X)".
    case N_FIELD: return "(. " + sx(n->a) + " " + n->text + (n->flag ? list(n->b) : "") + ")";
    case N_ARRAY_LIT: return "{" + list(n->a) + " }";
    }
    // A kind without a case above prints as "?" and its number, so an unexpected node fails the
    // comparison and names itself.
    return "?" + std::to_string(n->kind);
}

// The value of "x = <expression>" as an S-expression.
static std::string expr_tree(const std::string &expr) {
    // Wrapping the expression in an assignment makes it a complete program. The tree is the b
    // child of the first statement; the target x is in a.
    parse_source(("x = " + expr).c_str());
    return sx(main_body->b);
}

TEST(Parser, ExpressionShapes) {
    const struct { const char *expr, *tree; } cases[] = {
        {"1 + 2 * 3", "(+ 1 (* 2 3))"},
        {"-2 ^ 2", "(neg (^ 2 2))"},
        {"2 ^ 3 ^ 2", "(^ (^ 2 3) 2)"},
        {"2 ^ -1", "(^ 2 (neg 1))"},
        {"2 ^ +1", "(^ 2 1)"},
        {"+ + 3", "3"},
        {"- - 3", "(neg (neg 3))"},
        {"NOT a = b AND c", "(and (not (= A B)) C)"},
        {"a OR b AND c", "(or A (and B C))"},
        {"a$ & b$ + c$", "(+ (& A$ B$) C$)"},
        {"a MOD b \\ c / d", "(/ (\\ (MOD A B) C) D)"},
        {"a <> b", "(<> A B)"},
        {"(a < b) <= c", "(<= (< A B) C)"},
        {"MOD(7, 3)", "B:MOD( 7 3 )"},
        {"PI * 2", "(* B:PI( ) 2)"},
        {"foo(1, 2)", "C:FOO( 1 2 )"},
        {"foo()", "C:FOO( )"},
        {"LEFT$(a$, 2)", "B:LEFT$( A$ 2 )"},
        {"a$(2 : 4)", "(sub A$ 2 4)"},
        {"MID$(1 : 2)", "(sub B:MID$( ) 1 2)"},
        {"a$(1)(2 : 3)", "(sub C:A$( 1 ) 2 3)"},
        {"p.name$(2 : 4)", "(sub (. P NAME$) 2 4)"},
        {"p.items(3).x", "(. (. P ITEMS 3) X)"},
        {"p.a$(1, 2)(3 : 4)", "(sub (. P A$ 1 2) 3 4)"},
        {"EOF(#1)", "B:EOF( 1 )"},
        {"MORE #2", "(more 2)"},
        {"END #n + 1", "(+ (eof N) 1)"},
        {"GUI.SCREENWIDTH", "B:GUI.SCREENWIDTH( )"},
        {"GUI.LEN", "GUI.LEN"},
        {"\"a\" ' + c", "\"a\""},
    };
    for (const auto &c : cases) {
        std::string got;
        try {
            // The exception is caught per row, so one bad expression does not hide the results of
            // the rows after it.
            got = expr_tree(c.expr);
        } catch (OrvError &) {
            got = std::string("error: ") + err_msg;
        }
        EXPECT_EQ(got, c.tree) << c.expr;
    }
}

TEST(Parser, ConstantsBecomeLiterals) {
    // M is worked out during parsing: -2 * 3 + LEN("ab") = -6 + 2 = -4. The later uses of k, m and
    // s$ then become plain literals.
    parse_source("CONST k = 2, s$ = \"ab\"\nCONST m = -k * 3 + LEN(s$)\nx = k + m\ny$ = s$\n");
    // The constants are replaced by their values, but the sum in an ordinary assignment stays a +
    // node; it is not folded to -2.
    EXPECT_EQ(sx(main_body->b), "(+ 2 -4)");
    EXPECT_EQ(sx(main_body->next->b), "\"ab\"");
    // ASSERT and not EXPECT, because the next lines index consts[2]. The entries stand in order of
    // declaration: K, S$, M.
    ASSERT_EQ(consts.size(), 3u);
    EXPECT_STREQ(consts[2].name, "M");
    EXPECT_EQ(consts[2].line, 2);
}

TEST(Parser, StatementShapes) {
    parse_source("a, b = 0\nx += 1\ns$ &= \"t\"\n");
    Node *n = main_body;
    EXPECT_EQ(n->kind, N_LET);
    // One N_LET serves several targets: they are chained through next under a, and the single
    // value is in b.
    EXPECT_EQ(sx(n->a) + " " + sx(n->a->next), "A B");
    EXPECT_EQ(sx(n->b), "0");
    n = n->next;
    EXPECT_EQ(n->kind, N_LET);
    EXPECT_EQ(sx(n->a), "X");
    // There is no node kind of its own for +=. The statement becomes X = X + 1, and &= is built
    // the same way.
    EXPECT_EQ(sx(n->b), "(+ X 1)");
    EXPECT_NE(n->a, n->b->a);   // the target is parsed twice: two nodes
    EXPECT_EQ(sx(n->next->b), "(& S$ \"t\")");

    // ELSEIF chains nest in the ELSE position.
    parse_source("IF a THEN\nx = 1\nELSEIF b THEN\nx = 2\nELSEIF c THEN\nx = 3\nELSE\nx = 4\nEND IF\n");
    n = main_body;
    // The kinds are asserted before the c links are followed, so a wrong shape stops the test
    // instead of reading through an unrelated or null child.
    ASSERT_EQ(n->kind, N_IF);
    ASSERT_EQ(n->c->kind, N_IF);
    EXPECT_EQ(sx(n->c->a), "B");
    ASSERT_EQ(n->c->c->kind, N_IF);
    EXPECT_EQ(sx(n->c->c->a), "C");
    // The final ELSE adds no wrapper: its first statement hangs directly from the c child of the
    // last IF.
    EXPECT_EQ(n->c->c->c->kind, N_LET);
    // The one END IF closes the whole ELSEIF chain, so nothing is left over as a sibling of the
    // outer IF.
    EXPECT_EQ(n->next, nullptr);

    // One-line IF: two statements in the THEN part, one in the ELSE part.
    parse_source("IF a THEN PRINT 1 : PRINT 2 ELSE PRINT 3\n");
    n = main_body;
    ASSERT_EQ(n->kind, N_IF);
    ASSERT_NE(n->b->next, nullptr);
    EXPECT_EQ(n->b->next->kind, N_PRINT);
    EXPECT_EQ(n->c->kind, N_PRINT);
    // The ELSE part holds one PRINT, and the colon before ELSE did not split the IF into two
    // statements.
    EXPECT_EQ(n->c->next, nullptr);

    // Declarations leave no node.
    parse_source("CONST k = 1\nDATA 1, -2, \"x\"\nOPTION BASE 1\nUSE GUI\nTYPE P\nx, y\nEND TYPE\n"
                 "DECLARE SUB s\nSUB s\nEND SUB\nFUNCTION f(a)\nf = a\nEND FUNCTION\nDEF g(x) = x * 2\n"
                 "SHARE q\nPUBLIC r\n");
    // A program made up of declarations has a null main_body, so code that walks the statements
    // must accept an empty list.
    EXPECT_EQ(main_body, nullptr);
    ASSERT_EQ(data_items.size(), 3u);
    // The minus sign in DATA is taken into the stored number; it leaves no N_NEG node.
    EXPECT_EQ(data_items[1].num, -2);
    // The quoted item "x" is stored with kind 1, which sets it apart from the numeric items.
    EXPECT_EQ(data_items[2].kind, 1);
    ASSERT_NE(types, nullptr);
    EXPECT_EQ(types->nfields, 2);
    EXPECT_TRUE(orv_find_proc("G")->is_def);
    EXPECT_TRUE(orv_find_proc("F")->is_function);
    EXPECT_FALSE(orv_find_proc("S")->is_function);

    // OPTION BASE applies to the dimensions written after it.
    parse_source("DIM a(5)\nOPTION BASE 1\nDIM b(2 TO 3, 4), c() = {1, 2,\n 3}\n");
    n = main_body;
    // The dimensions hang from the array's a child. Without a written lower bound, num holds the
    // base in force at that point: 0 here, since OPTION BASE 1 comes a line later.
    EXPECT_EQ(n->a->a->num, 0);
    Node *b = n->next->a;
    // A written lower bound is kept as an expression in the dimension's a child, so "2 TO 3" gives
    // 2 whatever the base is. The second dimension has none and takes the base 1.
    EXPECT_EQ(sx(b->a->a), "2");
    EXPECT_EQ(b->a->next->num, 1);
    Node *c = b->next;
    // Empty parentheses still leave a node under a, marked with flag 2. The values are in c, and
    // num there counts them: 3, although the list runs over a line break.
    EXPECT_EQ(c->a->flag, 2);
    EXPECT_EQ(sx(c->c), "{ 1 2 3 }");
    EXPECT_EQ(c->c->num, 3);

    // Names used as statements.
    parse_source("foo(1, 2)\nfoo(1) = 2\nGUILOOP\nOPEN = 3\nOPEN \"f\" FOR INPUT AS 1\nbar\n");
    // What follows the name decides the statement: foo(1, 2) is a call, foo(1) = 2 an assignment.
    // OPEN is a variable before "=" and a file statement before a string.
    n = main_body;
    EXPECT_EQ(n->kind, N_CALLSTMT);
    // The two arguments are printed one after the other without a separator, so "12" stands for 1
    // and 2.
    EXPECT_EQ(sx(n->a) + sx(n->a->next), "12");
    EXPECT_EQ(n->next->kind, N_LET);
    EXPECT_EQ(n->next->next->kind, N_BUILTIN_STMT);
    EXPECT_EQ(n->next->next->next->kind, N_LET);
    EXPECT_EQ(n->next->next->next->next->kind, N_OPEN);
    // INPUT gives op 10 in this FOR ... AS form, but op 1 in the "OPEN #1: NAME" form tested
    // below, so the two forms stay distinguishable.
    EXPECT_EQ(n->next->next->next->next->op, 10);
    EXPECT_EQ(n->next->next->next->next->next->kind, N_CALLSTMT);

    parse_source("OPEN #1: NAME \"f\", ACCESS INPUT, CREATE NEWOLD, ORGANIZATION RELATIVE, RECSIZE 20\n"
                 "SELECT CASE x\nCASE 1, 2 TO 3, IS >= 9\nCASE ELSE\nEND SELECT\nEND ROW\n");
    n = main_body;
    EXPECT_EQ(n->op, 1);
    EXPECT_EQ(n->flag, 2);
    EXPECT_EQ(n->num, 1);
    EXPECT_EQ(sx(n->c), "20");
    // SELECT keeps its CASE branches in b, linked by next. Each branch lists its tests under a in
    // source order, so "1, 2 TO 3, IS >= 9" gives a value, a range and a comparison. CASE ELSE is
    // a branch with flag 1.
    Node *cs = n->next->b;
    EXPECT_EQ(cs->a->kind, N_CASE_VALUE);
    EXPECT_EQ(cs->a->next->kind, N_CASE_RANGE);
    EXPECT_EQ(cs->a->next->next->kind, N_CASE_IS);
    EXPECT_EQ(cs->a->next->next->op, OP_GE);
    EXPECT_EQ(cs->next->flag, 1);
    EXPECT_EQ(n->next->next->kind, N_END_GROUP);
    EXPECT_EQ(warn_line[1], 6);   // END ROW without USE GUI
}

TEST(Parser, ProceduresAfterEnd) {
    // S is called before its definition, which is accepted. After END a procedure may be written
    // with or without EXTERNAL, and is_external records which.
    parse_source("CALL s\nEND\n\nEXTERNAL SUB s\nEND SUB\nFUNCTION f\nEND FUNCTION\n");
    EXPECT_TRUE(orv_find_proc("S")->is_external);
    EXPECT_FALSE(orv_find_proc("F")->is_external);
    EXPECT_EQ(parse_error("PRINT 1\nEND\nPRINT 2\n"), "3: Only external procedures (SUB, FUNCTION) may follow END");
}

TEST(Parser, SyntaxMessages) {
    const struct { std::string src; const char *error; } cases[] = {
        {"x = = 1", "1: Expected an expression, found: = (compare with one =, e.g. IF x = 1)"},
        {"x = (1", "1: Expected ')', found: end of line"},
        {"x = THEN", "1: Expected an expression, found: THEN"},
        {"x = a < b < c", "1: Unexpected text: <"},
        {"x = a(1)(2 : 3)", "1: Unexpected text: ("},
        {"x = a(2 : 3)", "1: Substring (from:to) applies only to strings"},
        {"x = p.5", "1: Unexpected text: number"},
        {"x = 12,5", "1: Unexpected text: , - the decimal point in numbers is . (12.5)"},
        {"IF a THEN\nELSE IF b THEN\nEND IF", "2: Unexpected text: IF - write ELSEIF (one word) for another condition"},
        {"IF x THEN 100", "1: Expected a statement, found: number"},
        {"IF x\nEND IF", "1: Expected THEN, found: end of line"},
        {"IF x THEN\nPRINT 1", "1: Missing END IF for the block started on this line"},
        {"FOR i = 1 TO 2\nNEXT i, j", "2: Unexpected text: ,"},
        {"FOR i = 1 TO 2\nPRINT i", "1: Missing NEXT for this FOR"},
        {"FOR i$ = 1 TO 2\nNEXT", "1: FOR loop variable must be numeric"},
        {"CONST k = 1\nFOR k = 1 TO 2\nNEXT", "2: K is a CONST (line 1) - it cannot be a FOR variable"},
        {"FOR 1 = 1 TO 2", "1: Expected a variable name after FOR"},
        {"FOR i = 1 TO 2\nNEXT j", "2: NEXT J does not match FOR I"},
        {"FOR PI = 1 TO 2\nNEXT", "1: PI is the name of a built-in function - choose another name for the variable"},
        {"CONST k = 1\nSUB s(k)\nEND SUB", "2: K is a CONST (line 1) - it cannot be a parameter - choose another name"},
        {"LET MORE #1 = 2", "1: A variable is required here"},
        {"DO\nPRINT 1", "1: Missing LOOP for this DO"},
        {"x = 1\nSELECT CASE x\nPRINT 1\nEND SELECT", "3: Expected CASE, found: PRINT"},
        {"SELECT CASE x\nCASE 1\n", "1: Missing END SELECT"},
        {"SELECT CASE x\nCASE IS 1\nEND SELECT", "2: Expected a comparison operator after IS"},
        {"FOR i = 1 TO 2\nEND\nNEXT", "2: END may only appear at the end of the main program; use STOP to stop"},
        {"DELAY 5", "1: DELAY is written with parentheses: DELAY(...)"},
        {"foo 5", "1: Unknown statement: FOO"},
        {"NEXT", "1: Unknown statement: NEXT"},
        {"5 + 1", "1: Expected a statement, found: +"},   // a leading number is a line number
        {"\"a\"", "1: Expected a statement, found: string"},
        {"INPUT \"Name\"; n$", "1: Expected a variable name, found: string"},
        {"PRINT 1 2", "1: Missing ';' or ',' between PRINT items"},
        {"PRINT TAB(2) -3", "1: Missing ';' or ',' between PRINT items"},
        {"PRINT 1 = 2 = 3", "1: Unexpected text: ="},    // a second comparison is not an item
        {"PRINT (1) )", "1: Unexpected text: )"},
        {"TO = 1", "1: Unknown statement: TO"},           // a reserved word is never a variable
        {"LOOP(1) = 2", "1: Unknown statement: LOOP"},
        {"PRINT #1 x", "1: Expected ':' or ',' after the channel number"},
        {"LPRINT #1, x", "1: LPRINT goes to the printer - for a file use PRINT #n"},
        {"PRINTER", "1: PRINTER needs a printer: PRINTER \"\" (the default), PRINTER \"name\", \"socket://address\", \"ipp://address\" or \"file:name.pdf\""},
        {"COLOR 1, 2, 3", "1: Wrong number of arguments for COLOR"},
        {"LOCATE (1)", "1: Wrong number of arguments for LOCATE"},
        {"EXIT WHILE", "1: Expected DO, FOR, SUB or FUNCTION after EXIT"},
        {"CALL 5", "1: Expected a procedure name after CALL"},
        {"RETURN 1", "1: RETURN can only be used in a SUB or FUNCTION (GOSUB is not supported)"},
        {"GOTO 10", "1: GOTO is not supported - use loops and procedures"},
        {"GOSUB 10", "1: GOSUB is not supported - use loops and procedures"},
        {"EXTERNAL SUB s", "1: EXTERNAL procedures go after the END of the main program"},
        {"SUB a\nSUB b\nEND SUB\nEND SUB", "2: Procedures cannot be nested"},
        {"SUB a\nEND SUB\nSUB a\nEND SUB", "3: Procedure A is already defined"},
        {"SUB LEN\nEND SUB", "1: LEN is the name of a built-in function"},
        {"SUB 5", "1: Expected a procedure name"},
        {"SUB s(a, a)\nEND SUB", "1: Duplicate parameter A"},
        {"SUB s(1)\nEND SUB", "1: Expected a parameter name"},
        {"SUB s(LEN)\nEND SUB", "1: LEN is the name of a built-in function - choose another parameter name"},
        {"SUB s(a = 1, b)\nEND SUB", "1: Parameter B needs a default value too (parameters with defaults go at the end)"},
        {"SUB s(a() = 1)\nEND SUB", "1: Only a number or string parameter can have a default value: A"},
        {"SUB s\nPRINT 1", "1: Missing END SUB for the block started on this line"},
        {"SUB s\nCONST k = 1\nEND SUB", "2: CONST goes outside SUB and FUNCTION - at the top of the program or module"},
        {"CONST 5 = 1", "1: Expected a name after CONST, found: number"},
        {"CONST LEN = 1", "1: LEN is the name of a built-in function - choose another name for the CONST"},
        {"CONST s = 1\nSUB s\nEND SUB", "1: S is a procedure - choose another name for the CONST"},
        {"CONST k = 1, k = 2", "1: K is a CONST (line 1) - it cannot be defined again"},
        {"CONST k$ = 1", "1: CONST K$: a name with $ needs a string"},
        {"CONST k = \"a\"", "1: CONST K: a string needs a name with $ (K$)"},
        {"CONST k = RND(1)", "1: CONST K: the value must be known before the start - numbers, strings, other CONSTs and operators (not RND)"},
        {"CONST k = v + 1", "1: CONST K: the value must be known before the start - numbers, strings, other CONSTs and operators (not V)"},
        {"CONST k = 1\nk = 2", "2: K is a CONST (line 1) - it cannot be changed"},
        {"LEN = 2", "1: LEN is the name of a built-in function - choose another name for the variable"},
        {"DIM 5", "1: Expected an array name"},
        {"CONST k = 1\nDIM k(3)", "2: K is a CONST (line 1) - it cannot be an array or a structure"},
        {"DIM a(1, 2, 3, 4, 5)", "1: Too many dimensions (max 4)"},
        {"DIM a() = 1, 2", "1: A() = ...: the values go in { }, e.g. DIM A() = {1, 2, 3}"},
        {"DIM a(3) = {1}", "1: DIM A(...) = {...}: with { } the size comes from the values - DIM A() = {...}"},
        {"DIM a() = {1} AS P", "1: DIM A() AS ...: a list of records starts empty - DIM A() AS Type, then APPEND"},
        {"DIM a() = {1, 2", "1: A() = {...}: expected , or } - found end of program"},
        {"DIM a$ AS P", "1: A structure name cannot end with $: A$"},
        {"DIM a AS 5", "1: Expected a type name after AS"},
        {"LOCAL 5", "1: Expected a variable name after LOCAL"},
        {"LOCAL LEN", "1: LEN is the name of a built-in function - choose another name"},
        {"CONST k = 1\nLOCAL k", "2: K is a CONST (line 1) - it cannot be a LOCAL variable - choose another name"},
        {"LOCAL a() = {1} AS P", "1: LOCAL A() AS ...: a list of records starts empty - then APPEND"},
        {"SHARED 5", "1: Expected a variable name after SHARED"},
        {"CONST k = 1\nSHARED k", "2: K is a CONST (line 1) - it cannot be SHARED - a CONST is seen everywhere already"},
        {"SHARE 5", "1: Expected a name after SHARE"},
        {"PUBLIC 5", "1: Expected a name after PUBLIC"},
        {"TYPE 5", "1: Invalid type name: number"},
        {"TYPE p$", "1: Invalid type name: P$"},
        {"TYPE P\nx\nEND TYPE\nTYPE P\ny\nEND TYPE", "4: Type P is already defined"},
        {"TYPE P\nx, 5\nEND TYPE", "2: Expected a field name, found: number"},
        {"TYPE P\nx\nx\nEND TYPE", "3: Duplicate field X in TYPE P"},
        {"TYPE P\nx$ AS Q\nEND TYPE", "2: A structure field cannot end with $: X$"},
        {"TYPE P\nlink AS P\nEND TYPE", "2: TYPE P cannot contain itself"},
        {"TYPE P\nx", "1: TYPE P without END TYPE"},
        {"TYPE P\nEND TYPE", "2: TYPE P has no fields"},
        {"SUB s\nTYPE P\nx\nEND TYPE\nEND SUB", "2: TYPE cannot be inside a SUB or FUNCTION"},
        {"DATA", "1: DATA needs at least one value"},
        {"DATA 1, x", "1: DATA: expected a number or text in quotes, found: X"},
        {"DATA -\"a\"", "1: DATA: expected a number or text in quotes, found: string"},
        {"OPTION BASE 2", "1: Allowed: OPTION BASE 0 or 1"},
        {"OPTION ANGLE GRADS", "1: Allowed: OPTION ANGLE DEGREES or RADIANS"},
        {"OPTION EXPLICIT", "1: Unknown option: EXPLICIT"},
        {"USE 5", "1: Expected a module name after USE: GUI, GAME, GPIO or \"file.bas\""},
        {"USE FOO", "1: Unknown module FOO (available: GUI, GAME, GPIO or \"file.bas\")"},
        {"x = 1\nUSE \"lib.bas\" AS 5", "2: Expected a short name after AS"},
        {"MODULE m", "1: This file is a MODULE (library) - load it from a program with USE \"file.bas\""},
        {"OPEN \"f\" FOR READ AS 1", "1: Expected INPUT, OUTPUT, APPEND or RANDOM after FOR"},
        {"OPEN \"f\" AS 1", "1: Expected FOR, found: AS"},
        {"OPEN #1: NAME \"f\", ACCESS ALL", "1: Expected INPUT, OUTPUT or OUTIN after ACCESS"},
        {"OPEN #1: NAME \"f\", CREATE ANY", "1: Expected NEW, OLD or NEWOLD after CREATE"},
        {"OPEN #1: NAME \"f\", ORGANIZATION X", "1: Expected SEQUENTIAL or RELATIVE after ORGANIZATION"},
        {"OPEN #1: NAME \"f\", RECTYPE X", "1: Expected DISPLAY or INTERNAL after RECTYPE"},
        {"OPEN #1: NAME \"f\", COLOR 1", "1: Unknown OPEN option: COLOR"},
        {"OPEN #1 NAME \"f\"", "1: Expected ':', found: NAME"},
        {"OPEN #1: \"f\"", "1: Expected NAME, found: string"},
        {"NAME \"a\" TO \"b\"", "1: Expected AS, found: TO"},
        {"READ #1:", "1: READ # needs at least one variable"},
        {"FIELD #1, 10 AS 5", "1: Expected a variable name after AS"},
        {"SET #1: FILESIZE", "1: Expected POINTER or RECORD after SET #"},
        {"SET #1: POINTER MIDDLE", "1: Expected BEGIN or END after POINTER"},
        {"ASK #1: SIZE x", "1: Expected FILESIZE, RECORD or POINTER after ASK #"},
        {"SWAP a$(1 : 2), b$", "1: SWAP works on variables, array elements and fields"},
        {"a = 1 +", "1: Expected an expression, found: end of line"},
        {"x = 1 : REM no", "1: Unknown statement: REM"},
        {"INPUT", "1: Expected a variable name, found: end of line"},
        {"x = 1 +\t_\n  THEN", "2: Expected an expression, found: THEN"},
    };
    for (const auto &c : cases) EXPECT_EQ(parse_error(c.src), c.error) << c.src;

    // The loop adds 64 names to the first one, so the statement lists 65 variables, which is over
    // the limit.
    std::string many = "INPUT a";
    for (int i = 0; i < 64; i++) many += ", a";
    EXPECT_EQ(parse_error(many), "1: Too many variables in INPUT");
}

TEST(Parser, AcceptedForms) {
    // These rows check acceptance alone; no tree is inspected. Some use names that the source does
    // not define, such as "DIM p AS P" without a TYPE P, so the parser must not reject those. FIND
    // may be taken over by the program, unlike LEN in the table above.
    const char *const ok[] = {
        "10 PRINT 5\n20 END",
        "PRINT : PRINT ; , TAB(5); \"x\",",
        "PRINT #1, a; b\nPRINT #1: a\nWRITE #1, RECORD 3: a, b\nREAD #1: a, b$\nGET #1, 2\nPUT #1\nERASE #1",
        "INPUT PROMPT \"Name\": n$\nLINE INPUT #1, l$\nINPUT #2: a, b",
        "FIELD #1, 10 AS a$, 5 AS b$\nSET #1: POINTER END\nSET #1: RECORD 4\nASK #1: FILESIZE s, POINTER p",
        "CLOSE\nCLOSE #1, #2\nKILL \"f\"\nNAME \"a\" AS \"b\"\nEXEC \"ls\"\nLPRINT \"x\"\nLPRINT END\nPRINTER \"\"",
        "COLOR (1, 2)\nCOLOR 3\nLOCATE 1, 2\nLOCATE (1, 2)\nCLS\nCLS 2\nRANDOMIZE\nCLEAR\nSTOP\nSTOP 3",
        "DO WHILE a < 3\na += 1\nLOOP\nDO\nLOOP UNTIL a\nDO UNTIL a\nEXIT DO\nLOOP WHILE b",
        "TRY\nERROR \"x\", 5\nCATCH\nPRINT ERR$\nEND TRY\nTRY\nEND TRY",
        "SUB s(a, b$, c(), d AS P, e = 1, f$ = \"x\")\nLOCAL t, u(3), v() = {1, {2, 3}}, w AS P\nSHARED g, h()\nRETURN\nEND SUB",
        "FUNCTION f(x)\nRETURN x * 2\nEND FUNCTION\nPRINT f(2)",
        "ONSTOP \"h\"\nONSTOP = 1\nERROR = 2\nSWAP a, b\nREAD a, b$\nRESTORE\nDECLARE SUB x(a, b)",
        "IF a THEN IF b THEN PRINT 1 ELSE PRINT 2",
        "IF a THEN x = 1 ELSE y = 2",
        "ROW\nPAGE\nEND FRAME\nEND GRID\nEND TABS\nEND SCROLLBOX\nEND SPLITTER\nEND TOOLBAR",
        "USE GUI, NET\nw = WINDOW(\"a\", 1, 2)\nUSE GAME : USE \"skipped.bas\"",
        "DIM p AS P, q() AS P, r(3) AS P\nREDIM PRESERVE a(10)\nSHARE s(3)",
        "FIND = 3\nPRINT FIND",                              // a soft built-in taken by the program
        "FOR FIND = 1 TO 2\nNEXT",
        "SUB FIND(x)\nEND SUB\nFIND(1)",
        "CALL \"proc\", 1, 2\nCALL n$\nCALL s(1)\nCALL s()",
        "OPTION ANGLE DEGREES\nOPTION BASE 1",
        "x = 1 ' comment\nEND ' done\nSUB s\nEND SUB",
    };
    for (const char *src : ok) EXPECT_EQ(parse_error(src), "no error") << src;
}

// Very deep nesting ends in the stack guard's message, never a crash.
TEST(Parser, DeepNestingHitsTheStackGuard) {
    // The address of this local marks where the measured part of the stack begins; the parser's
    // frames are then counted from here.
    char here = 0;
    // The sources nest through different paths of the parser, because each recursive path needs
    // its own check: brackets, blocks, signs, array literals, MORE, and constant folding.
    const std::string deep_parens = "x = " + std::string(10000, '(') + "1" + std::string(10000, ')');
    std::string deep_ifs;
    for (int i = 0; i < 10000; i++) deep_ifs += "IF 1 THEN\n";
    const std::string deep_neg = "x = " + std::string(20000, '-') + "1";
    // The braces are left open, as are the IF blocks above: the guard has to stop the parser
    // before it reaches the end of the text and reports something missing.
    std::string deep_lit = "DIM a() = " + std::string(10000, '{');
    std::string deep_more = "x = ", long_const = "CONST k = 1";
    for (int i = 0; i < 100000; i++) deep_more += "MORE # ";   // nests through the primary alone
    deep_more += "1";
    for (int i = 0; i < 100000; i++) long_const += " + 1";     // parses flat, folds by recursion
    const std::string *sources[] = {&deep_parens, &deep_ifs, &deep_neg, &deep_lit, &deep_more, &long_const};
    for (const std::string *src : sources) {
        stack_base = (uintptr_t)&here;
        // The budget is 262144 bytes. Spread over 10000 levels that is about 26 bytes a level,
        // less than a recursive call uses, so even the shallowest source must run into the limit.
        stack_usable = 256 * 1024;
        std::string got = parse_error(*src);
        EXPECT_NE(got.find("Out of stack space"), std::string::npos) << got;
        stack_rearm();
    }
    // The address of a local must not outlive this test, or later parses in the same process would
    // be measured against a frame that is gone.
    stack_base = 0;
}
