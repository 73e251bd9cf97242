// tests/unit/lexer_test.cpp - token kinds, numbers, strings, comments,
// continuations, dropped line numbers and the three lexical errors.
#include "errors.h"
#include "lexer.h"
#include "parser.h"
#include <gtest/gtest.h>
#include <string>

// The tokens of a source as one line of text: words and operators as
// themselves, numbers as #value, strings in double quotes, "|" for a line
// end and "$" for the end of the program; each token is followed by @line
// when lines are asked for.
static std::string lex_text(const char *src, bool lines = false) {
    front_reset();
    lex(src);
    std::string out;
    for (int i = 0; i < ntoks; i++) {
        const Token &t = toks[i];
        if (!out.empty()) out += ' ';
        char buf[64];
        switch (t.kind) {
        case T_NUM: snprintf(buf, sizeof buf, "#%.17g", t.num); out += buf; break;
        case T_STR: out += '"'; out += t.text; out += '"'; break;
        case T_EOL: out += '|'; break;
        case T_END: out += '$'; break;
        default: out += t.text;
        }
        if (lines) out += "@" + std::to_string(t.line);
    }
    return out;
}

// The message and line of a lexical error, or "no error".
static std::string lex_error(const char *src) {
    front_reset();
    try {
        lex(src);
    } catch (OrvError &) {
        return std::to_string(orv_cur_line) + ": " + err_msg;
    }
    return "no error";
}

TEST(Lexer, Tokens) {
    const struct { const char *src, *tokens; } cases[] = {
        {"", "$"},
        {"\n\n", "$"},
        {"10 PRINT 5", "PRINT #5 | $"},                 // the line number is dropped
        {"  20 PRINT 5\n30 x", "PRINT #5 | X | $"},
        {"a = {1,\n 2}\n3 b", "A = { #1 , | #2 } | B | $"},   // inside braces a line goes on
        {"print a$", "PRINT A$ | $"},
        {"Foo_1 bar$x", "FOO_1 BAR$ X | $"},
        {"a <= b", "A <= B | $"},
        {"a =< b", "A = < B | $"},
        {"a<>b>=c", "A <> B >= C | $"},
        {"x += 1: y -= 2: z *= 3: w /= 4: s &= t", "X += #1 : Y -= #2 : Z *= #3 : W /= #4 : S &= T | $"},
        {"a(1) ; b , c # d \\ e ^ f { } ", "A ( #1 ) ; B , C # D \\ E ^ F { } | $"},
        {"p.name$", "P . NAME$ | $"},
        {"PRINT 1 ' note", "PRINT #1 | $"},
        {"PRINT 1 ! note\nPRINT 2", "PRINT #1 | PRINT #2 | $"},
        {"REM whole line\nPRINT 2", "PRINT #2 | $"},
        {"PRINT 1 : REM x", "PRINT #1 : REM X | $"},    // REM after ":" is a word
        {"REMARK = 1", "REMARK = #1 | $"},
        {"' only a comment\n\nPRINT", "PRINT | $"},
        {"a\t=\r1\r\n", "A = #1 | $"},                  // tab and carriage return are blanks
        {"PRINT \"He said \"\"hi\"\"\"", "PRINT \"He said \"hi\"\" | $"},
        {"PRINT \"\"", "PRINT \"\" | $"},
        {"PRINT \"\xC3\xA9t\xC3\xA9\" ' \xE2\x82\xAC", "PRINT \"\xC3\xA9t\xC3\xA9\" | $"},
        {"x = 1 + _\n 2", "X = #1 + #2 | $"},
        {"x = 1 + _  ' why\n2", "X = #1 + #2 | $"},
        {"PRINT 1\0PRINT 2", "PRINT #1 | $"},             // a zero byte ends the text
    };
    for (const auto &c : cases) EXPECT_EQ(lex_text(c.src), c.tokens) << c.src;
}

TEST(Lexer, Numbers) {
    const struct { const char *src, *tokens; } cases[] = {
        {"x=1E5", "X = #100000 | $"},
        {"x=1E", "X = #1 E | $"},                        // "E" without a digit starts a word
        {"x=1E+", "X = #1 E + | $"},
        {"x=2.5e-3", "X = #0.0025000000000000001 | $"},
        {"x=.5", "X = #0.5 | $"},
        {"x=1.", "X = #1 | $"},
        {"x=&HFF", "X = #255 | $"},
        {"x=&hff+&B101+&o17", "X = #255 + #5 + #15 | $"},
        {"x=&B102", "X = & B102 | $"},                   // a digit after the literal: "&" and a word
        {"x=&HFFz", "X = & HFFZ | $"},
        {"x=&H", "X = & H | $"},
        {"a&b", "A & B | $"},
        {"x=&H1FFFFFFFFFFFFF", "X = #9007199254740991 | $"},
    };
    for (const auto &c : cases) EXPECT_EQ(lex_text(c.src), c.tokens) << c.src;
}

TEST(Lexer, Lines) {
    EXPECT_EQ(lex_text("a\n\nb _\nc\n", true), "A@1 |@1 B@3 C@4 |@4 $@4");
    EXPECT_EQ(lex_text("a", true), "A@1 |@1 $@1");
}

TEST(Lexer, Errors) {
    std::string digits61(61, '7'), digits60(60, '7');
    std::string long_exp = "x = 1." + std::string(50, '0') + "E" + std::string(20, '1');
    const struct { std::string src, error; } cases[] = {
        {"PRINT \"abc", "1: Missing closing quote"},
        {"x = 1\nPRINT \"abc\nPRINT 2\"", "2: Missing closing quote"},
        {"x = " + digits61, "1: Number too long"},
        {long_exp, "1: Number too long"},
        {"x = &HFFFFFFFFFFFFFF", "1: Number too long"},   // 14 F digits: above 2^53
        {"x = 1\n\fPRINT", "2: Unknown character '\f'"},
        {"\xEF\xBB\xBFPRINT 1", "1: Unknown character '\xEF'"},
        {"PRINT ?", "1: Unknown character '?'"},
        {"a[1] = 2", "1: Unknown character '['"},
        {"x = a. b", "1: Unknown character '.'"},
        {"x = 1 _ 2", "1: Unknown character '_'"},
        {"PRINT 1 + _ ' on\n  @", "2: Unknown character '@'"},
    };
    for (const auto &c : cases) EXPECT_EQ(lex_error(c.src.c_str()), c.error) << c.src;
    EXPECT_EQ(lex_error(("x = " + digits60).c_str()), "no error");
}

TEST(Lexer, Cursor) {
    lex_text("PRINT 1 : x\n");
    tp = 0;
    EXPECT_STREQ(tok_desc(), "PRINT");
    EXPECT_EQ(accept_kw("PRINT"), 1);
    EXPECT_STREQ(tok_desc(), "number");
    EXPECT_EQ(is_op_at(tp + 1, ":"), 1);
    EXPECT_EQ(is_kw_at(tp + 50, "X"), 0);
    tok_advance();
    EXPECT_TRUE(at_stmt_end());
    skip_nl();
    EXPECT_STREQ(tok_desc(), "X");
    tok_advance();
    EXPECT_STREQ(tok_desc(), "end of line");
    tok_advance();
    EXPECT_STREQ(tok_desc(), "end of program");
    tok_advance();   // never moves past the end
    EXPECT_STREQ(tok_desc(), "end of program");
    try {
        expect_op(")");
        FAIL();
    } catch (OrvError &) {
        EXPECT_STREQ(err_msg, "Expected ')', found: end of program");
    }
}
