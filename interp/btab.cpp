// interp/btab.cpp - the built-in table rows and the module ranges.
// Name resolution with the soft and module rules (builtin_id) lives with the
// parser's name handling; this file is only the fixed table.
#include "btab.h"
#include <cstring>
#include <string_view>
#include <unordered_map>

const BuiltinRow btab[BI_COUNT + 1] = {
#define B(id, name, lo, hi) {name, lo, hi},
#include "btab.def"
#undef B
    {nullptr, 0, 0}
};

const char *const mod_name[MOD_COUNT] = {"", "GUI", "GAME", "GPIO", "SOUND", "NET", "DB", "SERIAL"};

int builtin_mod(int idx) {
    if (idx <= 121) return MOD_CORE;
    if (idx <= 139) return MOD_GUI;
    if (idx <= 206) return MOD_GAME;
    if (idx <= 289) return MOD_GUI;
    if (idx <= 320) return MOD_GPIO;
    if (idx <= 326) return MOD_SOUND;
    if (idx <= 357) return MOD_NET;
    if (idx <= 370) return MOD_DB;
    return MOD_SERIAL;
}

int soft_builtin(int idx) {
    return (idx >= 91 && idx <= 121) || idx == 248 || (idx >= 257 && idx <= 286) ||
           (idx >= 347 && idx <= 349) || idx == 377 || idx == 378;
}

int builtin_index(const char *upper_name) {
    // Built once; the parser caches the index in the node, so this is not on a hot path.
    static const std::unordered_map<std::string_view, int> by_name = [] {
        std::unordered_map<std::string_view, int> m;
        for (int i = 0; i < BI_COUNT; i++) m.emplace(btab[i].name, i);
        return m;
    }();
    auto it = by_name.find(upper_name);
    return it == by_name.end() ? -1 : it->second;
}
