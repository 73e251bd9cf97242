// interp/lists.cpp - built-ins on whole one-dimensional arrays: SORT (stable
// merge sort, descending or with a compare FUNCTION), SPLIT, JOIN$, CSVREAD
// and CSVLINE$; the CSV field writer and record reader that DBIMPORT and
// DBEXPORT share; the natural text order of sortable GUI tables.
// Not for: APPEND, INSERT, REMOVE, FIND (the array code).
// Divisions: helpers, CSV writing, CSV reading, SPLIT and JOIN$, CSVREAD and
// CSVLINE$, SORT, natural order, dispatch.
#include "files.h"
#include "btab.h"
#include "builtins.h"
#include "errors.h"
#include "eval.h"
#include "exec.h"
#include "fastnum.h"
#include "file_sys.h"
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

// ---- Helpers ----

namespace {

struct AreaKeep {             // err_area as it was (chan_get sets 2)
    int saved = err_area;
    ~AreaKeep() { err_area = saved; }
};

}  // namespace

enum { PARTS_MAX = 8388608 };   // growing from 16 by doubling, 2^23 is the last size

// Hands the texts over to the array named by arg (fill_array takes heap texts).
static void fill_from(ArrayBlock *a, Node *arg, const std::vector<std::string> &parts) {
    arr_check_unpinned(a, arg->text ? arg->text : "the array");
    if (parts.size() > PARTS_MAX) orv_fail("Too many fields");
    std::vector<char *> texts(parts.size());
    for (size_t i = 0; i < parts.size(); i++) texts[i] = orv_xstrdup(parts[i].c_str());
    fill_array(a, texts.data(), (int)texts.size());
}

// The separator argument: "," when absent; a non-empty string; for the CSV
// built-ins exactly one byte that is not a quote or a line break.
static std::string list_sep(Node *arg, const char *name, bool csv) {
    if (!arg) return ",";
    TempValue v;
    eval(&v.v, arg);
    if (v.v.kind != V_STR) orv_fail("%s: the separator must be a string, e.g. \",\" or CHR$(9)", name);
    std::string sep = vtext(&v.v);
    if (sep.empty()) orv_fail("%s: the separator cannot be empty", name);
    if (csv && (sep.size() != 1 || sep[0] == '"' || sep[0] == '\n' || sep[0] == '\r'))
        orv_fail("%s: the separator must be one character (not a quote or a line break)", name);
    return sep;
}

// ---- CSV writing ----

void csv_field(std::string &buf, const char *field, char sep) {
    const char *f = field ? field : "";
    size_t n = strlen(f);
    bool quote = n && (f[0] == ' ' || f[n - 1] == ' ');
    for (size_t i = 0; i < n && !quote; i++)
        quote = f[i] == sep || f[i] == '"' || f[i] == '\n' || f[i] == '\r';
    if (!quote) {
        buf.append(f, n);
        return;
    }
    buf += '"';
    for (size_t i = 0; i < n; i++) {
        if (f[i] == '"') buf += '"';
        buf += f[i];
    }
    buf += '"';
}

char *orv_csv_join(char **texts, int n, char sep) {
    std::string line;
    for (int i = 0; i < n; i++) {
        if (i) line += sep;
        csv_field(line, texts[i], sep);
    }
    return orv_xstrdup(line.c_str());
}

// ---- CSV reading ----

namespace {

struct CsvSource {            // the text of string mode, or the stream of file mode
    const char *s;
    FILE *f;
    int get() {
        if (!f) return *s ? (unsigned char)*s++ : EOF;
        return getc(f);
    }
    int peek() {
        if (!f) return *s ? (unsigned char)*s : EOF;
        int c = getc(f);
        if (c != EOF) ungetc(c, f);
        return c;
    }
};

}  // namespace

// 1. At byte 0 of a file, a UTF-8 byte-order mark is skipped.
static void skip_bom(FILE *f) {
    if (fsys_tell(f) != 0) return;
    unsigned char b[3];
    size_t got = fread(b, 1, 3, f);
    if (got == 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) return;
    clearerr(f);
    fsys_seek(f, 0, SEEK_SET);
}

