// platform/heap_pool.h - a pool of small blocks in one reserved address range.
// Blocks of 1 to 1024 bytes come in 32 size classes; each class is carved
// from spans of 64 KiB that hold blocks of that class only, and a freed block
// goes on its class's list for the next request of the class. Whether a block
// is the pool's is one comparison (its address inside the range), so a free()
// that may also be given blocks of the system's heap can tell them apart.
// The range is reserved by the caller and made usable span by span through
// its commit function; nothing here talks to the operating system.
// Not for: blocks above 1024 bytes (the caller's own heap), several threads
// (one thread owns a pool). Never raises.
#pragma once
#include <cstddef>
#include <cstdint>

enum { POOL_SPAN = 65536, POOL_BLOCK_MAX = 1024, POOL_CLASSES = 32 };

struct HeapPool {
    char *base;                                // the reserved range, aligned to POOL_SPAN
    size_t reserved;                           // its size in bytes (0: the pool owns nothing)
    size_t used;                               // bytes of it given to spans so far
    bool (*commit)(void *at, size_t bytes);    // makes a span usable; false when the system refuses
    void *free_list[POOL_CLASSES];             // freed blocks, linked through their first word
    char *bump[POOL_CLASSES];                  // the next block never handed out, in the class's last span
    char *bump_end[POOL_CLASSES];              // the end of that span
};

// 16 to 256 bytes in steps of 16, to 512 in steps of 32, to 1024 in steps of
// 64: a block is at most an eighth larger than asked above 256 bytes.
inline constexpr uint16_t pool_class_size[POOL_CLASSES] = {
    16,  32,  48,  64,  80,  96,  112, 128, 144, 160, 176, 192, 208, 224, 240, 256,
    288, 320, 352, 384, 416, 448, 480, 512, 576, 640, 704, 768, 832, 896, 960, 1024,
};
// The class of a request of n bytes (0 to POOL_BLOCK_MAX): pool_class_of[(n + 15) / 16].
extern const uint8_t pool_class_of[POOL_BLOCK_MAX / 16 + 1];

// An empty pool over [base, base + reserved); base is aligned to POOL_SPAN.
void pool_init(HeapPool *p, void *base, size_t reserved, bool (*commit)(void *, size_t));

// A block of at least n bytes, 16-byte aligned, from a new span when the
// class has none left: nullptr when the range is full or the commit failed.
void *pool_alloc_span(HeapPool *p, int cls);

// A block of at least n bytes (n <= POOL_BLOCK_MAX), or nullptr as above.
inline void *pool_alloc(HeapPool *p, size_t n) {
    int cls = pool_class_of[(n + 15) >> 4];
    if (void *b = p->free_list[cls]) {
        p->free_list[cls] = *(void **)b;
        return b;
    }
    char *b = p->bump[cls];
    if (b && b + pool_class_size[cls] <= p->bump_end[cls]) {
        p->bump[cls] = b + pool_class_size[cls];
        return b;
    }
    return pool_alloc_span(p, cls);
}

inline bool pool_owns(const HeapPool *p, const void *b) {
    return (uintptr_t)b - (uintptr_t)p->base < p->reserved;
}

// The size of the class of block b (pool_owns(p, b)): what it can hold.
inline size_t pool_block_size(const void *b) {
    const uint32_t *span = (const uint32_t *)((uintptr_t)b & ~(uintptr_t)(POOL_SPAN - 1));
    return pool_class_size[*span];
}

// Gives back block b (pool_owns(p, b)) for the next request of its class.
inline void pool_free(HeapPool *p, void *b) {
    const uint32_t *span = (const uint32_t *)((uintptr_t)b & ~(uintptr_t)(POOL_SPAN - 1));
    *(void **)b = p->free_list[*span];
    p->free_list[*span] = b;
}
