// interp/file_stmts.cpp - the statements on file channels (PRINT #, WRITE #,
// INPUT #, LINE INPUT #, READ #, FIELD, GET, PUT, ERASE, SET, ASK, KILL,
// NAME ... AS), MORE # / END #, and the channel built-ins (EOF, LOF, FILEPOS,
// FILESEEK, SETFILESIZE, FILECOPYN, FREEFILE, FILEREADN, FILEWRITEN).
// The channel table, OPEN, CLOSE and the record I/O are in channels.cpp;
// PRINT items are formatted by the console's code (console.h) so that a file
// gets exactly what the console would show.
// Divisions: helpers, the sequential text format, PRINT # and INPUT #,
// WRITE # and READ #, RANDOM files, SET / ASK / ERASE, KILL and NAME, the
// statement switch, built-ins.
#include "files.h"
#include "btab.h"
#include "builtins.h"
#include "console.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "file_sys.h"
#include <cmath>
#include <cstdlib>
#include <cstring>

// ---- Helpers ----

namespace {

struct AreaKeep {             // err_area as it was, restored however the statement ends
    int saved = err_area;
    ~AreaKeep() { err_area = saved; }
};

struct Redirect {             // PRINT output into a channel for one item, then back to the console
    FILE *saved_file = o_file;
    int *saved_col = o_col;
    int saved_lp = o_lp;
    Redirect(Channel *ch) {
        o_file = ch->file;
        o_col = &ch->column;
        o_lp = 0;
    }
    ~Redirect() {
        o_file = saved_file;
        o_col = saved_col;
        o_lp = saved_lp;
    }
};

}  // namespace

static Channel *chan_of(Node *expr) {
    return chan_get(orv_eval_num(expr));
}

// A record number: rounded half up, kept where the 64-bit offset (n - 1) x
// reclen cannot overflow (such a record cannot exist anyway).
static long long rec_number(Node *expr, const Channel *ch) {
    double r = std::floor(orv_eval_num(expr) + 0.5);
    double most = (double)(INT64_MAX / ch->reclen);
    if (std::isnan(r)) return -1;
    if (r < -most) return (long long)-most;   // still refused, and named as it was given when it fits
    if (r > most) return (long long)most;
    return (long long)r;
}

// A target takes text when it is a substring or its name ends in "$".
static bool target_is_text(Node *t) {
    if (t->kind == N_SUBSTR) return true;
    if ((t->kind == N_NAME || t->kind == N_CALL || t->kind == N_FIELD) && t->text) {
        size_t n = strlen(t->text);
        return n && t->text[n - 1] == '$';
    }
    return false;
}

static void assign_text(Node *target, const char *text) {
    TempValue v;
    vstr(&v.v, text);
    assign(target, &v.v);
}

// One input field into a target: text as it is, or a number.
static void assign_field(Channel *ch, Node *target, const std::string &text) {
    if (target_is_text(target)) {
        assign_text(target, text.c_str());
        return;
    }
    double x;
    if (!parse_number(text.c_str(), &x)) orv_fail("Number expected in data from channel #%d", chan_no(ch));
    Value v = vnum(x);
    assign(target, &v);
}

// ---- The sequential text format ----

static bool blank(char c) { return c == ' ' || c == '\t'; }

int seq_split_line(const char *line, std::vector<std::string> &out) {
    std::vector<char> quoted;
    int n = split_fields(line, out, CHAN_FIELDS_MAX, &quoted);
    if (n != 1 || quoted[0]) return n;   // a field written in quotes stays one text
    const std::string &f = out[0];
    if (f.find('"') != std::string::npos) return n;
    if (f.find_first_of(" \t") == std::string::npos) return n;
    // Words at runs of blanks; all numbers make the line a list of numbers.
    std::vector<std::string> words;
    const char *p = f.c_str();
    while (*p) {
        while (blank(*p)) p++;
        if (!*p) break;
        const char *start = p;
        while (*p && !blank(*p)) p++;
        std::string w(start, (size_t)(p - start));
        double x;
        if (!parse_number(w.c_str(), &x)) return n;
        words.push_back(std::move(w));
    }
    if (words.size() < 2) return n;
    if (words.size() > CHAN_FIELDS_MAX) return -1;   // more numbers than a line may give: never drop the rest
    out = std::move(words);
    return (int)out.size();
}

