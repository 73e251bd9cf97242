// platform/win_common.h - pieces of the platform layer shared by its Windows
// and Linux implementations: the error text (win_error() in win_sys.h reads
// it) and the growing buffer of a captured command output.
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
