// platform/win_sys_posix.cpp - the platform layer on Linux: the same contracts
// as the Win32 file (win_sys.h), built from POSIX and glibc calls. Where
// Windows has something Linux has not (a message box, console code pages) the
// operation does nothing.
// Divisions: error text, console, clock and sleep, stack and own path, file
// size, folder listing, running commands, Ctrl+C.
#include "win_sys.h"
#include "win_common.h"
#include "errors.h"

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char **environ;

// ---- console -------------------------------------------------------------------

void win_console_init() {}   // terminals take UTF-8 and ANSI sequences as they are

bool win_has_console() { return fcntl(2, F_GETFD) != -1; }

void win_error_box(const char *) {}   // the driver has already written the message to standard error

// ---- clock and sleep -----------------------------------------------------------

double win_now_ms() {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

static bool stop_requested() { return orv_stop_requested.load(std::memory_order_relaxed) != 0; }

// Sleeps at most 50 ms at a time so that a stop request made just before a
// sleep began (too early for the wake signal to cut it short) is seen soon.
static const double SLEEP_SLICE_MS = 50;

void win_sleep_ms(double ms) {
    if (!(ms > 0)) return;
    double end = win_now_ms() + ms;
    // 1. Sleep until about 1 ms before the end (only for 2 ms or more).
    if (ms >= 2) {
        for (;;) {
            if (stop_requested()) return;
            double left = end - win_now_ms() - 1;
            if (left <= 0) break;
            if (left > SLEEP_SLICE_MS) left = SLEEP_SLICE_MS;
            struct timespec ts;
            ts.tv_sec = 0;
            ts.tv_nsec = (long)(left * 1e6);
            nanosleep(&ts, nullptr);   // EINTR (a wake-up) just goes round the loop
        }
    }
    // 2. Yield until the clock shows the full time.
    while (win_now_ms() < end) {
        if (stop_requested()) return;
        sched_yield();
    }
}

// ---- stack and own path --------------------------------------------------------

size_t win_stack_size() {
    pthread_attr_t attr;
    size_t size = 0;
    if (pthread_getattr_np(pthread_self(), &attr) == 0) {
        void *addr = nullptr;
        if (pthread_attr_getstack(&attr, &addr, &size) != 0) size = 0;
        pthread_attr_destroy(&attr);
    }
    if (size > 0) return size;
    struct rlimit rl;
    if (getrlimit(RLIMIT_STACK, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur > 0)
        return (size_t)rl.rlim_cur;
    return 1048576;
}

int win_self_path(char *buf, size_t size) {
    if (!buf || size < 2) return -1;
    ssize_t n = readlink("/proc/self/exe", buf, size);
    if (n < 0) {
        win_set_error("The interpreter cannot read its own path (%s).", strerror(errno));
        return -1;
    }
    if ((size_t)n >= size) {   // readlink does not say whether it cut
        win_set_error("The interpreter's own path is longer than %llu bytes.", (unsigned long long)(size - 1));
        return -1;
    }
    buf[n] = 0;
    return (int)n;
}

// ---- file size -----------------------------------------------------------------

int win_set_file_size(FILE *stream, long long size) {
    if (!stream || size < 0) {
        win_set_error("A file size must be 0 or more.");
        return -1;
    }
    if (fflush(stream) != 0) {
        win_set_error("The file's pending output cannot be written (%s).", strerror(errno));
        return -1;
    }
    int fd = fileno(stream);
    if (fd < 0 || ftruncate(fd, (off_t)size) != 0 || lseek(fd, (off_t)size, SEEK_SET) < 0) {
        win_set_error("The size of the file cannot be changed (%s) - check that it is open for writing.",
                  strerror(errno));
        return -1;
    }
    return 0;
}

// ---- folder listing ------------------------------------------------------------

enum { DIR_NAME_MAX = 1040 };

struct DirHandle {
    DIR *dir;
    char name[DIR_NAME_MAX];   // the current entry's name, UTF-8
};

DirHandle *win_dir_open(const char *folder) {
    const char *path = (folder && folder[0]) ? folder : ".";
    DIR *d = opendir(path);
    if (!d) {
        win_set_error("The folder %s cannot be listed (%s).", path, strerror(errno));
        return nullptr;
    }
    DirHandle *h = (DirHandle *)malloc(sizeof(DirHandle));
    if (!h) {
        closedir(d);
        win_set_error("There is not enough memory to list the folder %s.", path);
        return nullptr;
    }
    h->dir = d;
    h->name[0] = 0;
    return h;
}

const char *win_dir_next(DirHandle *dir, int *is_folder) {
    if (!dir) return nullptr;
    for (;;) {
        struct dirent *e = readdir(dir->dir);
        if (!e) return nullptr;
        const char *n = e->d_name;
        if (strcmp(n, ".") == 0 || strcmp(n, "..") == 0) continue;   // Windows roots have none: never shown
        size_t len = win_cut_len(n, DIR_NAME_MAX - 1);
        memcpy(dir->name, n, len);
        dir->name[len] = 0;
        if (is_folder) {
            int f = e->d_type == DT_DIR;
            if (e->d_type == DT_UNKNOWN || e->d_type == DT_LNK) {
                struct stat st;   // follows a link, as the directory attribute does on Windows
                f = fstatat(dirfd(dir->dir), n, &st, 0) == 0 && S_ISDIR(st.st_mode);
            }
            *is_folder = f;
        }
        return dir->name;
    }
}

void win_dir_close(DirHandle *dir) {
    if (!dir) return;
    closedir(dir->dir);
    free(dir);
}

// ---- running commands ----------------------------------------------------------

// Reads the pipe to its end into a malloc'd text (4096 bytes at first, doubled
// whenever fewer than 1024 are free). Returns nullptr when memory runs out.
static char *read_all(int fd) {
    size_t cap = 0, len = 0;
    char *buf = nullptr;
    for (;;) {
        if (!win_room_to_read(&buf, &cap, len)) return nullptr;
        ssize_t n = read(fd, buf + len, cap - len - 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        len += (size_t)n;
    }
    buf[len] = 0;
    return buf;
}

static int wait_child(pid_t pid) {
    int st = 0;
    while (waitpid(pid, &st, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(st)) return WEXITSTATUS(st);
    if (WIFSIGNALED(st)) return 128 + WTERMSIG(st);   // the shells' convention
    return -1;
}

int win_run(const char *command, char **captured) {
    // 1. Nothing captured yet; our own output goes out before the child's.
    if (captured) *captured = nullptr;
    fflush(stdout);
    fflush(stderr);
    int status = -1;
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t acts;
    posix_spawnattr_t attr;
    posix_spawn_file_actions_init(&acts);
    posix_spawnattr_init(&attr);
    // 2. The capture pipe: both ends close on exec; the child's copy on fd 1 does not.
    if (captured && pipe2(fds, O_CLOEXEC) != 0) {
        win_set_error("The output of the command cannot be captured (%s).", strerror(errno));
    } else {
        if (captured) posix_spawn_file_actions_adddup2(&acts, fds[1], 1);
        // 3. The child keeps 0, 1 and 2 only: no socket or channel file leaks into it.
        posix_spawn_file_actions_addclosefrom_np(&acts, 3);
        // 4. A clean signal state: nothing blocked, and SIGPIPE back to its
        //    default so that pipelines in the command end as they should.
        sigset_t none, dfl;
        sigemptyset(&none);
        sigemptyset(&dfl);
        sigaddset(&dfl, SIGPIPE);
        sigaddset(&dfl, SIGINT);
        sigaddset(&dfl, SIGQUIT);
        posix_spawnattr_setsigmask(&attr, &none);
        posix_spawnattr_setsigdefault(&attr, &dfl);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
        char sh[] = "sh", dash_c[] = "-c";
        std::string cmd = command ? command : "";
        char *argv[] = {sh, dash_c, cmd.data(), nullptr};
        pid_t pid = 0;
        int rc = posix_spawn(&pid, "/bin/sh", &acts, &attr, argv, environ);
        if (captured) close(fds[1]);
        if (rc != 0) {
            win_set_error("The command cannot be started: /bin/sh fails (%s).", strerror(rc));
            if (captured) close(fds[0]);
        } else {
            // 5. Read to the end, then 6. wait for the exit status.
            char *text = captured ? read_all(fds[0]) : nullptr;
            if (captured) close(fds[0]);   // the child gets EPIPE if we stopped early
            status = wait_child(pid);
            if (captured && !text) {
                win_set_error("There is not enough memory for the output of the command.");
                status = -1;
            } else if (status < 0) {
                win_set_error("The command's exit status cannot be read (%s).", strerror(errno));
            }
            if (captured) *captured = text;
        }
    }
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&acts);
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

// ---- Ctrl+C --------------------------------------------------------------------
// SIGINT can arrive on any thread. The handler keeps to async-signal-safe
// calls: atomics, sigaction, raise, _exit and a tgkill that interrupts the
// interpreter thread's blocking call (SIGINT and the wake signal are set up
// without SA_RESTART, so that call returns with EINTR).

static std::atomic<int> hook_on{0};
static std::atomic<pid_t> interp_tid{0};   // kernel thread id of the thread to wake
static int wake_sig = 0;                   // a real-time signal with an empty handler
static struct sigaction old_int;

static pid_t current_tid() { return (pid_t)syscall(SYS_gettid); }

static void wake_thread() {
    pid_t tid = interp_tid.load();
    if (tid == 0 || wake_sig == 0 || tid == current_tid()) return;
    syscall(SYS_tgkill, getpid(), tid, wake_sig);
}

static void on_wake(int) {}   // only there to cut a blocking call short

static void on_sigint(int) {
    int saved = errno;
    // 1. A second Ctrl+C while the ONSTOP handler runs ends the process.
    if (orv_onstop_busy.load()) _exit(10);
    // 2. No ONSTOP handler: the default action, once this handler returns.
    if (!orv_onstop_on.load()) {
        struct sigaction dfl;
        memset(&dfl, 0, sizeof dfl);
        dfl.sa_handler = SIG_DFL;
        sigemptyset(&dfl.sa_mask);
        sigaction(SIGINT, &dfl, nullptr);
        raise(SIGINT);   // blocked until we return, then it ends the process
        errno = saved;
        return;
    }
    // 3. The stop request, and the interpreter thread woken from any wait.
    orv_stop_request();
    wake_thread();
    errno = saved;
}

void win_ctrl_hook(bool on) {
    if (on == (hook_on.load() != 0)) return;
    if (on) {
        interp_tid.store(current_tid());
        if (wake_sig == 0) {
            struct sigaction w;
            memset(&w, 0, sizeof w);
            w.sa_handler = on_wake;
            sigemptyset(&w.sa_mask);
            int sig = SIGRTMIN + 2;   // the first real-time signals are the C library's
            if (sig <= SIGRTMAX && sigaction(sig, &w, nullptr) == 0) wake_sig = sig;
        }
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_sigint;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = 0;   // no SA_RESTART: a console read returns with EINTR
        if (sigaction(SIGINT, &sa, &old_int) != 0) {
            win_set_error("The Ctrl+C handler cannot be installed (%s).", strerror(errno));
            return;
        }
        hook_on.store(1);
    } else {
        sigaction(SIGINT, &old_int, nullptr);
        hook_on.store(0);
    }
}

void win_wake_interpreter() { wake_thread(); }
