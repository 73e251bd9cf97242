// platform/win_sys.h - the operating-system services the interpreter core needs
// beyond the standard library. One implementation per system: win_sys.cpp
// (Win32) and win_sys_posix.cpp (Linux); both keep the contracts below, so the
// core never needs to know which one it runs on. Nothing here raises: failures
// are reported by the return value, with one sentence in win_error().
// Everything here is meant for the interpreter thread, except the console
// control handler, which runs on whatever thread the system picks.
#pragma once
#include <cstddef>
#include <cstdio>

// Standard output and error in binary mode, UTF-8 console code pages, ANSI
// sequences switched on for a console. Nothing to do on Linux.
void win_console_init();
// True when there is a console window, or standard error is a console, pipe or
// file (Linux: standard error is an open descriptor).
bool win_has_console();
// A modal error box titled "orvelin" with the UTF-8 text. Linux: does nothing
// (the message is already on standard error).
void win_error_box(const char *text);
// Milliseconds of a monotonic high-resolution clock (arbitrary origin).
double win_now_ms();
// Sleeps ms milliseconds with about 1 ms accuracy (fractions allowed; 0 or less
// returns at once). Returns early when a stop request is made (the caller sees
// orv_stop_requested and acts on it).
void win_sleep_ms(double ms);
// Size of the calling thread's whole stack in bytes (the reserved size, not
// only what is in use or committed); 1 MiB when it cannot be determined.
size_t win_stack_size();
// The executable's full path with "/" separators, 0-terminated in buf;
// returns its length, or -1 when it does not fit or cannot be read.
int win_self_path(char *buf, size_t size);
// Flushes the stream and sets the size of its file (cut or extend); the file
// position is left at the new end, the caller restores the one it wants.
// Returns 0, or -1 with the reason in win_error().
int win_set_file_size(FILE *stream, long long size);

// Folder listing. "" is the current folder; a trailing "/" (or, on Windows,
// "\" or ":") is accepted. Both systems list every entry except "." and "..",
// which are never returned, so an empty folder gives a handle with no entries.
// win_dir_open returns nullptr (reason in win_error()) when the folder cannot
// be listed; the caller closes a handle with win_dir_close. The name returned
// by win_dir_next is UTF-8 in the handle's buffer and stays valid until the
// next call; *is_folder (when given) is 1 for a folder (a link to a folder
// counts as a folder), else 0; nullptr at the end.
struct DirHandle;
DirHandle *win_dir_open(const char *folder);
const char *win_dir_next(DirHandle *dir, int *is_folder);
void win_dir_close(DirHandle *dir);

// Runs a shell command: ComSpec (else the system folder's cmd.exe) with
// "/c" on Windows, "/bin/sh -c" on Linux. Standard output and error are flushed
// first. The child gets the standard input, output and error of the process
// and nothing else; when captured is given its standard output goes into a
// malloc'd, 0-terminated text in *captured instead (CR LF kept; the caller owns
// it; an empty text when the command could not be run, nullptr only when even
// that cannot be allocated). Returns the exit status (the shell's, e.g. 127 or
// 9009 for an unknown command; Linux: 128 + n when killed by signal n), or -1
// when the command could not be started (reason in win_error()).
int win_run(const char *command, char **captured);
// In place: CR LF becomes LF; lone CRs stay.
void win_crlf(char *text);
// Installs (on) or removes (off) the Ctrl+C / console control handler;
// installing twice or removing when not installed does nothing. Installing
// remembers the calling thread as the interpreter thread to wake. The handler:
// while the ONSTOP handler runs (orv_onstop_busy) it ends the process with
// status 10; without an ONSTOP handler (orv_onstop_on false) the system's
// default follows (the process ends); otherwise it makes the stop request and
// wakes the interpreter thread. Linux: on a stop request a blocking call of
// the interpreter thread (a console read, a wait) returns early with EINTR, so
// a reader that gets nothing back checks orv_stop_requested before treating it
// as the end of its input.
void win_ctrl_hook(bool on);
// Wakes the interpreter thread from a wait (Windows: posts WM_NULL to its
// message queue; Linux: interrupts a blocking call with a signal that does
// nothing else, and not when called on the interpreter thread itself). Does
// nothing before the first win_ctrl_hook(true).
void win_wake_interpreter();
// The last failure of this layer as one sentence (valid until the next failure).
const char *win_error();