int csv_parse(const char *text, FILE *stream, char sep, std::vector<std::string> &out) {
    out.clear();
    CsvSource src{text ? text : "", text ? nullptr : stream};
    bool file_mode = src.f != nullptr;
    if (file_mode) {
        skip_bom(src.f);
        if (src.peek() == EOF) return 0;
    }
    std::string field;
    field.reserve(32);
    for (;;) {
        // 2. A quoted start: everything up to the closing quote is data; "" is one quote.
        if (src.peek() == '"') {
            src.get();
            for (;;) {
                int c = src.get();
                if (c == EOF) break;   // unclosed: runs to the end of the input
                if (c == '"') {
                    if (src.peek() != '"') break;
                    src.get();
                }
                field += (char)c;
            }
        }
        // Unquoted characters (also after a closing quote) up to the separator or the record's end.
        bool end_record = false;
        for (;;) {
            int c = src.peek();
            if (c == EOF) {
                end_record = true;
                break;
            }
            src.get();
            if (c == (unsigned char)sep) break;
            if (c == '\n' || c == '\r') {
                if (file_mode) {
                    // 3. LF, CR or CR LF ends the record.
                    if (c == '\r' && src.peek() == '\n') src.get();
                    end_record = true;
                    break;
                }
                // 4. String mode: a break at the very end ends the record;
                // inside, LF and a lone CR are data, CR LF is kept as CR.
                if (c == '\r' && src.peek() == '\n') src.get();
                if (src.peek() == EOF) {
                    end_record = true;
                    break;
                }
            }
            field += (char)c;
        }
        out.push_back(field);   // 5. at least one field; a final separator adds an empty one
        field.clear();
        if (end_record) break;
        if (out.size() > PARTS_MAX) break;   // too many: the caller refuses the record, memory stays bounded
    }
    return (int)out.size();
}

char **orv_csv_record(FILE *stream, char sep, int *count) {
    std::vector<std::string> fields;
    int n = csv_parse(nullptr, stream, sep, fields);
    *count = n;
    if (n == 0) return nullptr;
    if (n > PARTS_MAX) orv_fail("Too many fields");
    char **texts = (char **)orv_xmalloc(sizeof(char *) * (size_t)n);
    for (int i = 0; i < n; i++) texts[i] = orv_xstrdup(fields[(size_t)i].c_str());
    return texts;
}

// ---- SPLIT and JOIN$ ----

static void bi_split(Value *res, Node *args, const char *name) {
    std::string text;
    {
        TempValue v;
        eval(&v.v, args);
        if (v.v.kind != V_STR) orv_fail("SPLIT: the first argument must be a string");
        text = vtext(&v.v);
    }
    std::string sep = list_sep(args->next->next, name, false);
    ArrayBlock *target = out_array(args->next, name);
    std::vector<std::string> parts;
    size_t from = 0;
    for (;;) {
        size_t at = text.find(sep, from);
        if (at == std::string::npos) break;
        parts.push_back(text.substr(from, at - from));
        if (parts.size() > PARTS_MAX) orv_fail("Too many fields");
        from = at + sep.size();
    }
    parts.push_back(text.substr(from));
    fill_from(target, args->next, parts);
    res->num = (double)parts.size();
}

// The array argument of JOIN$ and CSVLINE$, with its checks.
static ArrayBlock *join_array(Node *arg, const char *name) {
    ArrayBlock *a = orv_array_arg(arg);
    if (!a) orv_fail("%s needs an array name, e.g. %s(parts$)", name, name);
    if (a->ndims != 1) orv_fail("%s needs a one-dimensional array", name);
    if (a->elem_type) orv_fail("%s needs an array of strings or numbers", name);
    for (int i = 0; i < a->count; i++)
        if (a->items[i].kind != V_NUM && a->items[i].kind != V_STR)
            orv_fail("%s needs an array of strings or numbers", name);
    return a;
}

static void bi_join(Value *res, Node *args, const char *name, bool csv) {
    ArrayBlock *a = join_array(args, name);
    std::string sep = list_sep(args->next, name, csv);
    a = join_array(args, name);   // the separator's expression may have changed the array
    std::string line;
    for (int i = 0; i < a->count; i++) {
        const Value *e = &a->items[i];
        char num[NUM_BUF];
        const char *text = vtext(e);
        if (e->kind == V_NUM) {
            num_core(e->num, num);
            text = num;
        }
        if (i) line += sep;
        if (csv) csv_field(line, text, sep[0]);
        else line += text;
    }
    vstr(res, line.c_str());
}

// ---- CSVREAD ----

static void bi_csvread(Value *res, Node *args, const char *name) {
    TempValue src;
    eval(&src.v, args);
    if (src.v.kind != V_STR && src.v.kind != V_NUM)
        orv_fail("%s: the first argument must be a text or a channel number", name);
    std::string sep = list_sep(args->next->next, name, true);
    Channel *ch = nullptr;
    if (src.v.kind == V_NUM) {
        ch = chan_get(src.v.num);
        chan_need_org(ch, ORG_SEQUENTIAL, "CSVREAD");
        chan_need_readable(ch);
    }
    ArrayBlock *target = out_array(args->next, name);
    std::vector<std::string> fields;
    int n;
    if (ch) {
        chan_drop_fields(ch);
        chan_dir_read(ch);
        n = csv_parse(nullptr, ch->file, sep[0], fields);
        bool failed = ferror(ch->file) != 0;
        clearerr(ch->file);   // the end-of-file flag too: data appended later stays readable
        if (failed) orv_fail("Read error on channel #%d", chan_no(ch));
    } else {
        n = csv_parse(vtext(&src.v), nullptr, sep[0], fields);
    }
    if (n > 0) fill_from(target, args->next, fields);
    res->num = n;
}

