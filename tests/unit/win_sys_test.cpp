// tests/unit/win_sys_test.cpp - the platform layer's contracts, on whichever
// system the test is built for (Linux natively, Windows under wine). Commands
// differ per system: each case names both spellings and win_is_windows() picks.
#include "errors.h"
#include "os_name.h"
#include "win_sys.h"

#include <gtest/gtest.h>
#include <random>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace fs = std::filesystem;

static const char *pick(const char *posix, const char *windows) { return win_is_windows() ? windows : posix; }

static std::string utf8(const fs::path &p) {
    std::u8string s = p.u8string();
    return std::string(s.begin(), s.end());
}

// True when text is whole UTF-8: no sequence is cut short at its end.
static bool whole_utf8(const char *text) {
    for (const unsigned char *p = (const unsigned char *)text; *p;) {
        int extra = *p < 0x80 ? 0 : *p >= 0xF0 ? 3 : *p >= 0xE0 ? 2 : *p >= 0xC0 ? 1 : -1;
        if (extra < 0) return false;
        p++;
        for (int i = 0; i < extra; i++, p++)
            if ((*p & 0xC0) != 0x80) return false;
    }
    return true;
}

struct Captured {   // the text win_run hands over, freed however the test ends
    char *text = nullptr;
    ~Captured() { free(text); }
};

// ---- running commands ----------------------------------------------------------

TEST(WinRun, StatusAndCapturedOutput) {
    const struct {
        const char *posix, *windows;
        int status;            // -2: any status above 0 (the shell's "not found")
        const char *output;    // after win_crlf
    } cases[] = {
        {"printf 'one\\ntwo\\n'", "echo one& echo two", 0, "one\ntwo\n"},
        {"exit 3", "exit 3", 3, ""},
        {"true", "exit 0", 0, ""},   // nothing printed: an allocated empty text
        {"no_such_command_orv 2>/dev/null", "no_such_command_orv 2>nul", -2, ""},
    };
    for (const auto &c : cases) {
        const char *cmd = pick(c.posix, c.windows);
        Captured out;
        int status = win_run(cmd, &out.text);
        if (c.status == -2)
            EXPECT_GT(status, 0) << cmd;   // the shell started and reported the failure
        else
            EXPECT_EQ(status, c.status) << cmd;
        ASSERT_NE(out.text, nullptr) << cmd;
        win_crlf(out.text);
        EXPECT_STREQ(out.text, c.output) << cmd;
    }
    EXPECT_EQ(win_run("exit 5", nullptr), 5);
}

TEST(WinRun, LongOutputIsReadToTheEnd) {
    // Well past the first 4096-byte buffer, so the buffer has to grow.
    const int n = 1500;
    const char *cmd = pick("i=1; while [ $i -le 1500 ]; do echo $i; i=$((i+1)); done",
                           "for /L %i in (1,1,1500) do @echo %i");
    Captured out;
    ASSERT_EQ(win_run(cmd, &out.text), 0);
    win_crlf(out.text);
    std::string text = out.text;
    int lines = 0;
    for (char ch : text) lines += ch == '\n';
    EXPECT_EQ(lines, n);
    EXPECT_EQ(text.substr(0, 4), "1\n2\n");
    EXPECT_EQ(text.substr(text.size() - 5), "1500\n");
}

TEST(WinRun, ChildGetsNoOtherFiles) {
    if (win_is_windows()) GTEST_SKIP() << "cmd.exe cannot look at its handles; checked by hand";
    FILE *f = tmpfile();   // an open channel file that must not leak into the child
    ASSERT_NE(f, nullptr);
    // With a standard descriptor closed the file takes its number, and the
    // child rightly gets it: only a descriptor above 2 shows a leak.
    ASSERT_GT(fileno(f), 2) << "run the test with standard input, output and error open";
    std::string cmd = "[ -e /proc/self/fd/" + std::to_string(fileno(f)) + " ] && echo leaked || echo clean";
    Captured out;
    EXPECT_EQ(win_run(cmd.c_str(), &out.text), 0);
    EXPECT_STREQ(out.text, "clean\n");
    // The child has at most 0, 1, 2 and ls's own folder handle (3): the capture
    // pipe's read end and everything else are closed.
    Captured fds;
    EXPECT_EQ(win_run("ls /proc/self/fd", &fds.text), 0);
    for (const char *p = fds.text; *p;) {
        EXPECT_LE(atoi(p), 3) << fds.text;
        p = strchr(p, '\n');
        if (!p) break;
        p++;
    }
    fclose(f);
}

