// interp/files.h - file channels (#1-#255; #0 is the console) and the list,
// sorting and CSV built-ins.
// The channel table and its record I/O live in channels.cpp, the statements
// on channels and the channel built-ins in file_stmts.cpp, SORT, SPLIT,
// JOIN$ and the CSV reader and writer in lists.cpp.
// Everything here may raise (OrvError) unless its comment says otherwise;
// errors about channels carry error area 2 (files).
#pragma once
#include "node.h"
#include "value.h"
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// ---- The channel table (channels.cpp) ----

enum { CHAN_MAX = 255, CHAN_FIELDS_MAX = 256, REC_LEN_MIN = 2, REC_LEN_MAX = 1000000, REC_LEN_DEFAULT = 128 };
enum { ACC_INPUT = 1, ACC_OUTPUT = 2, ACC_OUTIN = 3 };
enum { ORG_SEQUENTIAL = 0, ORG_RELATIVE = 1, ORG_RANDOM = 2 };
enum { OP_NONE = 0, OP_READ = 1, OP_WRITE = 2 };

struct FieldDef {            // one "width AS name" of FIELD #
    const char *name;        // the variable's name (lives with the tree)
    Node *var;               // an N_NAME node of the tree for the lookup (caches the variable)
    int width;
};

struct Channel {
    FILE *file;              // nullptr: the channel is closed
    char *path;              // the file name as given (owned)
    int access;              // ACC_*
    int organization;        // ORG_*
    int classic;             // 1 when opened with the FOR form
    int last_op;             // OP_*: a seek to the current position comes with every change of direction
    int reclen;              // record length in bytes
    long long recno;         // the record the next GET, PUT, READ # or WRITE # uses
    int column;              // PRINT # column counter
    std::vector<std::string> fields;   // fields of the last split line not consumed yet
    int nfields, nextfield;
    std::vector<FieldDef> fielddefs;   // FIELD definition of a RANDOM channel
    int ndefs;
};

extern Channel chans[CHAN_MAX + 1];   // chans[0] is never used: #0 is the console

// The open channel with this number (rounded). Raises "Channel number must be
// 0-255", "Channel #0 is the console - this operation needs a file" or
// "Channel #%d is not open". Sets err_area to 2; callers restore it.
Channel *chan_get(double number);
// Evaluates a channel expression: a number (the "Expected a number" messages),
// rounded, 0-255 ("Channel number must be 0-%d"). Returns the number.
int chan_eval_number(Node *expr);
// The channel's number.
inline int chan_no(const Channel *ch) { return (int)(ch - chans); }

// 1 when the channel has more to read: a buffered field, one more byte (not
// for output-only channels), or for record files a record at recno.
int chan_more_data(Channel *ch);
// The next line without its line feed, carriage returns removed, as a heap
// text (the caller frees it), or nullptr at the end of the file.
char *chan_line(Channel *ch);
// The same line as len bytes in a buffer of the channels' own, terminated,
// valid until the next line is read: nothing to free.
const char *chan_line_view(Channel *ch, size_t *len);
// The next input field for INPUT # / READ # (a line is read and split when no
// buffered field is left; "End of file on channel #%d" at the end). The
// returned text stays valid until the next field is taken.
const std::string &chan_field(Channel *ch);
void chan_drop_fields(Channel *ch);
// Clears a channel record whose stream is closed already (frees the path,
// the buffered fields and the FIELD definition). Never raises.
void chan_reset(Channel *ch);  // discards buffered input fields; never raises
// The file's size in bytes after flushing pending output; keeps the position, last_op 0.
int64_t file_size(Channel *ch);
// Record n as reclen bytes (recno becomes n + 1).
std::string rec_read(Channel *ch, long long n);
// Writes record n (bytes holds exactly reclen bytes), extending the file with
// filler records first; flushes; recno becomes n + 1.
void rec_write(Channel *ch, long long n, const std::string &bytes);
// Checks and positioning before a sequential write (PRINT #, WRITE #).
void seq_write_check(Channel *ch);
// Direction changes: call before reading / writing the stream.
void chan_dir_read(Channel *ch);
void chan_dir_write(Channel *ch);
// Writes bytes at the current position (direction handled) and advances the
// column counter; a short write raises "Write error on channel #%d".
void chan_write(Channel *ch, const char *bytes, size_t len);
// Flushes; a failure raises "Write error on channel #%d".
void chan_flush(Channel *ch);
// Raises "%s needs %s file (channel #%d)" unless the channel has the organization.
void chan_need_org(Channel *ch, int org, const char *what);
void chan_need_readable(Channel *ch);   // "Channel #%d is open for output only"
void chan_need_writable(Channel *ch);   // "Channel #%d is open for input only"