bool write_item(std::string &buf, const Value *v) {
    if (v->kind == V_NUM) {
        char num[NUM_BUF];
        num_core(v->num, num);
        buf += num;
        return true;
    }
    if (v->kind != V_STR) return false;
    buf += '"';
    for (const char *p = vtext(v); *p; p++) {
        if (*p == '"') buf += '"';
        buf += *p;
    }
    buf += '"';
    return true;
}

// The WRITE # text of a value list (without the line feed).
static std::string write_text(Node *values) {
    std::string line;
    for (Node *e = values; e; e = e->next) {
        TempValue v;
        eval(&v.v, e);
        if (e != values) line += ',';
        if (!write_item(line, &v.v)) orv_fail("WRITE # cannot write a whole structure - write its fields");
    }
    return line;
}

// ---- PRINT # and INPUT # ----

// The channel number of PRINT #, INPUT #, LINE INPUT #: its errors are file
// errors (area 2); #0 goes back to the area of the console statement.
static int chan_number_of(Node *expr, const AreaKeep &area) {
    err_area = AREA_FILE;
    int n = chan_eval_number(expr);
    if (n == 0) err_area = area.saved;
    return n;
}

// Copies of the statement without the channel go to the console's statements.
static void console_stmt(Node *stmt, void (*run)(Node *)) {
    Node copy = *stmt;
    copy.d = nullptr;
    run(&copy);
}

static void print_items(Channel *ch, Node *items) {
    Node *last = nullptr;
    for (Node *it = items; it; it = it->next) {
        last = it;
        switch (it->kind) {
        case N_PR_EXPR: {
            TempValue v;
            eval(&v.v, it->a);
            chan_dir_write(ch);
            Redirect r(ch);
            con_print_value(&v.v);
            break;
        }
        case N_PR_COMMA: {
            chan_dir_write(ch);
            Redirect r(ch);
            con_print_zone();
            break;
        }
        case N_PR_TAB: {
            int n = orv_to_int(orv_eval_num(it->a));
            chan_dir_write(ch);
            Redirect r(ch);
            con_print_tab(n);
            break;
        }
        default:   // N_PR_SEMI writes nothing
            break;
        }
    }
    if (!last || (last->kind != N_PR_COMMA && last->kind != N_PR_SEMI)) chan_write(ch, "\n", 1);
    if (ferror(ch->file)) {   // a write inside the console's out() failed
        clearerr(ch->file);
        orv_fail("Write error on channel #%d", chan_no(ch));
    }
    chan_flush(ch);
}

void chan_print(Node *stmt) {
    AreaKeep area;
    int n = chan_number_of(stmt->d, area);
    if (n == 0) {
        console_stmt(stmt, exec_print);
        return;
    }
    Channel *ch = chan_get(n);
    seq_write_check(ch);
    print_items(ch, stmt->a);
}

static Channel *input_channel(int n, const char *what) {
    Channel *ch = chan_get(n);
    chan_need_org(ch, ORG_SEQUENTIAL, what);
    chan_need_readable(ch);
    return ch;
}

static void chan_input_n(int n, Node *targets) {
    Channel *ch = input_channel(n, "INPUT #");
    for (Node *t = targets; t; t = t->next) assign_field(ch, t, chan_field(ch));
}

static void chan_line_input_n(int n, Node *targets) {
    Channel *ch = input_channel(n, "LINE INPUT #");
    for (Node *t = targets; t; t = t->next)
        if (!target_is_text(t)) orv_fail("LINE INPUT requires a string variable");
    chan_drop_fields(ch);
    for (Node *t = targets; t; t = t->next) {
        size_t len;
        const char *line = chan_line_view(ch, &len);
        if (!line) orv_fail("End of file on channel #%d", n);
        assign_text_bytes(t, line, len);
    }
}

void chan_input(Node *stmt) {
    AreaKeep area;
    int n = chan_number_of(stmt->d, area);
    if (n == 0) {
        console_stmt(stmt, exec_input);
        return;
    }
    chan_input_n(n, stmt->b);
}

void chan_line_input(Node *stmt) {
    AreaKeep area;
    int n = chan_number_of(stmt->d, area);
    if (n == 0) {
        console_stmt(stmt, exec_line_input);
        return;
    }
    chan_line_input_n(n, stmt->b);
}

int chan_more(Node *chan_expr) {
    AreaKeep area;
    return chan_more_data(chan_of(chan_expr));
}