TEST(WinCrlf, OnlyCrBeforeLfGoes) {
    const struct { const char *in, *out; } cases[] = {
        {"", ""},
        {"a\r\nb\r\n", "a\nb\n"},
        {"a\rb", "a\rb"},             // a lone CR stays
        {"\r\r\n", "\r\n"},           // only the CR next to the LF goes
        {"\n\r", "\n\r"},
        {"x\r\n\r\ny", "x\n\ny"},
    };
    for (const auto &c : cases) {
        std::string buf = c.in;
        win_crlf(buf.data());
        EXPECT_STREQ(buf.c_str(), c.out) << c.in;
    }
}

// ---- folder listing ------------------------------------------------------------

struct TempFolder {   // a fresh folder under the system's temporary folder
    fs::path path;
    TempFolder() {
        // ctest runs the cases as parallel processes that may start in the same
        // millisecond: a random part keeps their folders apart, and a name that
        // exists already is never reused.
        static std::random_device rd;
        do {
            std::string name = "orv_win_sys_" + std::to_string((long long)win_now_ms()) + "_" + std::to_string(rd());
            path = fs::temp_directory_path() / name;
        } while (!fs::create_directories(path));
    }
    ~TempFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

// name -> is-folder for every entry the layer lists.
static std::map<std::string, int> list_folder(const std::string &folder, bool *opened) {
    std::map<std::string, int> seen;
    DirHandle *d = win_dir_open(folder.c_str());
    *opened = d != nullptr;
    if (!d) return seen;
    int is_folder = -1;
    while (const char *name = win_dir_next(d, &is_folder)) seen[name] = is_folder;
    win_dir_close(d);
    return seen;
}

TEST(WinDir, ListsEntriesInEveryFolderForm) {
    TempFolder tmp;
    fs::create_directory(tmp.path / "sub");
    // Files made through the library, which gives Windows the UTF-16 name.
    for (const fs::path &name : {fs::path("a.txt"), fs::path(u8"\u00e9t\u00e9.txt")})
        std::ofstream(tmp.path / name) << "x";
    const std::map<std::string, int> want = {
        {"a.txt", 0}, {"sub", 1}, {"\xC3\xA9t\xC3\xA9.txt", 0}};   // no "." or ".."
    std::string base = utf8(tmp.path);
    std::vector<std::string> forms = {base, base + "/"};
    if (win_is_windows()) forms.push_back(base + "\\");   // a trailing backslash is a separator there
    for (const std::string &form : forms) {
        bool opened = false;
        EXPECT_EQ(list_folder(form, &opened), want) << form;
        EXPECT_TRUE(opened) << form;
    }
    // "" is the current folder.
    fs::path was = fs::current_path();
    fs::current_path(tmp.path);
    bool opened = false;
    std::map<std::string, int> here = list_folder("", &opened);
    fs::current_path(was);
    EXPECT_TRUE(opened);
    EXPECT_EQ(here, want);
}

TEST(WinDir, EmptyAndMissingFolders) {
    TempFolder tmp;
    bool opened = false;
    EXPECT_TRUE(list_folder(utf8(tmp.path), &opened).empty());
    EXPECT_TRUE(opened) << "an empty folder can be listed";
    EXPECT_TRUE(list_folder(utf8(tmp.path / "missing"), &opened).empty());
    EXPECT_FALSE(opened);
    EXPECT_NE(win_error()[0], 0);
}

TEST(WinError, CutOnACharacterBoundary) {
    // A folder name of 700 two-byte characters makes a long error text.
    std::string name = "/orv_missing_";
    for (int i = 0; i < 700; i++) name += "\xC3\xA9";
    bool opened = true;
    list_folder(name, &opened);
    ASSERT_FALSE(opened);
    const char *e = win_error();
    EXPECT_GT(strlen(e), 400u);
    EXPECT_LT(strlen(e), 512u);
    EXPECT_TRUE(whole_utf8(e)) << e;
}

// ---- file size -----------------------------------------------------------------

TEST(WinSetFileSize, CutsAndExtends) {
    TempFolder tmp;
    std::string path = utf8(tmp.path / "size.bin");
    FILE *f = fopen(path.c_str(), "wb+");
    ASSERT_NE(f, nullptr);
    fputs("0123456789", f);   // still in the stream's buffer: the layer must flush it first
    EXPECT_EQ(win_set_file_size(f, 4), 0);
    EXPECT_EQ(fs::file_size(path), 4u);
    EXPECT_EQ(win_set_file_size(f, 100), 0);
    EXPECT_EQ(fs::file_size(path), 100u);
    char buf[100];
    ASSERT_EQ(fseek(f, 0, SEEK_SET), 0);
    ASSERT_EQ(fread(buf, 1, sizeof buf, f), sizeof buf);
    EXPECT_EQ(std::string(buf, 4), "0123");
    for (int i = 4; i < 100; i++) ASSERT_EQ(buf[i], 0) << i;   // the extension reads as zero bytes
    EXPECT_EQ(win_set_file_size(f, -1), -1);
    fclose(f);
}

// ---- clock, sleep, stack, own path ---------------------------------------------

TEST(WinClock, MonotonicAndSleepsAtLeastTheTime) {
    double last = win_now_ms();
    for (int i = 0; i < 1000; i++) {
        double now = win_now_ms();
        ASSERT_GE(now, last);
        last = now;
    }
    for (double ms : {30.0, 2.0, 1.0, 0.5}) {   // 1 and 0.5 only yield
        double t0 = win_now_ms();
        win_sleep_ms(ms);
        EXPECT_GE(win_now_ms() - t0, ms) << ms;
    }
    win_sleep_ms(0);
    win_sleep_ms(-5);
}

TEST(WinClock, StopRequestEndsASleep) {
    orv_stop_requested.store(1);
    double t0 = win_now_ms();
    win_sleep_ms(20000);
    orv_stop_requested.store(0);
    EXPECT_LT(win_now_ms() - t0, 10000.0);
}

TEST(WinSys, SelfPathAndStackSize) {
    char buf[4096];
    int n = win_self_path(buf, sizeof buf);
    ASSERT_GT(n, 0);
    EXPECT_EQ((size_t)n, strlen(buf));
    std::string self = buf;
    std::string tail = win_is_windows() ? "/win_sys_test.exe" : "/win_sys_test";
    ASSERT_GE(self.size(), tail.size());
    EXPECT_EQ(self.substr(self.size() - tail.size()), tail) << self;
    EXPECT_EQ(self.find('\\'), std::string::npos);
    EXPECT_EQ(win_self_path(buf, 3), -1);   // too small
    EXPECT_GT(win_stack_size(), (size_t)65536);
    EXPECT_TRUE(win_has_console());         // the test runs with standard error open
}

// ---- Ctrl+C --------------------------------------------------------------------
// Linux only: raise(SIGINT) reaches the hook there; on Windows it goes to the C
// library's own signal handling, not to the console control handler.

struct OnstopState {   // resets the shared flags and the hook however a test ends
    ~OnstopState() {
        win_ctrl_hook(false);
        orv_onstop_on.store(0);
        orv_onstop_busy.store(0);
        orv_stop_requested.store(0);
    }
};

TEST(WinCtrlHook, StopRequestWithOnstop) {
    if (win_is_windows()) GTEST_SKIP() << "needs a console control event";
    OnstopState reset;
    orv_onstop_on.store(1);
    win_ctrl_hook(true);
    win_ctrl_hook(true);   // twice does nothing
    std::raise(SIGINT);
    EXPECT_EQ(orv_stop_requested.load(), 1);
}

TEST(WinCtrlHook, SignalOnAnotherThreadWakesTheInterpreter) {
    if (win_is_windows()) GTEST_SKIP() << "needs a console control event";
    OnstopState reset;
    orv_onstop_on.store(1);
    std::atomic<int> ready{0};
    double slept = 0;
    std::thread interp([&] {
        win_ctrl_hook(true);   // this thread becomes the one to wake
        ready.store(1);
        double t0 = win_now_ms();
        win_sleep_ms(20000);
        slept = win_now_ms() - t0;
    });
    while (!ready.load()) std::this_thread::yield();
    std::raise(SIGINT);   // handled on this thread
    interp.join();
    EXPECT_EQ(orv_stop_requested.load(), 1);
    EXPECT_LT(slept, 10000.0);
}

TEST(WinCtrlHookDeathTest, BusyHandlerAndNoHandler) {
    if (win_is_windows()) GTEST_SKIP() << "needs a console control event";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            orv_onstop_on.store(1);
            orv_onstop_busy.store(1);
            win_ctrl_hook(true);
            std::raise(SIGINT);
            exit(0);
        },
        testing::ExitedWithCode(10), "");
    // Without ONSTOP the default action ends the process by the signal: the
    // wait status of a process killed by SIGINT is the signal number itself.
    EXPECT_EXIT(
        {
            win_ctrl_hook(true);
            std::raise(SIGINT);
            exit(0);
        },
        [](int status) { return status == SIGINT; }, "");
}
