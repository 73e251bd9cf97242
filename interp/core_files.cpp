// interp/core_files.cpp - the file and folder core built-ins, FILES with its
// pattern matcher, and binary data in number arrays (STRBYTES, BYTES$).
// Paths are UTF-8 texts; folder questions go through std::filesystem, file
// contents through stdio. Sizes are 64-bit everywhere.
// Not for: file channels (OPEN, EOF, LOF, FILESEEK ... belong to the channel table).
// Divisions: path helpers, the pattern matcher and FILES order, FILES,
// COPYFILE, bytes in arrays, the built-ins.
#include "builtins.h"
#include "btab.h"
#include "errors.h"
#include "eval.h"
#include "files.h"
#include "win_sys.h"
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
struct FileCloser {           // closes a stream on any exit unless it was closed already
    FILE *f = nullptr;
    ~FileCloser() {
        if (f) fclose(f);
    }
};
}

// ---- Path helpers ----

static fs::path upath(const char *utf8) {
    // The cast to char8_t makes std::filesystem read the bytes as UTF-8. A plain char string would
    // be taken in the platform's narrow encoding, which on Windows is usually a code page, and
    // names with accents would go wrong.
    return fs::path(std::u8string(reinterpret_cast<const char8_t *>(utf8)));
}

// An empty path counts as no folder without asking the system. The error_code overload turns a
// failed query into false instead of an exception, so callers need only the yes or no.
static bool is_folder(const char *path) {
    std::error_code ec;
    return path[0] && fs::is_directory(upath(path), ec);
}

static bool path_exists(const char *path) {
    std::error_code ec;
    return path[0] && fs::exists(upath(path), ec);
}

// ---- FILES ----

namespace {
// Closes the folder handle on every way out of bi_files, including an orv_fail in the middle of
// the listing.
struct DirCloser {
    DirHandle *d = nullptr;
    ~DirCloser() {
        if (d) win_dir_close(d);
    }
};
struct TextList {             // heap texts, freed unless handed over
    std::vector<char *> v;
    ~TextList() {
        for (char *t : v) free(t);
    }
};
}

// Takes unevaluated nodes because the second argument names an array to fill, not a value. The
// entries are collected as heap texts, sorted with name_cmp and handed to the array; the result is
// their number.
void bi_files(Value *res, Node *args, const char *name) {
    TempValue folder, pattern;
    eval(&folder.v, args);
    if (folder.v.kind != V_STR) orv_fail("FILES: the folder must be a string (\"\" = current)");
    ArrayBlock *target = out_array(args->next, name);
    if (args->next->next) {
        eval(&pattern.v, args->next->next);
        if (pattern.v.kind != V_STR) orv_fail("FILES: the pattern must be a string, e.g. \"*.bas\"");
    }
    const char *dir = vtext(&folder.v);
    const char *pat = vtext(&pattern.v);
    DirCloser dc;
    dc.d = win_dir_open(dir);
    if (!dc.d) orv_fail("FILES: cannot read the folder %s", dir[0] ? dir : "(current)");
    TextList names;
    int folder_flag = 0;
    for (const char *e; (e = win_dir_next(dc.d, &folder_flag)) != nullptr;) {
        if (!strcmp(e, ".") || !strcmp(e, "..")) continue;
        // Folders skip the pattern: with "*.bas" a folder src is still listed, as "src/". The
        // slash marks it as a folder and, with the closing zero, accounts for the two extra bytes:
        // "src" needs 5.
        if (folder_flag) {
            size_t len = strlen(e);
            char *t = (char *)orv_xmalloc(len + 2);
            memcpy(t, e, len);
            t[len] = '/';
            t[len + 1] = 0;
            names.v.push_back(t);
        } else if (!pat[0] || wild_match(pat, e)) {
            names.v.push_back(orv_xstrdup(e));
        }
    }
    std::sort(names.v.begin(), names.v.end(), [](const char *a, const char *b) { return name_cmp(a, b) < 0; });
    // Counted before the placeholder goes in, so an empty listing returns 0 although the array
    // then has one element.
    int count = (int)names.v.size();
    if (count == 0) names.v.push_back(orv_xstrdup(""));   // the array holds one empty string
    fill_array(target, names.v.data(), (int)names.v.size());
    // Without this the destructor of names would free texts that the array now holds.
    names.v.clear();                                     // taken over by the array
    res->num = count;
}

