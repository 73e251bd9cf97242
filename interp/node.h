// interp/node.h - the program tree: one uniform Node record and the
// program-wide tables the parser fills (procedures, types, constants, DATA,
// modules). Nothing here is ever freed: the tree lives until the process ends.
// The kind numbers are fixed; the checks, the evaluator, the executor and the
// debugger switch on them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

enum NodeKind {
    // expressions
    N_NUM = 0, N_STR = 1, N_NAME = 2, N_CALL = 3, N_SUBSTR = 4, N_NEG = 5, N_NOT = 6,
    N_AND = 7, N_OR = 8, N_BIN = 9,
    // statements
    N_LET = 10, N_PRINT = 11, N_INPUT = 12, N_LINPUT = 13, N_IF = 14, N_SELECT = 15,
    N_DO = 16, N_FOR = 17, N_EXIT = 18, N_CALLSTMT = 19, N_DIM = 20, N_STOP = 21,
    N_RANDOMIZE = 22, N_CLS = 23, N_COLOR = 24, N_LOCATE = 25, N_CLEAR = 26, N_LOCAL = 27,
    N_EXEC = 28, N_BUILTIN_STMT = 29, N_ROW = 30, N_END_GROUP = 31, N_PAGE = 32,
    // parts
    N_PR_EXPR = 33, N_PR_SEMI = 34, N_PR_COMMA = 35, N_PR_TAB = 36, N_CASE = 37,
    N_CASE_VALUE = 38, N_CASE_RANGE = 39, N_CASE_IS = 40, N_DIM_ITEM = 41, N_BOUND = 42,
    N_PARAM = 43,
    // file statements
    N_OPEN = 44, N_CLOSE = 45, N_WRITE_CH = 46, N_READ_CH = 47, N_FIELD_CH = 48, N_GET = 49,
    N_PUT = 50, N_ERASE = 51, N_SET = 52, N_ASK = 53, N_MORE = 54, N_EOF = 55, N_ITEM = 56,
    N_KILL = 57, N_NAME_AS = 58, N_READ = 59, N_RESTORE = 60, N_FIELD = 61, N_TRY = 62,
    N_SHARED = 63, N_ERROR = 64, N_RETURN = 65, N_REDIM = 66, N_SWAP = 67, N_ONSTOP = 68,
    N_ARRAY_LIT = 69, N_PRINTER = 70, N_LPRINT_END = 71,
    N_KIND_COUNT = 72
};

// Binary operator codes (op of N_BIN); 7-12 are also the comparisons of N_CASE_IS.
enum BinOp {
    OP_ADD = 1, OP_SUB = 2, OP_MUL = 3, OP_DIV = 4, OP_POW = 5, OP_CAT = 6,
    OP_EQ = 7, OP_NE = 8, OP_LT = 9, OP_GT = 10, OP_LE = 11, OP_GE = 12,
    OP_IDIV = 13, OP_MOD = 14
};

// ref_kind values for names and calls.
enum { RK_NONE = 0, RK_BUILTIN = 1, RK_PROC = 2, RK_VAR = 3 };

struct Node {
    int kind;
    int line;
    int op;
    int flag;
    const char *file;    // nullptr for the main program, else the module file's path
    double num;
    const char *text;
    Node *a, *b, *c, *d;
    Node *next;
    void *ref;           // cache (procedure, record type), written by checks and runtime
    int ref_kind;        // cache
    int slot;            // runtime cache (free for the runtime's own use; 0 when unset)
    void *fast;          // an expression's compiled form or its state (fastnum.h)
};

struct Proc {
    const char *name;    // upper case, module-qualified in a module
    int is_function;     // FUNCTION or DEF
    int is_external;     // declared after END with EXTERNAL
    int is_def;          // single-line DEF: body is an expression
    int line;
    const char *file;    // module file it was declared in, or nullptr
    Node *params;        // chain of N_PARAM
    Node *body;          // block, or the DEF's expression
    Proc *next;
    // Worked out at the first call (calls.cpp); 0 until then.
    int call_facts;      // PF_* flags
    int nparams;         // parameters in params
    int nlocals;         // plain names of the leading LOCAL statements, bound with the parameters
    Node **locals;       // their LOCAL items, in order
    unsigned char *param_chains;   // the table chain of each parameter's name, then of each of locals
    // Per leading local that is an array: the block a finished call left, kept
    // for the next call to fill again (calls.cpp), or nullptr.
    struct ArrayBlock **spare_arrays;
    void *fast;          // the body's compiled form or its state (fastnum.cpp); nullptr until tried
};
// Proc.call_facts: known; every parameter a plain number or text (no array,
// no AS type, no default); a FUNCTION whose result is text; a FUNCTION whose
// body only reads anything but its own plain parameters, leading locals and
// result (calls.cpp, reader_body); a SUB whose body only reads anything but
// those and the fields of its record parameters (field_writer_body).
enum { PF_KNOWN = 1, PF_PLAIN = 2, PF_TEXT = 4, PF_READER = 8, PF_FIELDS = 16 };

struct TypeField {
    const char *name;
    Node *bounds;        // chain of N_BOUND, a single N_BOUND with flag 2 for a list, or nullptr
    const char *type_name; // record TYPE of AS, or nullptr
};

struct TypeDef {
    const char *name;    // qualified in a module
    int nfields;
    int line;
    TypeField *fields;
    TypeDef *next;
};

struct ConstDef {
    const char *name;    // qualified
    Node *value;         // N_NUM or N_STR literal
    int line;
};

struct DataItem {
    int kind;            // 0 number, 1 string
    int line;
    double num;
    const char *text;
};

struct Module;           // defined by the module loader (modules.h)

// Program-wide tables.
extern Proc *procs;
extern TypeDef *types;
extern std::vector<ConstDef> consts;
extern std::vector<DataItem> data_items;
extern Node *main_body;
extern std::vector<Node *> chk_orphans;
extern std::vector<Node *> call_nodes;
extern const char *parse_file;   // file being parsed, nullptr for the main program

// The only constructor: a zeroed node with kind, the current token's line and parse_file.
Node *nn(int kind);
Node *call_node(Node *n);                       // records n in call_nodes, returns it
const char *join_name(const char *prefix, const char *name); // "prefix.name", never freed
char *tree_strdup(const char *text);            // a text that lives as long as the tree
void *tree_alloc(size_t size);                  // zeroed memory that lives as long as the tree
void tree_free_all();                           // drops the whole arena (tests and harnesses only)

Proc *orv_find_proc(const char *name);
TypeDef *find_type(const char *name);