// ---- WRITE # and READ # ----

static void exec_writef(Node *s) {
    Channel *ch = chan_of(s->a);
    if (ch->organization == ORG_RANDOM) chan_need_org(ch, ORG_RELATIVE, "WRITE #");
    if (ch->organization == ORG_SEQUENTIAL) {
        if (s->b) orv_fail("RECORD needs a RELATIVE file (channel #%d)", chan_no(ch));
        seq_write_check(ch);
        std::string line = write_text(s->c);
        line += '\n';
        chan_write(ch, line.data(), line.size());
        ch->column = 0;
        chan_flush(ch);
        return;
    }
    chan_need_writable(ch);
    long long r = s->b ? rec_number(s->b, ch) : ch->recno;
    std::string text = write_text(s->c);
    long long room = ch->reclen - 1;
    if ((long long)text.size() > room)
        orv_fail("Record too long for channel #%d (%lld > %lld bytes)", chan_no(ch), (long long)text.size(), room);
    text.resize((size_t)room, ' ');
    text += '\n';
    rec_write(ch, r, text);
}

static void exec_readf(Node *s) {
    Channel *ch = chan_of(s->a);
    if (ch->organization == ORG_RANDOM) chan_need_org(ch, ORG_RELATIVE, "READ #");
    if (ch->organization == ORG_SEQUENTIAL) {
        if (s->b) orv_fail("RECORD needs a RELATIVE file (channel #%d)", chan_no(ch));
        chan_need_readable(ch);
        for (Node *t = s->c; t; t = t->next) assign_field(ch, t, chan_field(ch));
        return;
    }
    chan_need_readable(ch);
    long long r = s->b ? rec_number(s->b, ch) : ch->recno;
    chan_drop_fields(ch);
    std::string rec = rec_read(ch, r);
    rec.resize(strlen(rec.c_str()));   // a 0 byte ends the text
    while (!rec.empty() && (rec.back() == '\n' || rec.back() == '\r' || rec.back() == ' ')) rec.pop_back();
    if (rec.empty()) orv_fail("Record %lld is empty (channel #%d)", r, chan_no(ch));
    std::vector<std::string> fields;
    int n = split_fields(rec.c_str(), fields, CHAN_FIELDS_MAX);
    if (n < 0) orv_fail("Invalid data in record %lld (channel #%d)", r, chan_no(ch));
    int targets = 0;
    for (Node *t = s->c; t; t = t->next) targets++;
    if (n != targets) orv_fail("Record %lld has %d values, READ expects %d", r, n, targets);
    int i = 0;
    for (Node *t = s->c; t; t = t->next) assign_field(ch, t, fields[(size_t)i++]);
}

// ---- RANDOM files ----

enum { SLOT_FIELD_VAR = 0x46444546 };   // marks an N_ITEM whose ref holds its N_NAME node

// The N_NAME node that looks up the variable of a FIELD item: made once per
// item and kept in the item (tree nodes live until the end), so that the
// name's cache lives as long as the node.
static Node *field_name_node(Node *item) {
    if (item->slot == SLOT_FIELD_VAR) return (Node *)item->ref;
    Node *n = nn(N_NAME);
    n->text = item->text;
    n->file = item->file;
    n->line = item->line;
    item->ref = n;
    item->slot = SLOT_FIELD_VAR;
    return n;
}

static void exec_field(Node *s) {
    Channel *ch = chan_of(s->a);
    chan_need_org(ch, ORG_RANDOM, "FIELD #");
    std::vector<FieldDef> defs;
    long long total = 0;
    for (Node *it = s->b; it; it = it->next) {
        double w = std::floor(orv_eval_num(it->a) + 0.5);
        if (!(w >= 1)) orv_fail("Field width must be 1 or more");
        if (w > (double)REC_LEN_MAX) w = (double)REC_LEN_MAX + 1;   // cannot fit; keeps the sum in range
        total += (long long)w;
        defs.push_back(FieldDef{it->text, field_name_node(it), (int)w});
    }
    if (total > ch->reclen)
        orv_fail("Fields (%lld bytes) do not fit in the record (LEN = %lld)", total, (long long)ch->reclen);
    ch->fielddefs = std::move(defs);
    ch->ndefs = (int)ch->fielddefs.size();
}

// The variable of a field, looked up for writing like a plain name.
static Value *field_var(const FieldDef &d) {
    return lvalue_ptr(d.var);
}

