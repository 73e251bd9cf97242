// platform/file_sys.h - the few file operations the portable C library lacks:
// 64-bit positions, an exclusive create, cutting or extending an open file,
// deleting a file (never a folder), and reading a line with its length. The
// file channels use them so that record offsets beyond 2 GiB work on both
// builds, a new file is never made by truncating one that appeared meanwhile,
// and a line is not read a byte at a time.
// Never raise: every function returns -1 (or nullptr) on failure.
#pragma once
#include <cstdint>
#include <cstdio>

// Moves the stream to pos relative to whence (SEEK_SET, SEEK_CUR, SEEK_END).
// Returns 0, or -1 when the seek failed.
int fsys_seek(FILE *f, int64_t pos, int whence);
// The stream's position in bytes, or -1.
int64_t fsys_tell(FILE *f);
// Creates path empty, failing when anything already exists under that name.
// Returns 0 when created, 1 when the name exists, -1 for any other failure.
int fsys_create_new(const char *path);
// Opens an existing file for reading in binary mode; a folder is not a file
// (nullptr), so both builds answer alike.
FILE *fsys_open_read(const char *path);
// Cuts or extends the open file to size bytes (extension reads as 0 bytes);
// pending output must have been flushed. The position is kept. Returns 0 or -1.
int fsys_truncate(FILE *f, int64_t size);
// Deletes a file; a folder is refused. Returns 0 or -1.
int fsys_remove(const char *path);
// Reads the bytes up to and including the next line feed, or to the end of
// the stream, into *buf (grown with realloc, *cap its size; terminated after
// the bytes, which may hold zero bytes). Returns how many bytes were read, or
// -1 when none were (the end of the stream or an error: feof and ferror
// tell) or memory ran out (neither). The stream's flags are left as they are.
// The stream's lock is taken once for the line at most, not for each byte.
long long fsys_read_line(FILE *f, char **buf, size_t *cap);
// The next byte of the stream or EOF, as getc, without taking the stream's
// lock: a channel's stream is used by the interpreter's thread only.
inline int fsys_getc(FILE *f) {
#ifdef _WIN32
    return _getc_nolock(f);
#else
    return getc_unlocked(f);
#endif
}
