// platform/con_sys.cpp - console keys and console line input on Windows:
// console input records read without waiting, and lines read as UTF-16 from
// an interactive console. When standard input is a pipe or a file (also under
// wine in the tests) there are no keys and lines are left to stdio.
// Divisions: console test, keys, line input.
#include "con_sys.h"
#include "errors.h"

#include <windows.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

// ---- console test -----------------------------------------------------------------

static HANDLE console_input() {
    HANDLE h = GetStdHandle(STD_INPUT_HANDLE);
    DWORD mode;
    if (h == INVALID_HANDLE_VALUE || h == nullptr || !GetConsoleMode(h, &mode)) return nullptr;
    return h;
}

void con_sys_restore() {}   // the console mode is never changed here

// ---- keys ----------------------------------------------------------------------------

// The second code that the console's extended-key prefix carries, by virtual key.
static unsigned ext_code(WORD vk) {
    switch (vk) {
    case VK_HOME: return 71;
    case VK_UP: return 72;
    case VK_PRIOR: return 73;
    case VK_LEFT: return 75;
    case VK_RIGHT: return 77;
    case VK_END: return 79;
    case VK_DOWN: return 80;
    case VK_NEXT: return 81;
    case VK_INSERT: return 82;
    case VK_DELETE: return 83;
    default:
        if (vk >= VK_F1 && vk <= VK_F10) return 59u + (vk - VK_F1);
        return 0;
    }
}

static bool is_modifier(WORD vk) {
    switch (vk) {
    case VK_SHIFT: case VK_CONTROL: case VK_MENU: case VK_CAPITAL: case VK_NUMLOCK:
    case VK_SCROLL: case VK_LWIN: case VK_RWIN: case VK_APPS:
        return true;
    default:
        return false;
    }
}

int con_sys_poll_key(unsigned *code) {
    HANDLE h = console_input();
    if (!h) return CON_KEY_NONE;
    for (;;) {
        DWORD waiting = 0;
        if (!GetNumberOfConsoleInputEvents(h, &waiting) || waiting == 0) return CON_KEY_NONE;
        INPUT_RECORD rec;
        DWORD got = 0;
        if (!ReadConsoleInputW(h, &rec, 1, &got) || got == 0) return CON_KEY_NONE;
        // Mouse, focus and size events and key releases are not keys.
        if (rec.EventType != KEY_EVENT || !rec.Event.KeyEvent.bKeyDown) continue;
        const KEY_EVENT_RECORD &k = rec.Event.KeyEvent;
        if (k.uChar.UnicodeChar) {
            *code = k.uChar.UnicodeChar;
            return CON_KEY_CHAR;
        }
        if (is_modifier(k.wVirtualKeyCode)) continue;
        *code = ext_code(k.wVirtualKeyCode);
        return CON_KEY_EXT;
    }
}

// ---- line input --------------------------------------------------------------------------

int con_sys_read_line(std::string *line) {
    HANDLE h = console_input();
    if (!h) {
        // Piped and file input reads as bytes, as on Linux: in text mode the C
        // runtime would end the input at a Ctrl+Z byte.
        static bool binary = false;
        if (!binary) {
            _setmode(_fileno(stdin), _O_BINARY);
            binary = true;
        }
        return -1;
    }
    line->clear();
    std::wstring wide;
    bool end = false;
    for (;;) {
        wchar_t buf[256];
        DWORD got = 0;
        if (!ReadConsoleW(h, buf, 256, &got, nullptr) || got == 0) {
            // Console closed, or the read was cut off by Ctrl+C. The console
            // may end the read before the control handler, on a thread of its
            // own, has made the stop request: give it a moment, so that the
            // caller sees the request and runs ONSTOP instead of reporting the
            // end of input.
            for (int i = 0; i < 20 && orv_onstop_on.load() && !orv_stop_requested.load(); i++) Sleep(10);
            end = true;
            break;
        }
        bool done = false;
        for (DWORD i = 0; i < got; i++) {
            if (buf[i] == L'\n') {
                done = true;
                break;
            }
            if (buf[i] != L'\r') wide += buf[i];
        }
        if (done) break;
    }
    // Ctrl+Z typed alone on a line is the end of console input.
    if (!wide.empty() && wide[0] == 0x1A) {
        end = true;
        wide.clear();
    }
    if (!wide.empty()) {
        int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), nullptr, 0, nullptr, nullptr);
        if (n > 0) {
            line->resize((size_t)n);
            WideCharToMultiByte(CP_UTF8, 0, wide.data(), (int)wide.size(), &(*line)[0], n, nullptr, nullptr);
        }
    }
    return end ? 0 : 1;
}
