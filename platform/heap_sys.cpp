// platform/heap_sys.cpp - malloc, free, realloc and calloc of the Windows
// build (heap_sys.h): the linker's --wrap sends every call of them here,
// and __real_NAME is the C runtime's own.
// The pool belongs to the thread of the first allocation (the start-up of
// the C runtime, on the main thread); it reserves 16 GiB of addresses and
// commits them span by span.
#include "heap_sys.h"
#include "heap_pool.h"

#include <cstring>

#include <windows.h>

extern "C" {
void *__real_malloc(size_t n);
void __real_free(void *b);
void *__real_realloc(void *b, size_t n);
void *__real_calloc(size_t count, size_t size);
void *__wrap_malloc(size_t n);
void __wrap_free(void *b);
void *__wrap_realloc(void *b, size_t n);
void *__wrap_calloc(size_t count, size_t size);
}

static HeapPool pool;            // reserved 0 until set up: it owns nothing
static void *owner;              // the TEB of the thread the pool belongs to
static int state;                // 0 not yet set up, 1 ready, -1 no range to be had
static const size_t RESERVE = (size_t)16 << 30;

// The calling thread's TEB, as NtCurrentTeb reads it (whose header form trips
// GCC 12's -Warray-bounds): the word at gs:0x30 on x86-64.
static inline void *this_thread() {
    void *teb;
    __asm__("movq %%gs:0x30, %0" : "=r"(teb));
    return teb;
}

static bool commit_span(void *at, size_t bytes) {
    return VirtualAlloc(at, bytes, MEM_COMMIT, PAGE_READWRITE) != nullptr;
}

// Whether the calling thread may use the pool, setting it up on first use.
static inline bool pool_mine() {
    if (state == 1) return this_thread() == owner;
    if (state < 0) return false;
    void *base = VirtualAlloc(nullptr, RESERVE, MEM_RESERVE, PAGE_NOACCESS);
    if (!base) {
        state = -1;
        return false;
    }
    pool_init(&pool, base, RESERVE, commit_span);
    owner = this_thread();
    state = 1;
    return true;
}

bool heap_pooled(const void *b) { return pool_owns(&pool, b); }

size_t heap_block_size(const void *b) { return pool_owns(&pool, b) ? pool_block_size(b) : 0; }

void *__wrap_malloc(size_t n) {
    if (n <= POOL_BLOCK_MAX && pool_mine())
        if (void *b = pool_alloc(&pool, n)) return b;
    return __real_malloc(n);
}

void __wrap_free(void *b) {
    if (!b) return;   // as free(nullptr), without the call
    if (!pool_owns(&pool, b)) {
        __real_free(b);
        return;
    }
    if (this_thread() == owner) pool_free(&pool, b);
}

void *__wrap_realloc(void *b, size_t n) {
    if (!b) return __wrap_malloc(n);
    if (!pool_owns(&pool, b)) return __real_realloc(b, n);
    if (n == 0) {   // as the C runtime's realloc: the block is freed
        __wrap_free(b);
        return nullptr;
    }
    size_t have = pool_block_size(b);
    if (n <= have) return b;
    void *nb = __wrap_malloc(n);
    if (!nb) return nullptr;   // the old block stays as it was
    memcpy(nb, b, have);
    __wrap_free(b);
    return nb;
}

void *__wrap_calloc(size_t count, size_t size) {
    if (size && count > (size_t)-1 / size) return nullptr;
    size_t n = count * size;
    if (n <= POOL_BLOCK_MAX && pool_mine())
        if (void *b = pool_alloc(&pool, n)) return memset(b, 0, n);
    return __real_calloc(count, size);
}
