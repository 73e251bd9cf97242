// platform/win_error.h - the error text of the platform layer, shared by its
// Windows and Linux implementations (win_error() in win_sys.h reads it).
#pragma once
#include <cstddef>

// Formats the one sentence that win_error() returns, cut on a character boundary.
void win_set_error(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Longest prefix of text that fits in max bytes without splitting a UTF-8 character.
size_t win_cut_len(const char *text, size_t max);
