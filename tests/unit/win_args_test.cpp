// tests/unit/win_args_test.cpp - the Windows command-line split: a table of
// lines and their arguments on every build; the Windows build also checks
// each line against the system's own CommandLineToArgvW.
#include "win_common.h"

#include <gtest/gtest.h>
#include <cstdlib>
#include <string>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

// Copies the arguments into strings before releasing them, so callers own nothing. Each argument
// is a malloc block of its own, and so is the array that holds them.
std::vector<std::string> split(const char *line) {
    int n = 0;
    char **v = nullptr;
    EXPECT_TRUE(win_split_args(line, &n, &v));
    std::vector<std::string> out;
    for (int i = 0; i < n; i++) out.push_back(v[i]);
    // The array has n + 1 slots, ending in a null pointer as argv does.
    EXPECT_EQ(v[n], nullptr);
    for (int i = 0; i < n; i++) free(v[i]);
    free(v);
    return out;
}

struct Case {
    const char *line;
    std::vector<std::string> args;
};

// The program name follows simpler rules: a quote inside it is literal, and leading blanks make it
// empty. In later arguments a doubled quote inside quotes gives one quote and ends the quoted
// part: in "a""b" c the quote after b opens a new part, so the blank stays and the result is a"b
// c.
const Case cases[] = {
    {"prog a b", {"prog", "a", "b"}},
    {"\"C:\\x y\\p.exe\" 1", {"C:\\x y\\p.exe", "1"}},
    {"\"prog\"x a", {"prog", "x", "a"}},
    {"pr\"o g\" a", {"pr\"o", "g a"}},
    {"  prog x", {"", "prog", "x"}},
    {"prog\ta\t\tb\t", {"prog", "a", "b"}},
    {"prog \"a b\"c\" d\"", {"prog", "a bc d"}},
    {"prog \"\" x", {"prog", "", "x"}},
    {"prog a\"\"b c", {"prog", "ab", "c"}},
    {"prog \"a\"\"b\" c", {"prog", "a\"b c"}},
    {"prog \"a\"\"\"b\" c", {"prog", "a\"b", "c"}},
    {"prog \"\"\"\" x", {"prog", "\" x"}},
    {"prog \"ab\"\"\"", {"prog", "ab\""}},
    {"prog \"\"\"a\"\"\" b", {"prog", "\"a\"", "b"}},
    {"prog a\\\\\"b c\" d", {"prog", "a\\b c", "d"}},
    {"prog a\\\\b \\\\\\\"c", {"prog", "a\\\\b", "\\\"c"}},
    {"prog \\\\\\\\\"", {"prog", "\\\\"}},
    {"prog h\xc3\xa9 \"\xe2\x82\xac x\"", {"prog", "h\xc3\xa9", "\xe2\x82\xac x"}},
};

TEST(WinArgs, SplitsAsTheSystemDoes) {
    for (const Case &c : cases) EXPECT_EQ(split(c.line), c.args) << c.line;
}

#ifdef _WIN32
std::string to_utf8(const wchar_t *w) {
    // A length of -1 makes the count include the terminator: 3 for a lone é, cut back to 2 below.
    int len = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    std::string s((size_t)len, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), len, nullptr, nullptr);
    s.resize((size_t)len - 1);
    return s;
}

TEST(WinArgs, SameAsCommandLineToArgvW) {
    for (const Case &c : cases) {
        int len = MultiByteToWideChar(CP_UTF8, 0, c.line, -1, nullptr, 0);
        std::wstring w((size_t)len, L'\0');
        MultiByteToWideChar(CP_UTF8, 0, c.line, -1, w.data(), len);
        int n = 0;
        LPWSTR *v = CommandLineToArgvW(w.c_str(), &n);
        ASSERT_NE(v, nullptr);
        std::vector<std::string> sys;
        for (int i = 0; i < n; i++) sys.push_back(to_utf8(v[i]));
        // The system returns the pointers and texts as one block, so a single call frees them,
        // after the copies are made.
        LocalFree(v);
        EXPECT_EQ(split(c.line), sys) << c.line;
    }
}
#endif

} // namespace
