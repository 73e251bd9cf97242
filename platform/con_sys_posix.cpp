// platform/con_sys_posix.cpp - console keys on Linux: termios raw mode and a
// non-blocking read of standard input while it is a terminal. Terminal escape
// sequences are turned into the extended key codes of the Windows console, so
// that the key names above this layer are the same on both systems.
// Divisions: terminal mode, key decoding, polling, line input.
#include "con_sys.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>

#include <signal.h>
#include <termios.h>
#include <unistd.h>

// ---- terminal mode ----------------------------------------------------------------

static volatile sig_atomic_t raw_on = 0;   // also read by on_fatal_signal
static bool exit_hook = false;
static bool signal_hooks = false;
static struct termios saved_mode;

void con_sys_restore() {
    if (!raw_on) return;
    tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    raw_on = 0;
}

static void restore_at_exit() { con_sys_restore(); }

// A signal that ends the process (Ctrl+C without ONSTOP, Ctrl+\, a hang-up, a
// kill) would leave the terminal without echo and line editing, and not every
// parent (a script, make) repairs that. tcsetattr and sigaction are
// async-signal-safe; the signal is blocked in here, so it is delivered with
// its default action as soon as the handler returns.
static void on_fatal_signal(int sig) {
    int saved = errno;
    if (raw_on) tcsetattr(STDIN_FILENO, TCSANOW, &saved_mode);
    struct sigaction dfl;
    memset(&dfl, 0, sizeof dfl);
    dfl.sa_handler = SIG_DFL;
    sigemptyset(&dfl.sa_mask);
    sigaction(sig, &dfl, nullptr);
    raise(sig);
    errno = saved;
}

// Only signals still at their default action: a handler the interpreter set
// (the Ctrl+C hook of ONSTOP) stays, and restores this one when it goes.
static void hook_fatal_signals() {
    static const int sigs[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
    for (int sig : sigs) {
        struct sigaction cur;
        if (sigaction(sig, nullptr, &cur) != 0) continue;
        if ((cur.sa_flags & SA_SIGINFO) || cur.sa_handler != SIG_DFL) continue;
        struct sigaction sa;
        memset(&sa, 0, sizeof sa);
        sa.sa_handler = on_fatal_signal;
        sigemptyset(&sa.sa_mask);
        sa.sa_flags = SA_RESTART;
        sigaction(sig, &sa, nullptr);
    }
}

// Raw mode stays on between polls: keys typed between two INKEY$ calls must
// neither echo nor wait in the line buffer for an Enter.
static bool enter_raw() {
    if (raw_on) return true;
    if (!isatty(STDIN_FILENO)) return false;
    if (tcgetattr(STDIN_FILENO, &saved_mode) != 0) return false;
    struct termios raw = saved_mode;
    raw.c_lflag &= ~(tcflag_t)(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;    // read returns at once, with what is there
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(STDIN_FILENO, TCSANOW, &raw) != 0) return false;
    raw_on = 1;
    if (!exit_hook) {
        exit_hook = true;
        atexit(restore_at_exit);
    }
    if (!signal_hooks) {
        signal_hooks = true;
        hook_fatal_signals();
    }
    return true;
}

// ---- key decoding -------------------------------------------------------------------

// Bytes read but not yet turned into keys (the rest of a burst of typing).
static unsigned char pend[64];
static size_t npend = 0;

static void drop(size_t n) {
    memmove(pend, pend + n, npend - n);
    npend -= n;
}

// Extended codes of the Windows console for the keys terminals send as
// sequences.
enum { EXT_HOME = 71, EXT_UP = 72, EXT_PGUP = 73, EXT_LEFT = 75, EXT_RIGHT = 77, EXT_END = 79,
       EXT_DOWN = 80, EXT_PGDN = 81, EXT_INS = 82, EXT_DEL = 83, EXT_F1 = 59 };

static unsigned ext_of_final(unsigned char c) {
    switch (c) {
    case 'A': return EXT_UP;
    case 'B': return EXT_DOWN;
    case 'C': return EXT_RIGHT;
    case 'D': return EXT_LEFT;
    case 'H': return EXT_HOME;
    case 'F': return EXT_END;
    case 'P': return EXT_F1;       // ESC O P .. ESC O S: F1-F4
    case 'Q': return EXT_F1 + 1;
    case 'R': return EXT_F1 + 2;
    case 'S': return EXT_F1 + 3;
    default: return 0;
    }
}

static unsigned ext_of_number(int n) {
    switch (n) {
    case 1: case 7: return EXT_HOME;
    case 2: return EXT_INS;
    case 3: return EXT_DEL;
    case 4: case 8: return EXT_END;
    case 5: return EXT_PGUP;
    case 6: return EXT_PGDN;
    case 11: case 12: case 13: case 14: return (unsigned)(EXT_F1 + n - 11);
    case 15: return EXT_F1 + 4;
    case 17: case 18: case 19: case 20: case 21: return (unsigned)(EXT_F1 + 5 + n - 17);
    default: return 0;
    }
}

// Decodes the key at the start of pend; returns its kind and drops its bytes.
static int take_key(unsigned *code) {
    unsigned char c = pend[0];
    if (c == 27) {
        if (npend >= 3 && (pend[1] == '[' || pend[1] == 'O')) {
            size_t i = 2;
            int num = 0;
            while (i < npend && pend[i] >= '0' && pend[i] <= '9') num = num * 10 + (pend[i++] - '0');
            while (i < npend && pend[i] == ';') {   // modifiers: ESC [ 1 ; 5 A
                i++;
                while (i < npend && pend[i] >= '0' && pend[i] <= '9') i++;
            }
            if (i < npend) {
                unsigned char fin = pend[i];
                drop(i + 1);
                *code = fin == '~' ? ext_of_number(num) : ext_of_final(fin);
                return CON_KEY_EXT;
            }
        }
        drop(1);
        *code = 27;
        return CON_KEY_CHAR;
    }
    if (c == 127) {   // terminals send DEL for the Backspace key
        drop(1);
        *code = 8;
        return CON_KEY_CHAR;
    }
    if (c == '\n') {
        drop(1);
        *code = 13;
        return CON_KEY_CHAR;
    }
    if (c < 0x80) {
        drop(1);
        *code = c;
        return CON_KEY_CHAR;
    }
    // A UTF-8 character: its UTF-16 code unit, or a surrogate for one beyond
    // the BMP (the Windows console gives those as two surrogate units).
    int len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    if ((size_t)len > npend) len = (int)npend;
    unsigned cp = len == 1 ? c : (c & (0x7F >> len));
    for (int i = 1; i < len; i++) cp = (cp << 6) | (pend[i] & 0x3F);
    drop((size_t)len);
    *code = cp > 0xFFFF ? 0xD800 : cp;
    return CON_KEY_CHAR;
}

// ---- polling -------------------------------------------------------------------------

int con_sys_poll_key(unsigned *code) {
    if (!enter_raw()) return CON_KEY_NONE;
    if (npend < sizeof pend) {
        ssize_t n = read(STDIN_FILENO, pend + npend, sizeof pend - npend);
        if (n > 0) npend += (size_t)n;
    }
    if (npend == 0) return CON_KEY_NONE;
    return take_key(code);
}

// ---- line input ------------------------------------------------------------------------

int con_sys_read_line(std::string *line) {
    (void)line;
    con_sys_restore();   // the line is typed with echo and editing
    return -1;           // the caller reads the bytes with stdio
}
