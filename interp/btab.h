// interp/btab.h - the built-in table: names, argument counts, module ranges.
// The rows live in btab.def; a row's position is its index.
#pragma once

enum BuiltinId {
#define B(id, name, lo, hi) BI_##id,
#include "btab.def"
#undef B
    BI_COUNT
};
static_assert(BI_COUNT == 380 && BI_CANVAS == 140 && BI_WINDOW == 122 && BI_SERIALOPEN == 371,
              "btab.def rows moved: indices are fixed");

struct BuiltinRow {
    const char *name;   // upper case; nullptr ends the table
    int lo, hi;         // fewest and most arguments
};
extern const BuiltinRow btab[BI_COUNT + 1];

enum BuiltinModule { MOD_CORE = 0, MOD_GUI = 1, MOD_GAME = 2, MOD_GPIO = 3, MOD_SOUND = 4,
                     MOD_NET = 5, MOD_DB = 6, MOD_SERIAL = 7, MOD_COUNT = 8 };
extern const char *const mod_name[MOD_COUNT];   // "" for the core, then "GUI", "GAME", ...

int builtin_mod(int idx);          // module number of an index
int soft_builtin(int idx);         // 1 when a program definition may take the name
int builtin_index(const char *upper_name);  // plain table lookup (no soft or module rules), or -1

// The parser's resolution: MODULE.NAME matches only that module's built-ins;
// a soft built-in yields to a program or module definition of the name. -1 when none.
int builtin_id(const char *name);