// ---- SORT ----

void arr_check_unpinned(ArrayBlock *a, const char *name) {
    if (a && a->pins > 0)
        orv_fail("%s cannot change while SORT is working on it - change it after SORT has finished", name);
}

namespace {

struct Pin {                  // the array keeps its size while SORT works on it
    ArrayBlock *a;
    explicit Pin(ArrayBlock *b) : a(b) { a->pins++; }
    ~Pin() { a->pins--; }
    Pin(const Pin &) = delete;
    Pin &operator=(const Pin &) = delete;
};

struct SortJob {
    ArrayBlock *a;
    const char *name;
    bool desc;
    Proc *cmp;                // compare FUNCTION, or nullptr
    Node *where;              // the call's first argument: line and file of the compare call
    int gave_up;              // compiled calls of cmp that left it to the tree walk
    FastTwo two;              // cmp as the compiled call sees it
};
enum { SORT_GIVE_UPS_MAX = 8 };   // then every call of cmp is the tree walk's

}  // namespace

// The compare FUNCTION's verdict on elements r and l (by value).
static double call_compare(SortJob &job, const Value *r, const Value *l) {
    double verdict;
    if (job.gave_up < SORT_GIVE_UPS_MAX) {
        if (fast_call_two(&job.two, r, l, &verdict)) return verdict;
        job.gave_up++;
    }
    Node args[2] = {};
    const Value *vals[2] = {r, l};
    for (int i = 0; i < 2; i++) {
        const Value *v = vals[i];
        if (v->kind != V_NUM && v->kind != V_STR) orv_fail("%s: only arrays of numbers or of strings", job.name);
        args[i].kind = v->kind == V_NUM ? N_NUM : N_STR;
        args[i].num = v->num;
        args[i].text = v->kind == V_STR ? vtext(v) : nullptr;
        args[i].line = job.where->line;
        args[i].file = job.where->file;
    }
    args[0].next = &args[1];
    TempValue out;
    orv_call_user(&out.v, job.cmp, &args[0]);
    if (out.v.kind != V_NUM) orv_fail("SORT: the compare function must return a number");
    return out.v.num;
}

// True when element r (of the right half) goes before element l.
static bool right_first(SortJob &job, int r, int l) {
    if (job.cmp) return call_compare(job, &job.a->items[r], &job.a->items[l]) < 0;
    const Value *vr = &job.a->items[r], *vl = &job.a->items[l];
    if (vr->kind == V_NUM) return job.desc ? vr->num > vl->num : vr->num < vl->num;
    int c = strcmp(vtext(vr), vtext(vl));
    return job.desc ? c > 0 : c < 0;
}

// Top-down merge sort of a permutation: the elements stay where they are
// until the order is known, so an error in a compare FUNCTION leaves every
// element in the array exactly once.
static void merge_sort(SortJob &job, int *v, int *scratch, int n) {
    if (n < 2) return;
    int h = n / 2;
    merge_sort(job, v, scratch, h);
    merge_sort(job, v + h, scratch + h, n - h);
    int i = 0, j = h, k = 0;
    while (i < h && j < n) scratch[k++] = right_first(job, v[j], v[i]) ? v[j++] : v[i++];
    while (i < h) scratch[k++] = v[i++];
    while (j < n) scratch[k++] = v[j++];
    memcpy(v, scratch, sizeof(int) * (size_t)n);
}