static Channel *random_channel(Node *s, const char *what) {
    Channel *ch = chan_of(s->a);
    chan_need_org(ch, ORG_RANDOM, what);
    if (ch->ndefs == 0) orv_fail("Channel #%d has no FIELD definition", chan_no(ch));
    return ch;
}

static void exec_put(Node *s) {
    Channel *ch = random_channel(s, "PUT #");
    chan_need_writable(ch);
    long long r = s->b ? rec_number(s->b, ch) : ch->recno;
    std::string rec((size_t)ch->reclen, ' ');
    size_t at = 0;
    for (const FieldDef &d : ch->fielddefs) {
        const Value *v = field_var(d);
        char num[NUM_BUF];
        const char *text;
        if (v->kind == V_NUM) {
            num_core(v->num, num);
            text = num;
        } else if (v->kind == V_STR) {
            text = vtext(v);
        } else {
            orv_fail("PUT #: %s is a structure - FIELD variables hold numbers or text", d.name);
        }
        size_t len = u8_cut(text, (size_t)d.width);   // cut on a character boundary
        memcpy(&rec[at], text, len);
        at += (size_t)d.width;
    }
    rec_write(ch, r, rec);
}

static void exec_get(Node *s) {
    Channel *ch = random_channel(s, "GET #");
    chan_need_readable(ch);
    long long r = s->b ? rec_number(s->b, ch) : ch->recno;
    std::string rec = rec_read(ch, r);
    size_t at = 0;
    for (const FieldDef &d : ch->fielddefs) {
        std::string f = rec.substr(at, (size_t)d.width);
        at += (size_t)d.width;
        for (char &c : f)
            if (c == 0) c = ' ';
        Value *v = field_var(d);
        if (v->kind == V_STR) {
            vfree(v);
            vstr(v, f.c_str());
        } else if (v->kind == V_NUM) {
            double x = 0;
            const char *p = f.c_str();
            while (*p == ' ') p++;
            if (*p && !parse_number(p, &x)) orv_fail("Field %s in record %lld is not a number", d.name, r);
            v->num = x;
        } else {
            orv_fail("GET #: %s is a structure - FIELD variables hold numbers or text", d.name);
        }
    }
}

// ---- SET, ASK, ERASE ----

static void exec_set(Node *s) {
    Channel *ch = chan_of(s->a);
    bool records = ch->organization != ORG_SEQUENTIAL;
    if (ch->last_op == OP_WRITE) chan_flush(ch);
    switch (s->flag) {
    case 1:   // POINTER BEGIN
        if (records) ch->recno = 1;
        else fsys_seek(ch->file, 0, SEEK_SET);
        break;
    case 2:   // POINTER END
        if (records) ch->recno = file_size(ch) / ch->reclen + 1;
        else fsys_seek(ch->file, 0, SEEK_END);
        break;
    default: {   // RECORD r
        if (!records) orv_fail("SET RECORD needs a RELATIVE or RANDOM file (channel #%d)", chan_no(ch));
        long long r = rec_number(s->b, ch);
        if (r < 1) orv_fail("Record number must be 1 or more (channel #%d)", chan_no(ch));
        ch->recno = r;
        break;
    }
    }
    chan_drop_fields(ch);
    ch->last_op = OP_NONE;
}

static void exec_ask(Node *s) {
    Channel *ch = chan_of(s->a);
    bool records = ch->organization != ORG_SEQUENTIAL;
    for (Node *it = s->b; it; it = it->next) {
        TempValue v;
        switch (it->flag) {
        case 1:   // FILESIZE
            v.v = vnum(records ? (double)(file_size(ch) / ch->reclen) : (double)file_size(ch));
            break;
        case 2:   // RECORD
            if (!records) orv_fail("ASK RECORD needs a RELATIVE or RANDOM file (channel #%d)", chan_no(ch));
            v.v = vnum((double)ch->recno);
            break;
        default: {   // POINTER
            const char *where;
            if (!chan_more_data(ch)) {
                where = "END";
            } else if (records) {
                where = ch->recno == 1 ? "BEGIN" : "MIDDLE";
            } else {
                if (ch->last_op == OP_WRITE) chan_flush(ch);
                where = fsys_tell(ch->file) == 0 && ch->nfields == 0 ? "BEGIN" : "MIDDLE";
            }
            vstr(&v.v, where);
            break;
        }
        }
        assign(it->a, &v.v);
    }
}

