// interp/channels.cpp - the channel table and what every channel statement
// builds on: OPEN in both forms, CLOSE, close_all, direction changes, line
// and field reading of sequential files, and the record I/O of RELATIVE and
// RANDOM files. Files are binary streams on both builds (lines end with a
// single line feed); positions are 64-bit (file_sys.h).
// Not for: the statements that read and write values (file_stmts.cpp).
// Divisions: table and lookup, stream helpers, lines and fields, record I/O,
// OPEN, CLOSE.
#include "files.h"
#include "errors.h"
#include "eval.h"
#include "file_sys.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

Channel chans[CHAN_MAX + 1];

static char close_err[128];

const char *chan_error() { return close_err; }

// ---- Table and lookup ----

// Rounds half up; outside 0-255 (NaN included) raises.
static int chan_number(double x) {
    double r = std::floor(x + 0.5);
    if (!(r >= 0 && r <= (double)CHAN_MAX)) orv_fail("Channel number must be 0-%d", CHAN_MAX);
    return (int)r;
}

int chan_eval_number(Node *expr) {
    return chan_number(orv_eval_num(expr));
}

Channel *chan_get(double number) {
    err_area = AREA_FILE;
    int n = chan_number(number);
    if (n == 0) orv_fail("Channel #0 is the console - this operation needs a file");
    if (!chans[n].file) orv_fail("Channel #%d is not open", n);
    return &chans[n];
}

static const char *org_text(int org) {
    switch (org) {
    case ORG_RELATIVE: return "a RELATIVE";
    case ORG_RANDOM: return "a RANDOM";
    default: return "a sequential (text)";
    }
}

void chan_need_org(Channel *ch, int org, const char *what) {
    if (ch->organization != org) orv_fail("%s needs %s file (channel #%d)", what, org_text(org), chan_no(ch));
}

void chan_need_readable(Channel *ch) {
    if (ch->access == ACC_OUTPUT) orv_fail("Channel #%d is open for output only", chan_no(ch));
}

void chan_need_writable(Channel *ch) {
    if (ch->access == ACC_INPUT) orv_fail("Channel #%d is open for input only", chan_no(ch));
}

void chan_drop_fields(Channel *ch) {
    ch->fields.clear();
    ch->nfields = ch->nextfield = 0;
}

// ---- Stream helpers ----

[[noreturn]] static void write_error(Channel *ch) {
    clearerr(ch->file);   // reported now: a later CLOSE does not report it again
    orv_fail("Write error on channel #%d", chan_no(ch));
}

void chan_flush(Channel *ch) {
    if (fflush(ch->file) != 0) write_error(ch);
}

// A statement's own expressions (a FUNCTION call in PRINT #1, F()) may have
// closed the channel after it was looked up: every use of the stream passes here.
static void need_stream(Channel *ch) {
    if (!ch->file) orv_fail("Channel #%d is not open", chan_no(ch));
}

void chan_dir_read(Channel *ch) {
    need_stream(ch);
    if (ch->last_op == OP_WRITE) {
        chan_flush(ch);   // a failed flush must not pass unnoticed inside the seek
        fsys_seek(ch->file, 0, SEEK_CUR);
    }
    ch->last_op = OP_READ;
}

void chan_dir_write(Channel *ch) {
    need_stream(ch);
    if (ch->last_op != OP_NONE && ch->last_op != OP_WRITE) fsys_seek(ch->file, 0, SEEK_CUR);
    ch->last_op = OP_WRITE;
}

void chan_write(Channel *ch, const char *bytes, size_t len) {
    chan_dir_write(ch);
    if (len && fwrite(bytes, 1, len, ch->file) != len) write_error(ch);
    for (size_t i = 0; i < len; i++) {
        unsigned char c = (unsigned char)bytes[i];
        if (c == '\n') ch->column = 0;
        else if (c < 0x80 || c >= 0xC0) ch->column++;   // continuation bytes do not count
    }
}

