// platform/win_common.h - pieces of the platform layer shared by its Windows
// and Linux implementations: the error text (win_error() in win_sys.h reads
// it), the growing buffer of a captured command output, and the splitting of
// a Windows command line.
#pragma once
#include <cstddef>

// Formats the one sentence that win_error() returns, cut on a character boundary.
void win_set_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Longest prefix of text that fits in max bytes without splitting a UTF-8 character.
size_t win_cut_len(const char *text, size_t max);

// Makes room for at least 1024 more bytes (and the terminator) in a malloc'd
// buffer of *cap bytes holding len: it starts at 4096 and doubles. Returns
// false, with the buffer freed, when memory runs out.
bool win_room_to_read(char **buf, size_t *cap, size_t len);

// Splits a Windows command line (UTF-8) into its arguments as the system's
// CommandLineToArgvW does, without loading the shell library for it:
// - the program name is everything up to the next quote when the line starts
//   with one, else up to the first space or tab (empty when the line starts
//   with blanks);
// - then blanks outside quotes separate arguments; a quote turns quoting on
//   or off; inside quotes, two quotes give one quote and end the quoting;
// - 2n backslashes before a quote give n backslashes (the quote then counts
//   as above), 2n + 1 give n backslashes and a quote; other backslashes are
//   themselves.
// Stores a malloc'd array of *argc malloc'd texts, ended by nullptr, in
// *argv; false (nothing stored) when memory runs out.
bool win_split_args(const char *line, int *argc, char ***argv);
