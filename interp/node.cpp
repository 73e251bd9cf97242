// interp/node.cpp - the node constructor and the program-wide tables.
// Nodes and the texts of tokens and names come from one arena that is never
// freed during a run (the tree lives until the process ends); front_reset()
// drops it all for tests and harnesses that parse many buffers.
#include "node.h"
#include "lexer.h"
#include "value.h"
#include <cstdlib>
#include <cstring>

Proc *procs = nullptr;
TypeDef *types = nullptr;
std::vector<ConstDef> consts;
std::vector<DataItem> data_items;
Node *main_body = nullptr;
std::vector<Node *> chk_orphans;
std::vector<Node *> call_nodes;
const char *parse_file = nullptr;

// ---- arena -----------------------------------------------------------------------

enum { ARENA_CHUNK = 64 * 1024 };
struct Chunk {
    Chunk *next;
    size_t used, size;
    alignas(16) unsigned char data[1];
};
static Chunk *arena = nullptr;

void *tree_alloc(size_t n) {
    n = (n + 15) & ~(size_t)15;
    if (!arena || arena->size - arena->used < n) {
        size_t size = n > ARENA_CHUNK ? n : (size_t)ARENA_CHUNK;
        Chunk *c = (Chunk *)orv_xmalloc(sizeof(Chunk) + size);
        c->next = arena;
        c->used = 0;
        c->size = size;
        arena = c;
    }
    void *p = arena->data + arena->used;
    arena->used += n;
    memset(p, 0, n);
    return p;
}

void tree_free_all() {
    while (arena) {
        Chunk *next = arena->next;
        free(arena);
        arena = next;
    }
}

// ---- nodes -----------------------------------------------------------------------

Node *nn(int kind) {
    Node *n = (Node *)tree_alloc(sizeof(Node));
    n->kind = kind;
    if (ntoks > 0) n->line = toks[tp < ntoks ? tp : ntoks - 1].line;
    n->file = parse_file;
    return n;
}

Node *call_node(Node *n) {
    call_nodes.push_back(n);
    return n;
}

char *tree_strdup(const char *text) {
    size_t n = strlen(text);
    char *p = (char *)tree_alloc(n + 1);
    memcpy(p, text, n + 1);
    return p;
}

const char *join_name(const char *prefix, const char *name) {
    size_t a = strlen(prefix), b = strlen(name);
    char *p = (char *)tree_alloc(a + b + 2);
    memcpy(p, prefix, a);
    p[a] = '.';
    memcpy(p + a + 1, name, b + 1);
    return p;
}

Proc *orv_find_proc(const char *name) {
    for (Proc *p = procs; p; p = p->next)
        if (strcmp(p->name, name) == 0) return p;
    return nullptr;
}

TypeDef *find_type(const char *name) {
    for (TypeDef *t = types; t; t = t->next)
        if (strcmp(t->name, name) == 0) return t;
    return nullptr;
}