// ---- COPYFILE ----

enum { COPY_BLOCK = 8192 };

// All checks on the two paths come before the first fopen, since mode "wb" empties an existing
// target at once.
static void copy_file(const char *from, const char *to) {
    if (!path_exists(from) || is_folder(from)) orv_fail("COPYFILE: file not found: %s", from);
    if (is_folder(to)) orv_fail("COPYFILE: %s is a folder - give the new file name", to);
    std::error_code ec;
    // Opening the target for writing would empty the source when both are one file.
    if (path_exists(to) && fs::equivalent(upath(from), upath(to), ec))
        orv_fail("COPYFILE: %s and %s are the same file", from, to);
    FileCloser in, out;
    in.f = fopen(from, "rb");
    if (!in.f) orv_fail("COPYFILE: cannot read %s", from);
    out.f = fopen(to, "wb");
    if (!out.f) orv_fail("COPYFILE: cannot write %s", to);
    std::vector<char> buf(COPY_BLOCK);
    for (;;) {
        // A short read means either the end or an error, and ferror tells them apart. A file of
        // 20000 bytes comes as 8192, 8192 and 3616; one of exactly 8192 bytes takes a second read
        // that returns 0, which is why the write is skipped for got == 0.
        size_t got = fread(buf.data(), 1, buf.size(), in.f);
        if (got > 0 && fwrite(buf.data(), 1, got, out.f) != got) orv_fail("COPYFILE: cannot write %s (disk full?)", to);
        if (got < buf.size()) {
            if (ferror(in.f)) orv_fail("COPYFILE: cannot read %s", from);
            break;
        }
    }
    // The target is closed by hand because buffered bytes may reach the disk only in fclose, and a
    // full disk may show only there. out.f is cleared first so that the destructor does not close
    // the stream again when orv_fail leaves.
    FILE *f = out.f;
    out.f = nullptr;
    if (fclose(f) != 0) orv_fail("COPYFILE: cannot write %s (disk full?)", to);
}

// ---- Bytes in number arrays ----

unsigned char *orv_bytes_in(Node *arg, long long n, const char *name) {
    ArrayBlock *a = (arg->kind == N_NAME || arg->kind == N_FIELD) ? orv_array_arg(arg) : nullptr;
    if (!a) orv_fail("%s needs an array name with the bytes, e.g. data", name);
    if (a->ndims != 1) orv_fail("%s: the array must be one-dimensional", name);
    // An empty array has no items[0] to look at, so it passes here. Only the first element is
    // tested; the loop below checks the kind of each element it reads.
    if (a->elem_type || (a->count > 0 && a->items[0].kind != V_NUM)) orv_fail("%s needs a number array", name);
    if (n < 0) orv_fail("%s: the number of bytes cannot be negative", name);
    if (n > a->count) orv_fail("%s: the array has only %ld elements", name, (long)a->count);
    // The spare byte gives bi_bytes_s room for a closing zero without a new allocation. The caller
    // owns the block and frees it or passes it on.
    unsigned char *bytes = (unsigned char *)orv_xmalloc((size_t)n + 1);
    for (long long i = 0; i < n; i++) {
        const Value *e = &a->items[i];
        // Rounds half up before the range test: 254.5 becomes 255 and passes, 255.5 becomes 256
        // and fails. An element that is not a number gets -1 and fails too, and the negated test
        // also rejects NaN.
        double v = e->kind == V_NUM ? std::floor(e->num + 0.5) : -1;
        if (!(v >= 0 && v <= 255)) {
            // Nothing else owns the buffer yet, so it is freed before orv_fail leaves. The message
            // counts from the array's own lower bound: with lower bound 1, i = 0 is reported as
            // element 1.
            free(bytes);
            orv_fail("%s: element %ld must be 0-255 (&H00-&HFF)", name, (long)(a->lower[0] + i));
        }
        bytes[i] = (unsigned char)v;
    }
    return bytes;
}

// The table where a new array for name goes: the outer one when there is one.
static VarEntry *find_entry(const char *name) {
    // Locals hide outer names, so they are searched first. A null result means the name is free in
    // both tables, which orv_bytes_out requires before it creates an array.
    VarEntry *e = sc->locals ? tfind(sc->locals, name) : nullptr;
    if (!e && sc->outer) e = tfind(sc->outer, name);
    return e;
}

