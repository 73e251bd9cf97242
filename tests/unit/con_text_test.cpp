// tests/unit/con_text_test.cpp - console text: column counting, PRINT items
// (numbers, zones, TAB), input field splitting and INKEY$ key names.
#include "con_sys.h"
#include "console.h"
#include "errors.h"
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A file of its own in the system's temporary folder. (The Windows C
// runtime's tmpfile makes its files in the root of the drive, where test
// programs running side by side can take the same name.)
static std::string temp_path() {
    static int serial = 0;
    auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::string name = "orv_con_text_" + std::to_string(stamp) + "_" + std::to_string(++serial);
    return (std::filesystem::temp_directory_path() / name).string();
}

// Sends out() to a temporary file with its own column counter and gives back
// what was written.
struct Capture {
    std::string path = temp_path();
    FILE *f = fopen(path.c_str(), "w+b");
    int col = 0;
    FILE *saved_file = o_file;
    int *saved_col = o_col;
    Capture() {
        if (!f) ADD_FAILURE() << "cannot open " << path << " for the printed text";
        o_file = f;
        o_col = &col;
    }
    ~Capture() {
        o_file = saved_file;
        o_col = saved_col;
        if (f) fclose(f);
        std::remove(path.c_str());
    }
    std::string text() {
        fflush(f);
        long n = ftell(f);
        std::string s((size_t)n, 0);
        rewind(f);
        size_t got = fread(&s[0], 1, (size_t)n, f);
        s.resize(got);
        return s;
    }
};

TEST(Columns, CountCharactersSinceTheLastLineFeed) {
    const struct { const char *text; int start; bool ff; int col; } cases[] = {
        {"abc", 0, false, 3},
        {"abc", 5, false, 8},
        {"ab\ncd", 7, false, 2},
        {"\xC3\xA9t\xC3\xA9", 0, false, 3},   // continuation bytes take no column
        {"\xE2\x82\xAC\n", 4, false, 0},
        {"ab\fc", 0, true, 1},                // form feed resets the print job's counter
        {"ab\fc", 0, false, 4},               // but not the console's
        {"\x80\x80", 0, false, 0},             // stray continuation bytes count nothing
    };
    for (const auto &c : cases) {
        int col = c.start;
        con_advance(&col, c.text, strlen(c.text), c.ff);
        EXPECT_EQ(col, c.col) << c.text;
    }
}

static std::string printed(double x) {
    Capture cap;
    Value v = vnum(x);
    con_print_value(&v);
    return cap.text();
}

TEST(PrintItems, NumbersAndTexts) {
    EXPECT_EQ(printed(5), " 5 ");
    EXPECT_EQ(printed(-5), "-5 ");
    EXPECT_EQ(printed(-0.0), " 0 ");   // minus zero is not negative
    EXPECT_EQ(printed(1e15), " 1E+15 ");
    EXPECT_EQ(printed(-1.5e-7), "-1.5E-7 ");
    Capture cap;
    Value s{};
    vstr(&s, "h\xC3\xA9");
    con_print_value(&s);
    Value e{};
    vstr(&e, nullptr);
    con_print_value(&e);
    EXPECT_EQ(cap.text(), "h\xC3\xA9");
    EXPECT_EQ(cap.col, 2);
    vfree(&s);
}

TEST(PrintItems, RecordIsRefused) {
    Capture cap;
    Value r{};
    r.kind = V_REC;
    EXPECT_THROW(con_print_value(&r), OrvError);
    EXPECT_STREQ(err_msg, "PRINT cannot show a whole structure - print its fields");
}

TEST(PrintItems, ZonesAndTab) {
    {
        Capture cap;   // "a", comma, "b": b in column 17
        out("a");
        con_print_zone();
        out("b");
        EXPECT_EQ(cap.text(), "a" + std::string(15, ' ') + "b");
    }
    {
        Capture cap;   // a comma at a zone start writes a whole zone
        con_print_zone();
        EXPECT_EQ(cap.col, 16);
        con_print_zone();
        EXPECT_EQ(cap.text(), std::string(32, ' '));
    }
    {
        Capture cap;   // "abc"; TAB(2); "x": line feed, one space, x
        out("abc");
        con_print_tab(2);
        out("x");
        EXPECT_EQ(cap.text(), "abc\n x");
    }
    {
        Capture cap;   // TAB to the column it is at: nothing; below 1 counts as 1
        out("ab");
        con_print_tab(3);
        EXPECT_EQ(cap.col, 2);
        con_print_tab(10);
        EXPECT_EQ(cap.col, 9);
        con_print_tab(-4);
        EXPECT_EQ(cap.text(), "ab" + std::string(7, ' ') + "\n");
        EXPECT_EQ(cap.col, 0);
    }
    {
        Capture cap;   // a wide TAB is written in pieces
        con_print_tab(200);
        EXPECT_EQ(cap.text(), std::string(199, ' '));
    }
}