int64_t file_size(Channel *ch) {
    need_stream(ch);
    if (ch->last_op == OP_WRITE) chan_flush(ch);
    int64_t here = fsys_tell(ch->file);
    int64_t size = -1;
    if (here >= 0 && fsys_seek(ch->file, 0, SEEK_END) == 0) size = fsys_tell(ch->file);
    if (here >= 0) fsys_seek(ch->file, here, SEEK_SET);
    ch->last_op = OP_NONE;
    if (size < 0) orv_fail("Cannot find the size of the file on channel #%d (is it a device?)", chan_no(ch));
    return size;
}

void seq_write_check(Channel *ch) {
    chan_need_org(ch, ORG_SEQUENTIAL, "PRINT # and WRITE #");
    chan_need_writable(ch);
    chan_drop_fields(ch);
    if (ch->classic) return;   // classic channels write where they are (APPEND streams append)
    int64_t size = file_size(ch);
    int64_t here = fsys_tell(ch->file);
    if (here != size) {
        int n = chan_no(ch);
        orv_fail("Channel #%d: file pointer is not at the end (use ERASE #%d or SET #%d: POINTER END)", n, n, n);
    }
    fsys_seek(ch->file, 0, SEEK_END);
    ch->last_op = OP_NONE;
}

// ---- Lines and fields ----

// One byte, or EOF; a read error raises. The end-of-file flag is cleared so
// that data another channel appends later can still be read.
// After EOF from the stream: a read error raises; the flags are cleared.
static void read_byte_end(Channel *ch) {
    if (ferror(ch->file)) {
        clearerr(ch->file);
        orv_fail("Read error on channel #%d", chan_no(ch));
    }
    clearerr(ch->file);
}

static int read_byte(Channel *ch) {
    int c = fsys_getc(ch->file);
    if (c == EOF) read_byte_end(ch);
    return c;
}

const char *chan_line_view(Channel *ch, size_t *len_out) {
    chan_dir_read(ch);
    // Kept from line to line: a long line is not grown again for every line.
    static char *line = nullptr;
    static size_t cap = 0;
    long long got = fsys_read_line(ch->file, &line, &cap);
    if (got < 0) {
        if (!feof(ch->file) && !ferror(ch->file)) orv_out_of_memory();
        read_byte_end(ch);
        return nullptr;
    }
    size_t len = (size_t)got;
    if (line[len - 1] == '\n') len--;
    else read_byte_end(ch);   // the last line, without a line feed: the stream ended
    // A text ends at its first zero byte (the rest of the line is read past),
    // and carriage returns are dropped wherever they are.
    const char *zero = (const char *)memchr(line, 0, len);
    if (zero) len = (size_t)(zero - line);
    if (memchr(line, '\r', len)) {
        size_t kept = 0;
        for (size_t i = 0; i < len; i++)
            if (line[i] != '\r') line[kept++] = line[i];
        len = kept;
    }
    line[len] = 0;
    *len_out = len;
    return line;
}

char *chan_line(Channel *ch) {
    size_t len;
    const char *line = chan_line_view(ch, &len);
    if (!line) return nullptr;
    char *text = (char *)orv_xmalloc(len + 1);
    memcpy(text, line, len + 1);
    return text;
}

int chan_more_data(Channel *ch) {
    if (ch->organization != ORG_SEQUENTIAL) {
        int64_t records = file_size(ch) / ch->reclen;
        return records >= ch->recno ? 1 : 0;
    }
    if (ch->nextfield < ch->nfields) return 1;
    if (ch->access == ACC_OUTPUT) return 0;
    chan_dir_read(ch);
    int c = read_byte(ch);
    if (c == EOF) return 0;
    ungetc(c, ch->file);
    return 1;
}