static void exec_erase(Node *s) {
    Channel *ch = chan_of(s->a);
    chan_need_writable(ch);
    chan_drop_fields(ch);
    fclose(ch->file);   // the content is being thrown away: pending output does not matter
    ch->file = fopen(ch->path, "w+b");
    if (!ch->file) {
        std::string path = ch->path;
        chan_reset(ch);   // the stream is gone: the channel is closed now
        orv_fail("Cannot erase file %s", path.c_str());
    }
    ch->recno = 1;
    ch->column = 0;
    ch->last_op = OP_NONE;
}

// ---- KILL and NAME ----

// A file name operand: a string, else the statement's message.
static std::string name_arg(Node *e, const char *message) {
    TempValue v;
    eval(&v.v, e);
    if (v.v.kind != V_STR) orv_fail("%s", message);
    return vtext(&v.v);
}

static void exec_kill(Node *s) {
    std::string path = name_arg(s->a, "KILL needs a file name (string)");
    if (fsys_remove(path.c_str()) != 0) orv_fail("Cannot delete file %s", path.c_str());
}

static void exec_rename(Node *s) {
    std::string from = name_arg(s->a, "NAME ... AS needs file names (strings)");
    std::string to = name_arg(s->b, "NAME ... AS needs file names (strings)");
    if (rename(from.c_str(), to.c_str()) != 0) orv_fail("Cannot rename %s to %s", from.c_str(), to.c_str());
}

// ---- The statement switch ----

int exec_file_stmt(Node *stmt) {
    AreaKeep area;
    err_area = AREA_FILE;
    switch (stmt->kind) {
    case N_OPEN: exec_open(stmt); break;
    case N_CLOSE: exec_close(stmt); break;
    case N_WRITE_CH: exec_writef(stmt); break;
    case N_READ_CH: exec_readf(stmt); break;
    case N_FIELD_CH: exec_field(stmt); break;
    case N_GET: exec_get(stmt); break;
    case N_PUT: exec_put(stmt); break;
    case N_ERASE: exec_erase(stmt); break;
    case N_SET: exec_set(stmt); break;
    case N_ASK: exec_ask(stmt); break;
    case N_KILL: exec_kill(stmt); break;
    case N_NAME_AS: exec_rename(stmt); break;
    default: orv_fail("Internal error: node kind %d is not a file statement", stmt->kind);
    }
    return 0;
}

// ---- Built-ins ----

// A whole number 0 or more (a byte position or size), else the message.
static double whole_arg(Value *args, int i, const char *name, const char *message) {
    double x = orv_argn(args, i, name);
    if (!(x >= 0) || x != std::floor(x)) orv_fail("%s", message);
    return x;
}

static void bi_fileseek(Value *res, Value *args, const char *name) {
    Channel *ch = chan_get(orv_argn(args, 0, name));
    double pos = whole_arg(args, 1, name, "FILESEEK: the position must be a whole number 0 or more");
    if (ch->last_op == OP_WRITE) chan_flush(ch);
    chan_drop_fields(ch);
    ch->last_op = OP_NONE;
    if (pos >= 9.2e18 || fsys_seek(ch->file, (int64_t)pos, SEEK_SET) != 0)
        orv_fail("FILESEEK: cannot go to position %.0f", pos);
    res->num = 0;
}

static void bi_setfilesize(Value *res, Value *args, const char *name) {
    Channel *ch = chan_get(orv_argn(args, 0, name));
    double size = whole_arg(args, 1, name, "SETFILESIZE: the size must be a whole number 0 or more");
    if (ch->access == ACC_INPUT) orv_fail("SETFILESIZE: the file is open FOR INPUT");
    int64_t here = fsys_tell(ch->file);
    // Pending output goes out and a read buffer is dropped, so that no byte
    // from before the change is read afterwards.
    if (fflush(ch->file) != 0) {
        clearerr(ch->file);
        orv_fail("Write error on channel #%d", chan_no(ch));
    }
    bool ok = here >= 0 && size < 9.2e18 && fsys_truncate(ch->file, (int64_t)size) == 0;
    if (here >= 0) fsys_seek(ch->file, here, SEEK_SET);   // keeps the position, drops stale read buffers
    ch->last_op = OP_NONE;
    if (!ok) orv_fail("SETFILESIZE: cannot change the size (disk full or the file is read only)");
    res->num = 0;
}

