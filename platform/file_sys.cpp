// platform/file_sys.cpp - file services on Windows: _fseeki64/_ftelli64,
// _O_EXCL creation, _chsize_s and remove (which refuses folders there).
// Paths are UTF-8, which the C runtime's narrow functions accept because the
// manifest makes UTF-8 the active code page.
#include "file_sys.h"
#include <errno.h>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <cstdlib>

int fsys_seek(FILE *f, int64_t pos, int whence) {
    return _fseeki64(f, pos, whence) == 0 ? 0 : -1;
}

int64_t fsys_tell(FILE *f) {
    __int64 p = _ftelli64(f);
    return p < 0 ? -1 : (int64_t)p;
}

int fsys_create_new(const char *path) {
    int fd = _open(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd < 0) return errno == EEXIST ? 1 : -1;
    return _close(fd) == 0 ? 0 : -1;
}

FILE *fsys_open_read(const char *path) {
    return fopen(path, "rb");   // fopen refuses folders on Windows
}

int fsys_truncate(FILE *f, int64_t size) {
    if (size < 0) return -1;
    return _chsize_s(_fileno(f), size) == 0 ? 0 : -1;
}

int fsys_remove(const char *path) {
    return remove(path) == 0 ? 0 : -1;
}

long long fsys_read_line(FILE *f, char **buf, size_t *cap) {
    size_t len = 0;
    for (int c; (c = fsys_getc(f)) != EOF;) {
        if (len + 2 > *cap) {
            size_t more = *cap ? *cap * 2 : 256;
            char *grown = (char *)realloc(*buf, more);
            if (!grown) return -1;
            *buf = grown;
            *cap = more;
        }
        (*buf)[len++] = (char)c;
        if (c == '\n') break;
    }
    if (len == 0) return -1;
    (*buf)[len] = 0;
    return (long long)len;
}
