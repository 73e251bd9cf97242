// interp/console.h - console output and input: PRINT, INPUT, LINE INPUT,
// CLS, CLEAR, COLOR, LOCATE, INKEY$, the column counters and output redirection.
// The executor hands the statement nodes over; the exec_ functions may raise.
// PRINT, INPUT and LINE INPUT take every node of their kind: a node with a
// channel expression is handed to the file channel layer (chan_print,
// chan_input, chan_line_input in files.h), which gives #0 back to these
// functions as a copy without the channel.
// Two files: console.cpp (statements, input, keys) and con_text.cpp
// (destinations, columns, PRINT items, field splitting, key names: nothing
// there evaluates, so it is tested on its own).
#pragma once
#include "node.h"
#include "value.h"
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

// ---- statements (console.cpp); all may raise ----
void exec_print(Node *stmt);        // N_PRINT and LPRINT (flag 2)
void exec_input(Node *stmt);        // N_INPUT
void exec_linput(Node *stmt);       // N_LINPUT
void exec_line_input(Node *stmt);   // the same as exec_linput
void exec_cls(Node *stmt);          // N_CLS
void exec_clear(Node *stmt);        // N_CLEAR
void exec_color(Node *stmt);        // N_COLOR
void exec_locate(Node *stmt);       // N_LOCATE

// PRINT items of stmt (N_PRINT) written to the destination as it is set
// (console, o_file or the print job), with the closing line feed unless the
// last item is a comma or a semicolon. No flush. Raises.
void con_print_items(Node *stmt);
// The same to a file with its column counter (PRINT #n): the destination is
// set for the statement and restored afterwards, also on an error. No flush.
void con_print_to(Node *stmt, FILE *file, int *col);

// Writes the prompt of INPUT / LINE INPUT: the PROMPT text, or "? " when
// prompt is nullptr. Raises "PROMPT must be a string".
void show_prompt(Node *prompt);
// One line from standard input (flushing output first), carriage returns
// dropped; a heap text the caller frees, or nullptr at the end of input. At
// the end of input with a stop request pending and an ONSTOP handler ready,
// the handler runs and the run ends (throws OrvStop). Resets out_col.
char *read_line();
// INKEY$: flushes output; a heap text naming the key, or nullptr when no key
// is waiting (always nullptr when standard input is not a terminal).
char *con_inkey();
// End of the run: the terminal back to its mode, redirection reset.
void con_end_of_run();

// ---- output (con_text.cpp); nothing here raises except through the seams ----
// The destination of out(): the console (o_file nullptr, o_lp 0), a channel's
// file, or the LPRINT job; o_col points at that destination's column counter.
extern FILE *o_file;
extern int o_lp;
extern int *o_col;
extern int out_col;                 // the console's column counter (0 = start of line)
extern int &con_column;             // the same counter under its older name
extern int lp_col;                  // LPRINT's column counter

// Writes text to the current destination and advances its column counter.
void out(const char *text);
void out_n(const char *text, size_t len);
// Raw console output: no redirection, the column counter stays as it is
// (escape sequences take no columns).
void con_write(const char *text, size_t len);
void con_flush();                   // flushes standard output
// Characters in the bytes as the column counters count them: bytes below 0x80
// and UTF-8 lead bytes, not continuation bytes. *col is set to the count after
// the last line feed (or form feed when ff_resets), else advanced.
void con_advance(int *col, const char *text, size_t len, bool ff_resets);

// PRINT items, written with out(): a value (a text as it is; a number as a
// space unless negative, its canonical text and a space; a record raises), the
// comma's move to the next 16-column zone, and TAB(n) (n already rounded).
void con_print_value(const Value *v);
void con_print_zone();
void con_print_tab(int n);

// Splits an input line into fields (INPUT, INPUT #, READ #): quotes, doubled
// quotes, commas, blanks trimmed. Returns the number of fields, or -1 when the
// line cannot be split (an unclosed quote, text after a closing quote, more
// than max fields). When quoted is given it receives per field 1 when the
// field was written in quotes, else 0.
int split_fields(const char *text, std::vector<std::string> &fields, int max,
                 std::vector<char> *quoted = nullptr);

// The INKEY$ text of a key as con_sys_poll_key reports it (CON_KEY_CHAR with a
// UTF-16 code unit, CON_KEY_EXT with the second code); "" for none.
std::string con_key_name(int kind, unsigned code);

// ---- seam of a layer that does not exist yet ----
// Print job (LPRINT): appends text to the job. Stands in con_text.cpp until
// the printing unit takes it over (delete it there then). Raises for now.
void lp_text(const char *text, size_t len);