static void bi_filecopyn(Value *res, Value *args, const char *name) {
    double n = whole_arg(args, 2, name, "FILECOPYN: the number of bytes must be a whole number 0 or more");
    Channel *from = chan_get(orv_argn(args, 0, name));
    Channel *to = chan_get(orv_argn(args, 1, name));
    if (from == to) orv_fail("FILECOPYN: the two channels must be different");
    chan_need_readable(from);
    chan_need_writable(to);
    chan_drop_fields(from);
    chan_drop_fields(to);
    chan_dir_read(from);
    chan_dir_write(to);
    enum { PIECE = 65536 };
    std::vector<char> buf(PIECE);
    double copied = 0;
    while (copied < n) {
        size_t want = n - copied < (double)PIECE ? (size_t)(n - copied) : (size_t)PIECE;
        size_t got = fread(buf.data(), 1, want, from->file);
        if (got == 0) {
            if (ferror(from->file)) {
                clearerr(from->file);
                orv_fail("Read error on channel #%d", chan_no(from));
            }
            clearerr(from->file);
            break;
        }
        if (fwrite(buf.data(), 1, got, to->file) != got) {
            clearerr(to->file);
            orv_fail("FILECOPYN: cannot write to channel #%d (disk full?)", chan_no(to));
        }
        copied += (double)got;
    }
    if (fflush(to->file) != 0) {
        clearerr(to->file);
        orv_fail("FILECOPYN: cannot write to channel #%d (disk full?)", chan_no(to));
    }
    res->num = copied;
}

void files_builtin(Value *res, int idx, Value *args, int, const char *name) {
    switch (idx) {
    case BI_EOF: res->num = chan_more_data(chan_get(orv_argn(args, 0, name))) ? 0 : 1; break;
    case BI_LOF: res->num = (double)file_size(chan_get(orv_argn(args, 0, name))); break;
    case BI_FILEPOS: {
        Channel *ch = chan_get(orv_argn(args, 0, name));
        if (ch->last_op == OP_WRITE) chan_flush(ch);
        res->num = (double)fsys_tell(ch->file);
        break;
    }
    case BI_FILESEEK: bi_fileseek(res, args, name); break;
    case BI_SETFILESIZE: bi_setfilesize(res, args, name); break;
    case BI_FILECOPYN: bi_filecopyn(res, args, name); break;
    case BI_FREEFILE: {
        for (int n = 1; n <= CHAN_MAX; n++)
            if (!chans[n].file) {
                res->num = n;
                return;
            }
        orv_fail("FREEFILE: all channels #1-#%d are open", CHAN_MAX);
    }
    default: orv_fail("Internal error: %s is not a channel built-in", name);
    }
}

struct ByteBuf {              // bytes from orv_bytes_in, freed however the call ends
    unsigned char *p = nullptr;
    ~ByteBuf() { free(p); }
};

void files_bytes_builtin(Value *res, int idx, Node *args, const char *name) {
    Node *arr = args->next;
    int chno = orv_num_arg(args, name, "the channel");
    int n = orv_num_arg(arr->next, name, "the number of bytes");
    if (n < 0 || n > 16777216) orv_fail("%s: the number of bytes must be 0-16777216", name);
    Channel *ch = chan_get(chno);
    if (idx == BI_FILEREADN) {
        chan_need_readable(ch);
        chan_drop_fields(ch);
        chan_dir_read(ch);
        std::vector<unsigned char> bytes((size_t)n + 1);
        size_t got = fread(bytes.data(), 1, (size_t)n, ch->file);
        if (got < (size_t)n) {
            bool failed = ferror(ch->file) != 0;
            clearerr(ch->file);
            if (failed) orv_fail("Read error on channel #%d", chan_no(ch));
        }
        orv_bytes_out(arr, bytes.data(), (long long)got, name);
        res->num = (double)got;
        return;
    }
    chan_need_writable(ch);
    chan_drop_fields(ch);
    ByteBuf bytes;
    bytes.p = orv_bytes_in(arr, n, name);
    chan_dir_write(ch);
    if ((n && fwrite(bytes.p, 1, (size_t)n, ch->file) != (size_t)n) || fflush(ch->file) != 0) {
        clearerr(ch->file);
        orv_fail("FILEWRITEN: cannot write to channel #%d (disk full?)", chan_no(ch));
    }
    res->num = n;
}