TEST(SplitFields, LinesIntoFields) {
    const struct { const char *line; int n; std::vector<std::string> fields; std::vector<char> quoted; } cases[] = {
        {"1,2", 2, {"1", "2"}, {0, 0}},
        {"  a  ,\tb c\t ", 2, {"a", "b c"}, {0, 0}},
        {"", 1, {""}, {0}},                           // an empty line is one empty field
        {"a,", 2, {"a", ""}, {0, 0}},                 // a final comma adds an empty field
        {",", 2, {"", ""}, {0, 0}},
        {"\"x, y\"", 1, {"x, y"}, {1}},
        {"  \"say \"\"hi\"\"\"  , 3", 2, {"say \"hi\"", "3"}, {1, 0}},
        {"\"\"", 1, {""}, {1}},
        {"\" lead\",", 2, {" lead", ""}, {1, 0}},
        {"a\"b", 1, {"a\"b"}, {0}},                   // a quote inside an unquoted field is text
        {"\"open", -1, {}, {}},
        {"\"x\" y", -1, {}, {}},                      // text after the closing quote
        {"\"x\"y,1", -1, {}, {}},
    };
    for (const auto &c : cases) {
        std::vector<std::string> f;
        std::vector<char> q;
        int n = split_fields(c.line, f, 64, &q);
        EXPECT_EQ(n, c.n) << c.line;
        if (n >= 0 && n == c.n) {
            EXPECT_EQ(f, c.fields) << c.line;
            EXPECT_EQ(q, c.quoted) << c.line;
        }
    }
}

TEST(SplitFields, AtMostMaxFields) {
    std::string line;
    for (int i = 0; i < 64; i++) line += (i ? "," : "") + std::to_string(i);
    std::vector<std::string> f;
    EXPECT_EQ(split_fields(line.c_str(), f, 64), 64);
    line += ",64";
    EXPECT_EQ(split_fields(line.c_str(), f, 64), -1);
    EXPECT_EQ(split_fields(line.c_str(), f, 65), 65);
}

TEST(KeyNames, InkeyTexts) {
    const struct { int kind; unsigned code; const char *name; } cases[] = {
        {CON_KEY_CHAR, 8, "BACKSPACE"}, {CON_KEY_CHAR, 9, "TAB"}, {CON_KEY_CHAR, 10, "ENTER"},
        {CON_KEY_CHAR, 13, "ENTER"}, {CON_KEY_CHAR, 27, "ESC"}, {CON_KEY_CHAR, 'a', "a"},
        {CON_KEY_CHAR, ' ', " "}, {CON_KEY_CHAR, 0xE9, "\xC3\xA9"}, {CON_KEY_CHAR, 0x20AC, "\xE2\x82\xAC"},
        {CON_KEY_CHAR, 0xD83D, ""}, {CON_KEY_CHAR, 0xDE00, ""}, {CON_KEY_CHAR, 0, ""},
        {CON_KEY_EXT, 71, "HOME"}, {CON_KEY_EXT, 72, "UP"}, {CON_KEY_EXT, 73, "PGUP"},
        {CON_KEY_EXT, 75, "LEFT"}, {CON_KEY_EXT, 77, "RIGHT"}, {CON_KEY_EXT, 79, "END"},
        {CON_KEY_EXT, 80, "DOWN"}, {CON_KEY_EXT, 81, "PGDN"}, {CON_KEY_EXT, 82, "INS"},
        {CON_KEY_EXT, 83, "DEL"}, {CON_KEY_EXT, 59, "F1"}, {CON_KEY_EXT, 68, "F10"},
        {CON_KEY_EXT, 74, ""}, {CON_KEY_EXT, 133, ""}, {CON_KEY_EXT, 0, ""}, {CON_KEY_NONE, 0, ""},
    };
    for (const auto &c : cases) EXPECT_EQ(con_key_name(c.kind, c.code), c.name) << c.kind << " " << c.code;
}