const std::string &chan_field(Channel *ch) {
    if (ch->nextfield >= ch->nfields) {
        chan_drop_fields(ch);
        char *line = chan_line(ch);
        if (!line) orv_fail("End of file on channel #%d", chan_no(ch));
        std::vector<std::string> parts;
        int n = seq_split_line(line, parts);
        free(line);
        if (n < 0) orv_fail("Invalid data on channel #%d", chan_no(ch));
        ch->fields = std::move(parts);
        ch->nfields = n;
        ch->nextfield = 0;
    }
    return ch->fields[ch->nextfield++];
}

// ---- Record I/O ----

void rec_write(Channel *ch, long long n, const std::string &bytes) {
    if (n < 1) orv_fail("Record number must be 1 or more (channel #%d)", chan_no(ch));
    chan_drop_fields(ch);   // any write discards buffered input fields
    int64_t len = ch->reclen;
    int64_t size = file_size(ch);
    int64_t at = (int64_t)(n - 1) * len;
    if (size < at) {
        // Filler records from the last whole-record boundary up to record n.
        std::string filler((size_t)len, ' ');
        if (ch->organization == ORG_RELATIVE) filler[(size_t)len - 1] = '\n';
        int64_t from = size / len * len;
        if (fsys_seek(ch->file, from, SEEK_SET) != 0) orv_fail("Cannot seek to record %lld", (long long)(from / len + 1));
        ch->last_op = OP_WRITE;
        for (int64_t p = from; p < at; p += len)
            if (fwrite(filler.data(), 1, (size_t)len, ch->file) != (size_t)len) write_error(ch);
    }
    if (fsys_seek(ch->file, at, SEEK_SET) != 0) orv_fail("Cannot seek to record %lld", n);
    ch->last_op = OP_WRITE;
    if (fwrite(bytes.data(), 1, bytes.size(), ch->file) != bytes.size()) write_error(ch);
    chan_flush(ch);
    ch->recno = n + 1;
}

std::string rec_read(Channel *ch, long long n) {
    int64_t len = ch->reclen;
    int64_t records = file_size(ch) / len;
    if (n < 1 || n > records) orv_fail("Record %lld does not exist on channel #%d", n, chan_no(ch));
    if (fsys_seek(ch->file, (int64_t)(n - 1) * len, SEEK_SET) != 0) orv_fail("Cannot seek to record %lld", n);
    ch->last_op = OP_READ;
    std::string rec((size_t)len, ' ');
    if (fread(rec.data(), 1, (size_t)len, ch->file) != (size_t)len) {
        clearerr(ch->file);
        orv_fail("Read error on channel #%d", chan_no(ch));
    }
    ch->recno = n + 1;
    return rec;
}

// ---- OPEN ----

void chan_reset(Channel *ch) {
    free(ch->path);
    ch->file = nullptr;
    ch->path = nullptr;
    ch->access = ch->organization = ch->classic = ch->last_op = 0;
    ch->reclen = REC_LEN_DEFAULT;
    ch->recno = 1;
    ch->column = 0;
    chan_drop_fields(ch);
    ch->fielddefs.clear();
    ch->ndefs = 0;
}

static bool file_exists(const char *path) {
    FILE *f = fsys_open_read(path);
    if (!f) return false;
    fclose(f);
    return true;
}

// Creates the file empty when it is missing, never emptying one that is there
// ("ab" creates without truncating).
static bool create_if_missing(const char *path) {
    FILE *f = fopen(path, "ab");
    if (!f) return false;
    return fclose(f) == 0;
}

struct PathHolder {           // the file name text until the channel owns it
    char *p = nullptr;
    ~PathHolder() { free(p); }
};

