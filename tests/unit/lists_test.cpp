// tests/unit/lists_test.cpp - the CSV field writer and record reader (string
// and file mode) and the natural text order.
#include "files.h"
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Fields = std::vector<std::string>;

TEST(Csv, FieldQuotesOnlyWhenNeeded) {
    const struct { const char *field; char sep; const char *out; } cases[] = {
        {"", ',', ""},
        {"plain", ',', "plain"},
        {"in side", ',', "in side"},          // a space inside needs no quotes
        {"end ", ',', "\"end \""},
        {" start", ',', "\" start\""},
        {"a,b", ',', "\"a,b\""},
        {"a,b", ';', "a,b"},                  // only the separator in use counts
        {"a;b", ';', "\"a;b\""},
        {"say \"hi\"", ',', "\"say \"\"hi\"\"\""},
        {"two\nlines", ',', "\"two\nlines\""},
        {"cr\rhere", ',', "\"cr\rhere\""},
    };
    for (const auto &c : cases) {
        std::string buf;
        csv_field(buf, c.field, c.sep);
        EXPECT_EQ(buf, c.out) << c.field;
    }
}

TEST(Csv, StringModeRecords) {
    const struct { const char *text; Fields fields; } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a,", {"a", ""}},
        {",", {"", ""}},
        {"a,\"b,c\",d", {"a", "b,c", "d"}},
        {"\"x\"\"y\"", {"x\"y"}},
        {"\"q\"tail,z", {"qtail", "z"}},       // text after the closing quote is appended
        {"mid\"quote", {"mid\"quote"}},         // a quote inside a field is a character
        {"\"open,end", {"open,end"}},           // an unclosed quote runs to the end
        {"a,b\n", {"a", "b"}},                  // a break at the very end ends the record
        {"a,b\r\n", {"a", "b"}},
        {"a,b\r", {"a", "b"}},
        {"a\nb", {"a\nb"}},                     // inside, a line feed is data
        {"a\rb", {"a\rb"}},                     // and so is a lone carriage return
        {"a\r\nb", {"a\rb"}},                   // CR LF inside is kept as CR
        {"\"a\r\nb\"", {"a\r\nb"}},             // inside quotes every character is data
        {"\xC3\xA9,\xC3\xBC", {"\xC3\xA9", "\xC3\xBC"}},
    };
    for (const auto &c : cases) {
        Fields out;
        int n = csv_parse(c.text, nullptr, ',', out);
        EXPECT_EQ(n, (int)c.fields.size()) << c.text;
        EXPECT_EQ(out, c.fields) << c.text;
    }
}

// A temporary file holding bytes, positioned at its start.
static FILE *file_with(const std::string &bytes) {
    FILE *f = tmpfile();
    if (!f) return nullptr;
    fwrite(bytes.data(), 1, bytes.size(), f);
    rewind(f);
    return f;
}

TEST(Csv, FileModeRecords) {
    FILE *f = file_with("\xEF\xBB\xBFh1,h2\r\n1,\"two\nlines\",3\rlast,\"\"\"q\"\"\"\n\nend");
    ASSERT_TRUE(f);
    Fields out;
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 2);
    EXPECT_EQ(out, (Fields{"h1", "h2"}));          // the byte-order mark is skipped
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 3);
    EXPECT_EQ(out, (Fields{"1", "two\nlines", "3"}));   // a quoted field spans lines
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 2);
    EXPECT_EQ(out, (Fields{"last", "\"q\""}));     // a lone CR ended the record before
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 1);
    EXPECT_EQ(out, (Fields{""}));                  // an empty line is one empty field
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 1);
    EXPECT_EQ(out, (Fields{"end"}));
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 0); // the end of the file
    fclose(f);
}

TEST(Csv, BomOnlyAtTheStart) {
    FILE *f = file_with("a\n\xEF\xBB\xBF" "b\n");
    ASSERT_TRUE(f);
    Fields out;
    csv_parse(nullptr, f, ',', out);
    csv_parse(nullptr, f, ',', out);
    EXPECT_EQ(out, (Fields{"\xEF\xBB\xBF" "b"}));
    fclose(f);
    f = file_with("\xEF\xBB");                     // a short file that only looks like one
    ASSERT_TRUE(f);
    EXPECT_EQ(csv_parse(nullptr, f, ',', out), 1);
    EXPECT_EQ(out, (Fields{"\xEF\xBB"}));
    fclose(f);
}

TEST(Csv, JoinAndRecordRoundTrip) {
    const char *fields[] = {"a", "b;c", " pad", "q\"q", "", "line\r\nbreak"};
    char *texts[6];
    for (int i = 0; i < 6; i++) texts[i] = (char *)fields[i];
    char *line = orv_csv_join(texts, 6, ';');
    FILE *f = file_with(std::string(line) + "\n");
    free(line);
    ASSERT_TRUE(f);
    int n = 0;
    char **back = orv_csv_record(f, ';', &n);
    ASSERT_EQ(n, 6);
    for (int i = 0; i < n; i++) {
        EXPECT_STREQ(back[i], fields[i]);
        free(back[i]);
    }
    free(back);
    EXPECT_EQ(orv_csv_record(f, ';', &n), nullptr);
    EXPECT_EQ(n, 0);
    fclose(f);
    char *empty = orv_csv_join(nullptr, 0, ',');
    EXPECT_STREQ(empty, "");
    free(empty);
}

TEST(NaturalOrder, NumbersLettersAccentsBytes) {
    const struct { const char *a, *b; int want; } cases[] = {
        {"2", "10", -1},              // numbers by value
        {" 5 ", "5", 0},              // surrounding spaces do not count
        {"-1.5", "1e0", -1},
        {"1e3", "999", 1},
        {"+7", "7", 0},
        {"10", "9x", -1},             // one is not a number: text order
        {"0x10", "2", -1},            // no hexadecimal: text order
        {"a", "B", -1},               // case folded first
        {"B", "a", 1},
        {"a", "A", 1},                // then case decides by bytes (capital first)
        {"\xC3\xA9t\xC3\xA9", "ete", 1},   // accents count after the base letters
        {"\xC3\xA9", "f", -1},        // the accented e sorts with e
        {"ab", "abc", -1},            // the text that ends first is smaller
        {"", "a", -1},
        {"same", "same", 0},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(orv_sort_cmp(c.a, c.b), c.want) << c.a << " vs " << c.b;
        EXPECT_EQ(orv_sort_cmp(c.b, c.a), -c.want) << c.b << " vs " << c.a;
    }
    EXPECT_EQ(orv_sort_cmp(nullptr, ""), 0);
}