// Replaces the whole content of a number array with n bytes, creating the array when the name is
// still unused. The bytes are only read and stay with the caller. The size limit is tested before
// anything is created, so an oversized input leaves no new variable behind.
void orv_bytes_out(Node *arg, const unsigned char *bytes, long long n, const char *name) {
    if (arg->kind != N_NAME && arg->kind != N_FIELD) orv_fail("%s needs a number array name, e.g. data", name);
    if (n > ARR_MAX_ELEMS) orv_fail("Array %s is too large", arg->text ? arg->text : name);
    ArrayBlock *a = orv_array_arg(arg);
    if (!a) {
        if (arg->kind != N_NAME || !arg->text || orv_is_str_name(arg->text) || find_entry(arg->text))
            orv_fail("%s needs a number array name, e.g. data", name);
        a = (ArrayBlock *)orv_xmalloc(sizeof(ArrayBlock));
        // The zeroed block is a valid empty array with no items and count 0, so the replacement
        // code below treats new and existing arrays alike.
        memset(a, 0, sizeof *a);
        a->ndims = 1;
        a->lower[0] = 1;
        VarEntry *e = var_add(sc->outer ? sc->outer : sc->locals, arg->text);
        e->is_array = 1;
        e->owns_array = 1;
        e->array = a;
    } else if (a->elem_type || (a->count > 0 && a->items[0].kind != V_NUM) ||
               (arg->kind == N_NAME && arg->text && orv_is_str_name(arg->text))) {
        orv_fail("%s needs a number array, e.g. data", name);
    }
    if (n == 0 && a->count > 0) return;   // an existing array keeps its content
    // Checked before the new items are allocated and the old ones freed, so a failure here leaves
    // the array as it was and nothing to release.
    arr_check_unpinned(a, arg->text ? arg->text : "the array");
    Value *items = n ? (Value *)orv_xmalloc(sizeof(Value) * (size_t)n) : nullptr;
    for (long long i = 0; i < n; i++) items[i] = vnum(bytes[i]);
    for (int i = 0; i < a->count; i++) vfree(&a->items[i]);
    free(a->items);
    a->items = items;
    // Whatever shape the array had, it ends up one-dimensional with bounds 1 to n; an old lower
    // bound of 0 is not kept.
    a->ndims = 1;
    a->lower[0] = 1;
    a->size[0] = (int32_t)n;
    a->count = (int32_t)n;
    a->capacity = 0;
}

// Stores one element per byte, not per character: a character of two UTF-8 bytes fills two
// elements. The unsigned cast gives bytes above 127 as 128-255 instead of negative numbers. s
// points into text, which must live until orv_bytes_out has copied it.
void bi_strbytes(Value *res, Node *args, const char *name) {
    TempValue text;
    eval(&text.v, args);
    if (text.v.kind != V_STR) orv_fail("STRBYTES: the first argument must be a string");
    const char *s = vtext(&text.v);
    long long n = (long long)strlen(s);
    orv_bytes_out(args->next, (const unsigned char *)s, n, name);
    res->num = (double)n;
}

void bi_bytes_s(Value *res, Node *args, const char *name) {
    long long n = orv_num_arg(args->next, name, "the number of bytes");
    unsigned char *bytes = orv_bytes_in(args, n, name);
    for (long long i = 0; i < n; i++)
        if (bytes[i] == 0) {
            free(bytes);
            orv_fail("BYTES$: byte %ld is 0 - a string cannot hold it (keep binary data in the array)", (long)(i + 1));
        }
    // Uses the spare byte from orv_bytes_in. vstr_take then takes over the buffer itself, so it
    // must not be freed here.
    bytes[n] = 0;
    vstr_take(res, (char *)bytes);
}

// ---- The built-ins ----

static void file_date(Value *res, const char *path, const char *name) {
    std::error_code ec;
    auto when = path[0] ? fs::last_write_time(upath(path), ec) : fs::file_time_type{};
    if (!path[0] || ec) orv_fail("%s: file not found: %s", name, path);
    // The file clock may count from another epoch than the system clock, so the time is converted
    // first and then cut to the system clock's tick, the only one to_time_t accepts. The text is
    // in local time, and its year-month-day order makes dates sort correctly as strings.
    auto sys = std::chrono::file_clock::to_sys(when);
    time_t t = std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(sys));
    struct tm *lt = localtime(&t);
    char buf[64] = "";
    if (lt) strftime(buf, sizeof buf, "%Y%m%d %H:%M:%S", lt);
    vstr(res, buf);
}

