// platform/heap_pool.cpp - the size classes and the spans of the small-block
// pool (heap_pool.h). The fast paths are inline in the header.
#include "heap_pool.h"

// pool_class_of[k]: the smallest class of at least 16 * k bytes (k = 0 too).
static constexpr int class_for(int bytes) {
    int c = 0;
    while (c < POOL_CLASSES - 1 && bytes > pool_class_size[c]) c++;
    return c;
}
#define C4(k) class_for(16 * (k)), class_for(16 * (k) + 16), class_for(16 * (k) + 32), class_for(16 * (k) + 48)
const uint8_t pool_class_of[POOL_BLOCK_MAX / 16 + 1] = {
    C4(0),  C4(4),  C4(8),  C4(12), C4(16), C4(20), C4(24), C4(28),
    C4(32), C4(36), C4(40), C4(44), C4(48), C4(52), C4(56), C4(60), class_for(1024),
};
#undef C4
static_assert(class_for(16) == 0 && class_for(256) == 15 && class_for(257) == 16 && class_for(1024) == 31,
              "the class sizes of pool_class_of follow pool_class_size");

// A span begins with its class (16 bytes, so that its blocks stay 16-byte
// aligned); its blocks follow.
enum { SPAN_HEAD = 16 };

void pool_init(HeapPool *p, void *base, size_t reserved, bool (*commit)(void *, size_t)) {
    *p = HeapPool{};
    p->base = (char *)base;
    p->reserved = reserved;
    p->commit = commit;
}

void *pool_alloc_span(HeapPool *p, int cls) {
    if (p->reserved - p->used < POOL_SPAN) return nullptr;
    char *span = p->base + p->used;
    if (!p->commit(span, POOL_SPAN)) return nullptr;
    p->used += POOL_SPAN;
    *(uint32_t *)span = (uint32_t)cls;
    char *b = span + SPAN_HEAD;
    p->bump[cls] = b + pool_class_size[cls];
    p->bump_end[cls] = span + POOL_SPAN;
    return b;
}
