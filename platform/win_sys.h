// platform/win_sys.h - the operating-system services the interpreter core needs
// beyond the standard library. One implementation per system: win_sys.cpp
// (Win32) and win_sys_posix.cpp (Linux). Nothing here raises: failures are
// reported by the return value.
#pragma once
#include <cstddef>
#include <cstdio>

// Standard output and error in binary mode, UTF-8 console code pages, ANSI
// sequences switched on for a console.
void win_console_init();
// True when there is a console window, or standard error is a console, pipe or file.
bool win_has_console();
// A modal error box titled "orvelin" with the UTF-8 text (no-op where there is no GUI).
void win_error_box(const char *text);
// Milliseconds of a monotonic high-resolution clock.
double win_now_ms();
// Sleeps ms milliseconds with about 1 ms accuracy (fractions allowed).
void win_sleep_ms(double ms);
// Size of the calling thread's stack in bytes; 1 MiB when it cannot be determined.
size_t win_stack_size();
// The executable's full path with "/" separators; returns its length, or -1.
int win_self_path(char *buf, size_t size);
// Sets the size of the stream's file (cut or extend); returns 0 or -1.
int win_set_file_size(FILE *stream, long long size);

// Folder listing. The name returned by win_dir_next stays valid until the next call.
struct DirHandle;
DirHandle *win_dir_open(const char *folder);          // nullptr when it cannot be listed or is empty
const char *win_dir_next(DirHandle *dir, int *is_folder); // nullptr at the end
void win_dir_close(DirHandle *dir);

// Runs a shell command (cmd.exe /c on Windows, /bin/sh -c elsewhere). When
// captured is given it receives a malloc'd text of the child's standard
// output (or nullptr on failure). Returns the exit status, or -1.
int win_run(const char *command, char **captured);
// In place: CR LF becomes LF; lone CRs stay.
void win_crlf(char *text);
// Installs (on) or removes (off) the Ctrl+C / console control handler.
void win_ctrl_hook(bool on);
// Wakes the interpreter thread from a wait (a GUI message wait on Windows).
void win_wake_interpreter();
// The last error of this layer as one sentence (valid until the next call).
const char *win_error();