// Returns false for an index that is not handled here. MKDIR, RMDIR, CHDIR and COPYFILE report
// failure through orv_fail and leave res untouched.
bool core_files(Value *res, int idx, Value *args, int n, const char *name) {
    switch (idx) {
    // The test is whether the file can be opened for reading, so a file that exists but may not be
    // read gives 0.
    case BI_FILEEXISTS: {
        const char *path = orv_args_(args, 0, name);
        // A folder opens for reading on some systems; it is never a file here.
        FILE *f = (path[0] && !is_folder(path)) ? fopen(path, "rb") : nullptr;
        if (f) fclose(f);
        res->num = f ? 1 : 0;
        return true;
    }
    case BI_ISFOLDER: res->num = is_folder(orv_args_(args, 0, name)) ? 1 : 0; return true;
    case BI_FILESIZE: {
        const char *path = orv_args_(args, 0, name);
        if (!path_exists(path)) orv_fail("%s: file not found: %s", name, path);
        if (is_folder(path)) orv_fail("FILESIZE: %s is a folder", path);
        std::error_code ec;
        uintmax_t size = fs::file_size(upath(path), ec);
        if (ec) orv_fail("%s: file not found: %s", name, path);
        // A double holds whole numbers exactly up to 2^53, so sizes up to that many bytes are
        // exact.
        res->num = (double)size;
        return true;
    }
    case BI_FILEDATE_S: file_date(res, orv_args_(args, 0, name), name); return true;
    case BI_MKDIR: {
        const char *path = orv_args_(args, 0, name);
        if (path_exists(path)) orv_fail("MKDIR: %s already exists", path);
        std::error_code ec;
        // create_directory makes one level only, and it can return false without setting ec, so
        // both are tested.
        if (!path[0] || !fs::create_directory(upath(path), ec) || ec)
            orv_fail("MKDIR: cannot create the folder %s (does the folder above it exist?)", path);
        return true;
    }
    case BI_RMDIR: {
        const char *path = orv_args_(args, 0, name);
        if (!path_exists(path)) orv_fail("RMDIR: folder not found: %s", path);
        // fs::remove would delete a plain file as well, so files are turned away first. It removes
        // a folder only when it is empty.
        if (!is_folder(path)) orv_fail("RMDIR: %s is a file - use KILL", path);
        std::error_code ec;
        if (!fs::remove(upath(path), ec) || ec) orv_fail("RMDIR: cannot remove %s (is it empty?)", path);
        return true;
    }
    case BI_CHDIR: {
        const char *path = orv_args_(args, 0, name);
        if (!is_folder(path)) orv_fail("CHDIR: folder not found: %s", path);
        std::error_code ec;
        // This changes the folder of the whole process: relative paths given to fopen and
        // std::filesystem afterwards start from here.
        fs::current_path(upath(path), ec);
        if (ec) orv_fail("CHDIR: cannot enter %s", path);
        return true;
    }
    case BI_CURDIR_S: {
        std::error_code ec;
        fs::path here = fs::current_path(ec);
        if (ec) {
            vstr(res, ".");
            return true;
        }
        std::u8string u = here.u8string();
        std::string s(u.begin(), u.end());
        // Gives forward slashes on Windows too, matching the mark FILES puts on folders. Replacing
        // single bytes cannot damage a name, since in UTF-8 a backslash byte never occurs inside a
        // longer character.
        std::replace(s.begin(), s.end(), '\\', '/');
        vstr(res, s.c_str());
        return true;
    }
    case BI_COPYFILE: copy_file(orv_args_(args, 0, name), orv_args_(args, 1, name)); return true;
    case BI_FREEFILE: case BI_EOF: case BI_LOF: case BI_FILEPOS: case BI_FILESEEK: case BI_SETFILESIZE:
    case BI_FILECOPYN:
        files_builtin(res, idx, args, n, name);   // the channel table's own
        return true;
    default: return false;
    }
}
