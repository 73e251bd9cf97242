// platform/file_sys_posix.cpp - file services on Linux: fseeko/ftello with a
// 64-bit off_t, O_EXCL creation, ftruncate and unlink.
#include "file_sys.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <cerrno>

// Turns POSIX results into 0, -1 or a value; this check keeps the casts to off_t below from
// cutting positions past 2 GiB.
static_assert(sizeof(off_t) == 8, "file offsets must be 64-bit");

int fsys_seek(FILE *f, int64_t pos, int whence) {
    return fseeko(f, (off_t)pos, whence) == 0 ? 0 : -1;
}

int64_t fsys_tell(FILE *f) {
    off_t p = ftello(f);
    return p < 0 ? -1 : (int64_t)p;
}

int fsys_create_new(const char *path) {
    int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
    if (fd < 0) return errno == EEXIST ? 1 : -1;
    return close(fd) == 0 ? 0 : -1;
}

FILE *fsys_open_read(const char *path) {
    FILE *f = fopen(path, "rb");
    if (!f) return nullptr;
    struct stat st;
    // fopen can open a folder for reading here, so the opened descriptor is checked, not the path,
    // which could change in between.
    if (fstat(fileno(f), &st) != 0 || S_ISDIR(st.st_mode)) {
        fclose(f);
        return nullptr;
    }
    return f;
}

int fsys_truncate(FILE *f, int64_t size) {
    if (size < 0) return -1;
    return ftruncate(fileno(f), (off_t)size) == 0 ? 0 : -1;
}

int fsys_remove(const char *path) {
    // remove would delete an empty folder through rmdir; unlink does not.
    return unlink(path) == 0 ? 0 : -1;
}

long long fsys_read_line(FILE *f, char **buf, size_t *cap) {
    ssize_t n = getline(buf, cap, f);
    return n < 0 ? -1 : (long long)n;
}
