// tests/unit/channels_test.cpp - the sequential text format (line splitting
// for INPUT #, WRITE # items) and close_all's report of lost output.
#include "errors.h"
#include "files.h"
#include "os_name.h"
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using Fields = std::vector<std::string>;

TEST(SeqSplit, QuotedFieldsStayTextNumbersSplit) {
    const struct { const char *line; int n; Fields fields; } cases[] = {
        {"1 2 3", 3, {"1", "2", "3"}},
        {"  1\t 2  ", 2, {"1", "2"}},          // runs of blanks, tabs too
        {"a b", 1, {"a b"}},                   // not all numbers: one field
        {"1 2 x", 1, {"1 2 x"}},
        {"5", 1, {"5"}},                       // one word is one field
        {"\"6 7\"", 1, {"6 7"}},               // written in quotes: stays one text
        {"1 2, 3", 2, {"1 2", "3"}},           // only a single field is cut into words
        {"&H10 2e1", 2, {"&H10", "2e1"}},
        {"a,,b", 3, {"a", "", "b"}},
        {"", 1, {""}},
        {"\"open", -1, {}},                    // invalid lines
        {"\"a\"b", -1, {}},
    };
    for (const auto &c : cases) {
        Fields out;
        int n = seq_split_line(c.line, out);
        EXPECT_EQ(n, c.n) << c.line;
        if (n >= 0) {
            EXPECT_EQ(out, c.fields) << c.line;
        }
    }
}

TEST(SeqSplit, AtMost256NumbersOrFields) {
    std::string nums, commas;
    for (int i = 1; i <= 256; i++) {
        nums += std::to_string(i) + " ";
        commas += std::to_string(i) + (i < 256 ? "," : "");
    }
    Fields out;
    EXPECT_EQ(seq_split_line(nums.c_str(), out), 256);
    EXPECT_EQ(out.back(), "256");
    EXPECT_EQ(seq_split_line(commas.c_str(), out), 256);
    // One more is invalid data, never a line cut short.
    EXPECT_EQ(seq_split_line((nums + "257").c_str(), out), -1);
    EXPECT_EQ(seq_split_line((commas + ",257").c_str(), out), -1);
}

TEST(WriteItem, QuotesTextsAndFormatsNumbers) {
    Value s{};
    vstr(&s, "say \"hi\"");
    Value n = vnum(1.5), e{};
    vstr(&e, "");
    std::string buf;
    EXPECT_TRUE(write_item(buf, &n));
    buf += ',';
    EXPECT_TRUE(write_item(buf, &s));
    buf += ',';
    EXPECT_TRUE(write_item(buf, &e));
    EXPECT_EQ(buf, "1.5,\"say \"\"hi\"\"\",\"\"");
    vfree(&s);
    // What WRITE # writes, INPUT # reads back.
    Fields out;
    EXPECT_EQ(seq_split_line(buf.c_str(), out), 3);
    EXPECT_EQ(out, (Fields{"1.5", "say \"hi\"", ""}));
}

TEST(CloseAll, ReportsOutputThatCannotBeWritten) {
    // Wine opens /dev/full as an ordinary file that takes every write.
    if (win_is_windows()) GTEST_SKIP() << "/dev/full is a Linux device";
    FILE *f = fopen("/dev/full", "wb");
    if (!f) GTEST_SKIP() << "no /dev/full on this system";
    fputs("pending", f);   // buffered: only the close finds out
    Channel *ch = &chans[7];
    chan_reset(ch);
    ch->file = f;
    ch->path = orv_xstrdup("/dev/full");
    ch->access = ACC_OUTPUT;
    EXPECT_EQ(close_all(), -1);
    EXPECT_STREQ(chan_error(), "Write error on channel #7");
    EXPECT_EQ(chans[7].file, nullptr);   // closed all the same
    EXPECT_EQ(close_all(), 0);
}
