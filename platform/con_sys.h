// platform/con_sys.h - the console keyboard and console line input, one
// implementation per system: con_sys.cpp (Win32 console input records) and
// con_sys_posix.cpp (termios raw mode on a terminal). The mapping of keys to
// INKEY$ names is not here (interp/console.cpp); this layer only reports what
// arrived, in the form the Windows console gives it. Nothing here raises.
#pragma once
#include <string>

enum { CON_KEY_NONE = 0, CON_KEY_CHAR = 1, CON_KEY_EXT = 2 };

// Reads one waiting key, without echo and without waiting. Returns
// CON_KEY_NONE when no key is waiting or standard input is not a terminal;
// CON_KEY_CHAR with *code = a UTF-16 code unit (Enter is 13, Backspace 8);
// CON_KEY_EXT with *code = the second code of an extended key, the one that
// follows the 0 or 224 prefix (71 Home, 72 Up, ... 59-68 F1-F10), or 0 for an
// extended key without such a code. On a POSIX terminal the first call
// switches the terminal to raw mode; con_sys_restore switches it back, and so
// does a signal that ends the process (SIGINT, SIGQUIT, SIGTERM, SIGHUP while
// at their default action).
int con_sys_poll_key(unsigned *code);

// Puts the terminal back into the mode it had before the first key poll
// (line input and echo). Cheap when nothing was changed; also registered to
// run at process exit.
void con_sys_restore();

// Reads one line from standard input when it is an interactive console whose
// text needs the system's own conversion (the Windows console: UTF-16 to
// UTF-8). Returns 1 with the line (without CR and LF) in *line, 0 at the end
// of input (partial text, if any, still in *line), or -1 when standard input
// is not such a console, in which case the caller reads the bytes itself.
int con_sys_read_line(std::string *line);