void exec_open(Node *stmt);    // N_OPEN
void exec_close(Node *stmt);   // N_CLOSE
// Closes every open channel (end of every run, CLOSE without a list). Never
// raises: returns 0, or -1 when a close failed (data may be lost), with the
// sentence "Write error on channel #%d" in chan_error(). All are closed either way.
int close_all();
const char *chan_error();      // the last sentence left by close_all

// ---- Statements and built-ins on channels (file_stmts.cpp) ----

// N_OPEN, N_CLOSE, N_WRITE_CH, N_READ_CH, N_FIELD_CH, N_GET, N_PUT, N_ERASE,
// N_SET, N_ASK, N_KILL, N_NAME_AS. Runs with err_area 2 (restored). Returns 0.
int exec_file_stmt(Node *stmt);
// N_PRINT / N_INPUT / N_LINPUT with a channel expression d: evaluates d once;
// #0 hands a copy of the statement without its channel to exec_print,
// exec_input or exec_line_input (console.h), any other channel is a file.
void chan_print(Node *stmt);
void chan_input(Node *stmt);
void chan_line_input(Node *stmt);
// MORE #n (1 or 0; END # is its negation).
int chan_more(Node *chan_expr);
// EOF, LOF, FILEPOS, FILESEEK, SETFILESIZE, FILECOPYN, FREEFILE with evaluated arguments.
void files_builtin(Value *res, int idx, Value *args, int n, const char *name);
// FILEREADN, FILEWRITEN (an array name among the arguments): unevaluated arguments, counted.
void files_bytes_builtin(Value *res, int idx, Node *args, const char *name);

// Pure pieces of the sequential text format (never raise).
// The fields INPUT # takes from one line: split_fields (console.h), then a
// single unquoted field of at least two blank-separated numbers becomes those
// numbers. -1 when the line is invalid (also for more than 256 numbers).
int seq_split_line(const char *line, std::vector<std::string> &out);
// Appends the WRITE # text of a value (no line feed): a string quoted with
// inner quotes doubled, a number in num_core form. false for a record.
bool write_item(std::string &buf, const Value *v);

// ---- Lists, sorting and CSV (lists.cpp) ----

// SPLIT, JOIN$, CSVREAD, CSVLINE$ and SORT with unevaluated arguments;
// checks the count against the table first.
void lists_builtin(Value *res, int idx, Node *args, const char *name);
// Raises when the array is pinned (SORT is sorting it), so that a compare
// FUNCTION cannot resize it: REDIM, APPEND, INSERT, REMOVE and whatever
// replaces an array's content call it first. name: the array as the program
// names it.
void arr_check_unpinned(ArrayBlock *a, const char *name);
// Appends one field in CSV form: quoted (inner quotes doubled) when it starts
// or ends with a space or holds the separator, a quote, a line feed or a
// carriage return. Never raises.
void csv_field(std::string &buf, const char *field, char sep);
// Reads one CSV record from text (string mode) or from a stream (file mode,
// text nullptr) into out. Returns the number of fields (0 only at the end of
// a file); it stops collecting after 8,388,609 fields, one more than a list
// may hold, so that callers can refuse the record ("Too many fields"). Never
// raises (the stream's read errors show in ferror).
int csv_parse(const char *text, FILE *stream, char sep, std::vector<std::string> &out);
// The fields in CSV form separated by sep, as a heap text ("" allocated for n = 0).
char *orv_csv_join(char **texts, int n, char sep);
// The next record of a file as a malloc'd vector of heap texts (count in
// *count; the caller frees), or nullptr at the end of the file. Raises "Too
// many fields" for a record of more than 8,388,608 fields.
char **orv_csv_record(FILE *stream, char sep, int *count);
// Natural order of two texts: -1, 0 or 1 (numbers by value, then letters
// ignoring case and accents, then accents, then bytes). Never raises.
int orv_sort_cmp(const char *a, const char *b);