static void bi_sort(Value *res, Node *args, const char *name) {
    // 1. A one-dimensional array of numbers or of strings.
    ArrayBlock *a = orv_array_arg(args);
    if (!a) orv_fail("%s: the first argument must be an array name, e.g. SORT(t) or SORT(names$)", name);
    if (a->ndims != 1) orv_fail("%s: the array must be one-dimensional", name);
    int n = a->count;
    if (n >= 2) {
        int kind = a->items[0].kind;
        for (int i = 0; i < n; i++)
            if ((kind != V_NUM && kind != V_STR) || a->items[i].kind != kind)
                orv_fail("%s: only arrays of numbers or of strings", name);
    }
    SortJob job{a, name, false, nullptr, args, 0, {}};
    // 2. A FUNCTION's name, or the descending flag.
    if (args->next) {
        TempValue v;
        eval(&v.v, args->next);
        if (v.v.kind == V_STR) {
            const char *given = vtext(&v.v);
            std::string fname(given, u8_cut(given, 127));
            std::string upper;
            for (const char *p = fname.c_str(); *p;) {   // upper-cased like CALL with a text
                uint32_t cp;
                int k = u8_dec(p, &cp);
                if (k <= 0) break;
                char enc[4];
                int m = u8_enc(u_upper(cp), enc);
                upper.append(enc, (size_t)m);
                p += k;
            }
            Proc *p = orv_find_proc_here(upper.c_str());
            size_t len = upper.size();
            if (!p || !p->is_function || (len && upper[len - 1] == '$'))
                orv_fail("%s: %s must be a FUNCTION that returns a number", name, fname.c_str());
            job.cmp = p;
            fast_two_prepare(&job.two, p);
        } else if (v.v.kind == V_NUM) {
            job.desc = v.v.num != 0;
        } else {
            orv_fail("%s: the second argument must be a FUNCTION name or a number (non-zero sorts descending)", name);
        }
    }
    n = a->count;
    if (n < 2) {
        res->num = 0;
        return;
    }
    // 3. Sort the order, 4. then move the 32-byte records into it.
    Pin pin(a);
    std::vector<int> order((size_t)n), scratch((size_t)n);
    for (int i = 0; i < n; i++) order[(size_t)i] = i;
    merge_sort(job, order.data(), scratch.data(), n);
    if (a->count == n) {
        std::vector<Value> moved(a->items, a->items + n);
        for (int i = 0; i < n; i++) a->items[i] = moved[(size_t)order[(size_t)i]];
    }
    res->num = 0;
}

// ---- Natural order ----

// A whole text (without surrounding spaces) that is a decimal number.
static bool decimal_text(const char *s, double *out) {
    while (*s == ' ') s++;
    const char *end = s + strlen(s);
    while (end > s && end[-1] == ' ') end--;
    const char *p = s;
    if (p < end && (*p == '+' || *p == '-')) p++;
    int digits = 0;
    while (p < end && *p >= '0' && *p <= '9') p++, digits++;
    if (p < end && *p == '.') {
        p++;
        while (p < end && *p >= '0' && *p <= '9') p++, digits++;
    }
    if (!digits) return false;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char *q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) q++;
        if (q < end && *q >= '0' && *q <= '9') {
            while (q < end && *q >= '0' && *q <= '9') q++;
            p = q;
        }
    }
    if (p != end) return false;
    const char *from = (*s == '+') ? s + 1 : s;   // from_chars takes no plus sign
    auto r = std::from_chars(from, end, *out, std::chars_format::general);
    if (r.ec == std::errc::result_out_of_range) *out = strtod(std::string(s, end).c_str(), nullptr);
    return true;
}

// Compares code point by code point after fold; 0 when equal throughout.
static int fold_cmp(const char *a, const char *b, uint32_t (*fold)(uint32_t)) {
    for (;;) {
        uint32_t ca = 0, cb = 0;
        int ka = u8_dec(a, &ca), kb = u8_dec(b, &cb);
        if (ka <= 0 || kb <= 0) return (ka > 0) - (kb > 0);   // the text that ends first is smaller
        uint32_t fa = fold(ca), fb = fold(cb);
        if (fa != fb) return fa < fb ? -1 : 1;
        a += ka;
        b += kb;
    }
}

static uint32_t fold_base(uint32_t c) { return u_base(c); }
static uint32_t fold_lower(uint32_t c) { return u_lower(c); }

int orv_sort_cmp(const char *a, const char *b) {
    a = a ? a : "";
    b = b ? b : "";
    double x, y;
    if (decimal_text(a, &x) && decimal_text(b, &y)) return x < y ? -1 : x > y ? 1 : 0;
    int c = fold_cmp(a, b, fold_base);
    if (c == 0) c = fold_cmp(a, b, fold_lower);
    if (c == 0) c = strcmp(a, b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// ---- Dispatch ----

void lists_builtin(Value *res, int idx, Node *args, const char *name) {
    AreaKeep area;
    orv_argcount(args, idx, name);
    switch (idx) {
    case BI_SPLIT: bi_split(res, args, name); break;
    case BI_JOIN_S: bi_join(res, args, name, false); break;
    case BI_CSVREAD: bi_csvread(res, args, name); break;
    case BI_CSVLINE_S: bi_join(res, args, name, true); break;
    case BI_SORT: bi_sort(res, args, name); break;
    default: orv_fail("Internal error: %s is not a list built-in", name);
    }
}