void exec_open(Node *stmt) {
    // 1. Channel number, then the file name.
    int n = chan_eval_number(stmt->a);
    PathHolder path;
    {
        Value v{};
        eval(&v, stmt->b);
        if (v.kind != V_STR) {
            vfree(&v);
            orv_fail("File name must be a string");
        }
        path.p = orv_xstrdup(vtext(&v));
        vfree(&v);
    }
    if (n == 0) orv_fail("Channel #0 is the console and cannot be opened");
    Channel *ch = &chans[n];
    if (ch->file) orv_fail("Channel #%d is already open", n);
    // 2. Record length.
    int reclen = REC_LEN_DEFAULT;
    if (stmt->c) {
        double r = std::floor(orv_eval_num(stmt->c) + 0.5);
        if (!(r >= (double)REC_LEN_MIN && r <= (double)REC_LEN_MAX)) orv_fail("Record size must be 2-1000000");
        reclen = (int)r;
        if (ch->file) orv_fail("Channel #%d is already open", n);   // the length's expression opened it
    }
    const char *p = path.p;
    // 3. By form: access, organization, the stream.
    int access, org, classic;
    FILE *f = nullptr;
    switch (stmt->op) {
    case 10:   // FOR INPUT
        access = ACC_INPUT, org = ORG_SEQUENTIAL, classic = 1;
        f = fsys_open_read(p);
        if (!f) orv_fail("File not found: %s", p);
        break;
    case 11:   // FOR OUTPUT
        access = ACC_OUTPUT, org = ORG_SEQUENTIAL, classic = 1;
        f = fopen(p, "wb");
        break;
    case 12:   // FOR APPEND
        access = ACC_OUTPUT, org = ORG_SEQUENTIAL, classic = 1;
        f = fopen(p, "ab");
        break;
    case 13:   // FOR RANDOM
        access = ACC_OUTIN, org = ORG_RANDOM, classic = 1;
        if (!file_exists(p) && !create_if_missing(p)) orv_fail("Cannot create file %s", p);
        f = fopen(p, "r+b");
        break;
    default: {   // the # form
        access = stmt->op == ACC_INPUT || stmt->op == ACC_OUTPUT ? stmt->op : ACC_OUTIN;
        org = stmt->num == 1 ? ORG_RELATIVE : ORG_SEQUENTIAL;
        classic = 0;
        bool exists = file_exists(p);
        if (stmt->flag == 1) {   // CREATE NEW: exclusive, never truncates a file that appeared meanwhile
            if (exists) orv_fail("File already exists: %s", p);
            int r = fsys_create_new(p);
            if (r == 1) orv_fail("File already exists: %s", p);
            if (r != 0) orv_fail("Cannot create file %s", p);
        } else if (stmt->flag == 2) {   // CREATE NEWOLD
            if (!exists && !create_if_missing(p)) orv_fail("Cannot create file %s", p);
        } else if (!exists) {
            orv_fail("File not found: %s (use CREATE NEWOLD to create it)", p);
        }
        f = access == ACC_INPUT ? fsys_open_read(p) : fopen(p, "r+b");
        break;
    }
    }
    if (!f) {
        chan_reset(ch);
        orv_fail("Cannot open file %s", p);
    }
    chan_reset(ch);
    ch->file = f;
    ch->path = path.p;
    path.p = nullptr;
    ch->access = access;
    ch->organization = org;
    ch->classic = classic;
    ch->reclen = reclen;
}

// ---- CLOSE ----

// Closes one channel; returns false when the close failed (pending output lost).
static bool close_one(Channel *ch) {
    bool ok = fclose(ch->file) == 0;   // fails when pending output cannot be written
    chan_reset(ch);
    return ok;
}

void exec_close(Node *stmt) {
    if (!stmt->a) {
        if (close_all() != 0) orv_fail("%s", close_err);
        return;
    }
    for (Node *e = stmt->a; e; e = e->next) {
        int n = chan_eval_number(e);
        if (n == 0) orv_fail("Channel #0 is the console and cannot be closed");
        if (!chans[n].file) orv_fail("Channel #%d is not open", n);
        if (!close_one(&chans[n])) orv_fail("Write error on channel #%d", n);
    }
}

int close_all() {
    int rc = 0;
    for (int n = 1; n <= CHAN_MAX; n++) {
        if (!chans[n].file) continue;
        if (!close_one(&chans[n]) && rc == 0) {
            snprintf(close_err, sizeof close_err, "Write error on channel #%d", n);
            rc = -1;
        }
    }
    return rc;
}
