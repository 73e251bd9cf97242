// interp/con_text.cpp - console text: the output destination and its column
// counters, the PRINT items, the splitting of input lines into fields and the
// names of INKEY$ keys. Nothing here evaluates expressions or reads input;
// the statements that do are in console.cpp.
// Divisions: destination state, writing, PRINT items, fields, key names,
// print job seam.
#include "console.h"
#include "con_sys.h"
#include "errors.h"
#include <cstring>

// ---- destination state ---------------------------------------------------------

FILE *o_file = nullptr;
int o_lp = 0;
int out_col = 0;
int &con_column = out_col;
int *o_col = &out_col;
int lp_col = 0;

// ---- writing ---------------------------------------------------------------------

void con_advance(int *col, const char *text, size_t len, bool ff_resets) {
    int c = *col;
    for (size_t i = 0; i < len; i++) {
        unsigned char b = (unsigned char)text[i];
        if (b == '\n' || (ff_resets && b == '\f')) c = 0;
        else if (b < 0x80 || b >= 0xC0) c++;
    }
    *col = c;
}

void con_write(const char *text, size_t len) {
    if (len) fwrite(text, 1, len, stdout);
}

void con_flush() { fflush(stdout); }

void out_n(const char *text, size_t len) {
    if (o_lp) {
        lp_text(text, len);
        con_advance(o_col, text, len, true);
        return;
    }
    if (o_file) {
        if (len) fwrite(text, 1, len, o_file);
    } else {
        con_write(text, len);
    }
    con_advance(o_col, text, len, false);
}

void out(const char *text) { out_n(text, strlen(text)); }

static void out_spaces(long n) {
    static const char spaces[] = "                                                                ";
    const long chunk = (long)sizeof spaces - 1;
    while (n > 0) {
        long k = n < chunk ? n : chunk;
        out_n(spaces, (size_t)k);
        n -= k;
    }
}

// ---- PRINT items -------------------------------------------------------------------

void con_print_value(const Value *v) {
    if (v->kind == V_STR) {
        if (v->str) out(v->str);
        return;
    }
    if (v->kind != V_NUM) orv_fail("PRINT cannot show a whole structure - print its fields");
    char buf[NUM_BUF + 2];
    char *p = buf;
    if (!(v->num < 0)) *p++ = ' ';   // minus zero is not negative: " 0 "
    num_core(v->num, p);
    strcat(p, " ");
    out(buf);
}

void con_print_zone() { out_spaces(16 - *o_col % 16); }

void con_print_tab(int n) {
    if (n < 1) n = 1;
    if (*o_col >= n) out("\n");
    out_spaces((long)(n - 1) - *o_col);
}

// ---- fields ------------------------------------------------------------------------------

static bool blank(char c) { return c == ' ' || c == '\t'; }

int split_fields(const char *text, std::vector<std::string> &fields, int max, std::vector<char> *quoted) {
    fields.clear();
    if (quoted) quoted->clear();
    const char *p = text ? text : "";
    for (;;) {
        // 1. Leading blanks of a field.
        while (blank(*p)) p++;
        std::string f;
        bool was_quoted = false;
        if (*p == '"') {
            // 2. To the next lone quote; "" inside is one quote.
            was_quoted = true;
            p++;
            for (;;) {
                if (!*p) return -1;                 // unclosed
                if (*p == '"') {
                    if (p[1] != '"') {
                        p++;
                        break;
                    }
                    p++;
                }
                f += *p++;
            }
            while (blank(*p)) p++;
            if (*p && *p != ',') return -1;         // text after the closing quote
        } else {
            // 3. To the next comma; trailing blanks removed.
            const char *start = p;
            while (*p && *p != ',') p++;
            const char *end = p;
            while (end > start && blank(end[-1])) end--;
            f.assign(start, (size_t)(end - start));
        }
        if ((int)fields.size() >= max) return -1;  // 5. too many fields
        fields.push_back(std::move(f));
        if (quoted) quoted->push_back(was_quoted ? 1 : 0);
        if (!*p) break;
        p++;   // the comma; 4. at the end of the line it leaves a final empty field
    }
    return (int)fields.size();
}

// ---- key names ----------------------------------------------------------------------------

std::string con_key_name(int kind, unsigned code) {
    if (kind == CON_KEY_EXT) {
        switch (code) {
        case 71: return "HOME";
        case 72: return "UP";
        case 73: return "PGUP";
        case 75: return "LEFT";
        case 77: return "RIGHT";
        case 79: return "END";
        case 80: return "DOWN";
        case 81: return "PGDN";
        case 82: return "INS";
        case 83: return "DEL";
        default:
            if (code >= 59 && code <= 68) {
                static const char *const fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10"};
                return fkeys[code - 59];
            }
            return "";
        }
    }
    if (kind != CON_KEY_CHAR) return "";
    switch (code) {
    case 8: return "BACKSPACE";
    case 9: return "TAB";
    case 10: case 13: return "ENTER";
    case 27: return "ESC";
    default: break;
    }
    if (code == 0 || (code >= 0xD800 && code <= 0xDFFF)) return "";
    char buf[4];
    int n = u8_enc(code, buf);
    return std::string(buf, (size_t)n);
}

// ---- print job seam ------------------------------------------------------------------------
// Stands here until the printing unit owns the print job (it then takes this
// function over, with the style marker and the byte-31 rule).

void lp_text(const char *, size_t) {
    orv_fail("LPRINT is not available yet - it comes with a later version of orvelin");
}
