// platform/win_sys.cpp - the platform layer on Windows (contracts in
// win_sys.h): console set-up, the console control handler, the performance
// counter clock and an accurate sleep, stack size, own path, file size, folder
// listing, child processes with pipes and the error box. Text crosses into
// Win32 as UTF-16 and comes back as UTF-8.
// Divisions: text conversion and error text, console, clock and sleep, stack
// and own path, file size, folder listing, running commands, control handler.
#include "win_sys.h"
#include "win_common.h"
#include "errors.h"

#include <windows.h>
#include <fcntl.h>
#include <io.h>

#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

// ---- text conversion and error text --------------------------------------------

static std::wstring to_wide(const char *s) {
    if (!s || !*s) return std::wstring();
    int n = MultiByteToWideChar(CP_UTF8, 0, s, -1, nullptr, 0);
    if (n <= 0) return std::wstring();
    std::wstring w((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, 0, s, -1, w.data(), n);
    w.resize((size_t)n - 1);   // without the terminator
    return w;
}

static std::string to_utf8(const wchar_t *w) {
    if (!w || !*w) return std::string();
    int n = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (n <= 0) return std::string();
    std::string s((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, w, -1, s.data(), n, nullptr, nullptr);
    s.resize((size_t)n - 1);
    return s;
}

// The system's text for an error code, without its line end and final period.
static std::string sys_text(DWORD code) {
    wchar_t *w = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                 FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, (LPWSTR)&w, 0, nullptr);
    std::string s;
    if (n > 0 && w) s = to_utf8(w);
    if (w) LocalFree(w);
    while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ' || s.back() == '.'))
        s.pop_back();
    if (s.empty()) s = "system error " + std::to_string((unsigned long)code);
    return s;
}

// ---- console -------------------------------------------------------------------

void win_console_init() {
    _setmode(_fileno(stdout), _O_BINARY);   // LF stays LF: the interpreter writes what the program printed
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
    HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (out && out != INVALID_HANDLE_VALUE && GetConsoleMode(out, &mode))
        SetConsoleMode(out, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
}

bool win_has_console() {
    if (GetConsoleWindow()) return true;
    HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
    if (!err || err == INVALID_HANDLE_VALUE) return false;
    DWORD type = GetFileType(err);
    return type == FILE_TYPE_CHAR || type == FILE_TYPE_PIPE || type == FILE_TYPE_DISK;
}

// user32 is loaded when one of its functions is first needed, not imported:
// loading it costs every run a good part of its start-up under wine, and most
// runs never show a box or wake a thread. nullptr when it cannot be had.
static void *user32_fn(const char *name) {
    static HMODULE user32 = LoadLibraryW(L"user32.dll");
    return user32 ? (void *)GetProcAddress(user32, name) : nullptr;
}

void win_error_box(const char *text) {
    std::wstring w = to_wide(text);
    typedef int(WINAPI * BoxFn)(HWND, LPCWSTR, LPCWSTR, UINT);
    if (BoxFn box = (BoxFn)user32_fn("MessageBoxW")) box(nullptr, w.c_str(), L"orvelin", MB_OK | MB_ICONERROR);
}

// ---- clock and sleep -----------------------------------------------------------

static LARGE_INTEGER qpc_freq;   // read once, on first use

double win_now_ms() {
    if (qpc_freq.QuadPart == 0) QueryPerformanceFrequency(&qpc_freq);
    LARGE_INTEGER c;
    QueryPerformanceCounter(&c);
    return (double)c.QuadPart * 1000.0 / (double)qpc_freq.QuadPart;
}

static bool timer_raised = false;   // 1 ms timer resolution: set once, never undone

// timeBeginPeriod lives in winmm.dll; looked up at run time so that the core
// library needs no import library of its own for this one call.
static void raise_timer_resolution() {
    timer_raised = true;
    HMODULE mm = LoadLibraryW(L"winmm.dll");
    if (!mm) return;
    typedef UINT(WINAPI * BeginPeriod)(UINT);
    BeginPeriod begin = (BeginPeriod)(void *)GetProcAddress(mm, "timeBeginPeriod");
    if (begin) begin(1);
}

static bool stop_requested() { return orv_stop_requested.load(std::memory_order_relaxed) != 0; }

// Sleeps at most 50 ms at a time so that a stop request ends a long wait soon.
static const double SLEEP_SLICE_MS = 50;

void win_sleep_ms(double ms) {
    if (!timer_raised) raise_timer_resolution();
    if (!(ms > 0)) return;
    double end = win_now_ms() + ms;
    // 1. Sleep until about 1 ms before the end (only for 2 ms or more).
    if (ms >= 2) {
        for (;;) {
            if (stop_requested()) return;
            double left = end - win_now_ms() - 1;
            if (left < 1) break;
            if (left > SLEEP_SLICE_MS) left = SLEEP_SLICE_MS;
            Sleep((DWORD)left);
        }
    }
    // 2. Yield until the counter shows the full time.
    while (win_now_ms() < end) {
        if (stop_requested()) return;
        Sleep(0);
    }
}

// ---- stack and own path --------------------------------------------------------

// The stack is one reservation: its allocation base is the bottom, and the
// committed pages that hold our local run up to its top, so the region that
// VirtualQuery reports for a local ends where the stack ends.
size_t win_stack_size() {
    volatile char local = 0;
    MEMORY_BASIC_INFORMATION mbi;
    if (VirtualQuery((const void *)&local, &mbi, sizeof mbi) == 0 || !mbi.AllocationBase) return 1048576;
    const char *top = (const char *)mbi.BaseAddress + mbi.RegionSize;
    const char *bottom = (const char *)mbi.AllocationBase;
    if (top <= bottom) return 1048576;
    return (size_t)(top - bottom);
}

int win_self_path(char *buf, size_t size) {
    if (!buf || size < 2) return -1;
    std::vector<wchar_t> w(32768);
    DWORD n = GetModuleFileNameW(nullptr, w.data(), (DWORD)w.size());
    if (n == 0 || n >= w.size()) {
        win_set_error("The interpreter cannot read its own path (%s).", sys_text(GetLastError()).c_str());
        return -1;
    }
    std::string s = to_utf8(w.data());
    if (s.empty() || s.size() >= size) {
        win_set_error("The interpreter's own path is longer than %llu bytes.", (unsigned long long)(size - 1));
        return -1;
    }
    for (char &c : s)
        if (c == '\\') c = '/';
    memcpy(buf, s.c_str(), s.size() + 1);
    return (int)s.size();
}

// ---- file size -----------------------------------------------------------------

int win_set_file_size(FILE *stream, long long size) {
    if (!stream || size < 0) {
        win_set_error("A file size must be 0 or more.");
        return -1;
    }
    if (fflush(stream) != 0) {
        win_set_error("The file's pending output cannot be written.");
        return -1;
    }
    HANDLE h = (HANDLE)_get_osfhandle(_fileno(stream));
    LARGE_INTEGER pos;
    pos.QuadPart = size;
    if (h == INVALID_HANDLE_VALUE || !SetFilePointerEx(h, pos, nullptr, FILE_BEGIN) || !SetEndOfFile(h)) {
        win_set_error("The size of the file cannot be changed (%s) - check that it is open for writing.",
                  sys_text(GetLastError()).c_str());
        return -1;
    }
    return 0;
}

// ---- folder listing ------------------------------------------------------------

enum { DIR_NAME_MAX = 1040 };

struct DirHandle {
    HANDLE find;               // INVALID_HANDLE_VALUE for a folder with no entries at all
    bool first_pending;        // data holds the entry FindFirstFileW found
    WIN32_FIND_DATAW data;
    char name[DIR_NAME_MAX];   // the current entry's name, UTF-8
};

DirHandle *win_dir_open(const char *folder) {
    std::string pattern = folder ? folder : "";
    char last = pattern.empty() ? 0 : pattern.back();
    if (!pattern.empty() && last != '/' && last != '\\' && last != ':') pattern += '/';
    pattern += '*';
    DirHandle *h = (DirHandle *)calloc(1, sizeof(DirHandle));
    if (!h) {
        win_set_error("There is not enough memory to list the folder %s.", folder);
        return nullptr;
    }
    h->find = FindFirstFileW(to_wide(pattern.c_str()).c_str(), &h->data);
    h->first_pending = h->find != INVALID_HANDLE_VALUE;
    if (h->find == INVALID_HANDLE_VALUE) {
        DWORD code = GetLastError();
        // A drive's root has no "." entry, so an empty one finds nothing; it is
        // still a folder that can be listed (with no entries, like any empty one).
        std::string self = (folder && *folder) ? folder : ".";
        DWORD attr = GetFileAttributesW(to_wide(self.c_str()).c_str());
        bool empty_folder = code == ERROR_FILE_NOT_FOUND && attr != INVALID_FILE_ATTRIBUTES &&
                            (attr & FILE_ATTRIBUTE_DIRECTORY);
        if (!empty_folder) {
            win_set_error("The folder %s cannot be listed (%s).", self.c_str(), sys_text(code).c_str());
            free(h);
            return nullptr;
        }
    }
    return h;
}

const char *win_dir_next(DirHandle *dir, int *is_folder) {
    if (!dir || dir->find == INVALID_HANDLE_VALUE) return nullptr;
    for (;;) {
        if (dir->first_pending)
            dir->first_pending = false;
        else if (!FindNextFileW(dir->find, &dir->data))
            return nullptr;
        const wchar_t *n = dir->data.cFileName;
        if (wcscmp(n, L".") == 0 || wcscmp(n, L"..") == 0) continue;   // Linux lists the same set
        std::string s = to_utf8(n);
        size_t len = win_cut_len(s.c_str(), DIR_NAME_MAX - 1);
        memcpy(dir->name, s.c_str(), len);
        dir->name[len] = 0;
        if (is_folder) *is_folder = (dir->data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? 1 : 0;
        return dir->name;
    }
}

void win_dir_close(DirHandle *dir) {
    if (!dir) return;
    if (dir->find != INVALID_HANDLE_VALUE) FindClose(dir->find);
    free(dir);
}

// ---- running commands ----------------------------------------------------------

// An inheritable copy of a standard handle, or nullptr when there is none.
static HANDLE inheritable_copy(HANDLE h) {
    if (!h || h == INVALID_HANDLE_VALUE) return nullptr;
    HANDLE copy = nullptr;
    HANDLE self = GetCurrentProcess();
    if (!DuplicateHandle(self, h, self, &copy, 0, TRUE, DUPLICATE_SAME_ACCESS)) return nullptr;
    return copy;
}

static void close_handle(HANDLE *h) {
    if (*h) CloseHandle(*h);
    *h = nullptr;
}

// Reads the pipe to its end into a malloc'd text (4096 bytes at first, doubled
// whenever fewer than 1024 are free). Returns nullptr when memory runs out.
static char *read_all(HANDLE pipe) {
    size_t cap = 0, len = 0;
    char *buf = nullptr;
    for (;;) {
        if (!win_room_to_read(&buf, &cap, len)) return nullptr;
        DWORD got = 0;
        if (!ReadFile(pipe, buf + len, (DWORD)(cap - len - 1), &got, nullptr) || got == 0) break;
        len += got;
    }
    buf[len] = 0;
    return buf;
}

// Starts the shell with "/c command" and the three standard handles given
// (any may be nullptr). Only those handles are inherited, through the handle
// list, so no socket or channel file (the C library's files are inheritable)
// leaks into the child. Returns false with the error text set.
static bool start_shell(const char *command, HANDLE in, HANDLE out, HANDLE err, PROCESS_INFORMATION *pi) {
    // 1. The shell: ComSpec, else cmd.exe of the system folder by its full path
    //    (a bare name would be searched for, first in the current folder).
    wchar_t shell[MAX_PATH + 16];
    DWORD n = GetEnvironmentVariableW(L"ComSpec", shell, MAX_PATH + 1);
    if (n == 0 || n > MAX_PATH) {
        UINT k = GetSystemDirectoryW(shell, MAX_PATH);
        if (k == 0 || k > MAX_PATH) {
            win_set_error("The command cannot be started: the system folder is unknown.");
            return false;
        }
        wcscat(shell, L"\\cmd.exe");
    }
    std::wstring line = L"cmd.exe /c " + to_wide(command);

    // 2. The handle list: distinct, inheritable, non-null handles only.
    HANDLE list[3];
    int count = 0;
    for (HANDLE h : {in, out, err})
        if (h) list[count++] = h;
    STARTUPINFOEXW si;
    memset(&si, 0, sizeof si);
    si.StartupInfo.cb = sizeof si;
    si.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    si.StartupInfo.hStdInput = in;
    si.StartupInfo.hStdOutput = out;
    si.StartupInfo.hStdError = err;
    std::vector<char> attr_mem;
    DWORD flags = GetConsoleWindow() ? 0 : CREATE_NO_WINDOW;
    if (count > 0) {
        SIZE_T attr_size = 0;
        InitializeProcThreadAttributeList(nullptr, 1, 0, &attr_size);
        attr_mem.resize(attr_size);
        auto *attrs = (LPPROC_THREAD_ATTRIBUTE_LIST)attr_mem.data();
        if (attr_size == 0 || !InitializeProcThreadAttributeList(attrs, 1, 0, &attr_size)) {
            win_set_error("The command cannot be started (%s).", sys_text(GetLastError()).c_str());
            return false;
        }
        if (!UpdateProcThreadAttribute(attrs, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, list,
                                       (SIZE_T)count * sizeof(HANDLE), nullptr, nullptr)) {
            win_set_error("The command cannot be started (%s).", sys_text(GetLastError()).c_str());
            DeleteProcThreadAttributeList(attrs);
            return false;
        }
        si.lpAttributeList = attrs;
        flags |= EXTENDED_STARTUPINFO_PRESENT;
    }

    // 3. The child.
    BOOL ok = CreateProcessW(shell, line.data(), nullptr, nullptr, count > 0 ? TRUE : FALSE, flags,
                             nullptr, nullptr, &si.StartupInfo, pi);
    DWORD code = GetLastError();
    if (si.lpAttributeList) DeleteProcThreadAttributeList(si.lpAttributeList);
    if (!ok) {
        win_set_error("The command cannot be started: %s fails (%s) - check the ComSpec variable.",
                  to_utf8(shell).c_str(), sys_text(code).c_str());
        return false;
    }
    return true;
}

int win_run(const char *command, char **captured) {
    // 1. Nothing captured yet; our own output goes out before the child's.
    if (captured) *captured = nullptr;
    fflush(stdout);
    fflush(stderr);
    int status = -1;
    // 2. The capture pipe: the write end is the child's, the read end stays ours.
    HANDLE rd = nullptr, wr = nullptr;
    SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
    if (captured) {
        if (!CreatePipe(&rd, &wr, &sa, 0)) {
            win_set_error("The output of the command cannot be captured (%s).", sys_text(GetLastError()).c_str());
            rd = wr = nullptr;
        } else {
            SetHandleInformation(rd, HANDLE_FLAG_INHERIT, 0);
        }
    }
    if (!captured || rd) {
        // 3. Inheritable copies of the standard handles (our own may not be),
        //    one copy each, so the handle list never names a handle twice.
        HANDLE in = inheritable_copy(GetStdHandle(STD_INPUT_HANDLE));
        HANDLE out = captured ? nullptr : inheritable_copy(GetStdHandle(STD_OUTPUT_HANDLE));
        HANDLE err = inheritable_copy(GetStdHandle(STD_ERROR_HANDLE));
        PROCESS_INFORMATION pi;
        memset(&pi, 0, sizeof pi);
        bool started = start_shell(command ? command : "", in, captured ? wr : out, err, &pi);
        close_handle(&in);
        close_handle(&out);
        close_handle(&err);
        close_handle(&wr);   // 4. our copy of the write end: the pipe ends when the child does
        if (started) {
            // 5. Read to the end, then 6. wait for the exit code.
            char *text = captured ? read_all(rd) : nullptr;
            close_handle(&rd);   // the child's writes fail if we stopped early
            WaitForSingleObject(pi.hProcess, INFINITE);
            DWORD code = 0;
            if (GetExitCodeProcess(pi.hProcess, &code)) {
                status = (int)code;
            } else {
                win_set_error("The command's exit status cannot be read (%s).", sys_text(GetLastError()).c_str());
            }
            CloseHandle(pi.hProcess);
            CloseHandle(pi.hThread);
            if (captured && !text) {
                win_set_error("There is not enough memory for the output of the command.");
                status = -1;
            }
            if (captured) *captured = text;
        }
        close_handle(&rd);
    }
    // 7. A caller that wanted the output always gets a text.
    if (captured && !*captured) *captured = (char *)calloc(1, 1);
    return status;
}

void win_crlf(char *text) {
    if (!text) return;
    char *out = text;
    for (const char *p = text; *p; p++) {
        if (p[0] == '\r' && p[1] == '\n') continue;
        *out++ = *p;
    }
    *out = 0;
}

// ---- console control handler ---------------------------------------------------
// The system runs on_ctrl on a thread of its own; it only reads the ONSTOP
// state, makes the stop request and wakes the interpreter thread.

static bool hook_on = false;
static volatile DWORD interp_thread = 0;   // the thread that installed the hook

static BOOL WINAPI on_ctrl(DWORD event) noexcept {
    // 1. A second Ctrl+C while the ONSTOP handler runs ends the process.
    if (orv_onstop_busy.load()) ExitProcess(10);
    // 2. No ONSTOP handler: the system's default (the process ends).
    if (!orv_onstop_on.load()) return FALSE;
    // 3. The stop request, a wake-up for a message loop, and for close, log-off
    //    and shutdown time for the interpreter thread to run the handler.
    orv_stop_request();
    win_wake_interpreter();
    if (event > CTRL_BREAK_EVENT) Sleep(20000);
    return TRUE;
}

void win_ctrl_hook(bool on) {
    if (on == hook_on) return;
    if (on) {
        interp_thread = GetCurrentThreadId();
        if (!SetConsoleCtrlHandler(on_ctrl, TRUE)) {
            win_set_error("The Ctrl+C handler cannot be installed (%s).", sys_text(GetLastError()).c_str());
            return;
        }
    } else {
        SetConsoleCtrlHandler(on_ctrl, FALSE);
    }
    hook_on = on;
}

void win_wake_interpreter() {
    DWORD t = interp_thread;
    typedef BOOL(WINAPI * PostFn)(DWORD, UINT, WPARAM, LPARAM);
    if (!t) return;
    if (PostFn post = (PostFn)user32_fn("PostThreadMessageW")) post(t, WM_NULL, 0, 0);
}
