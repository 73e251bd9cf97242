// platform/heap_sys.h - the allocator under malloc, free, realloc and calloc.
// The interpreter allocates a block for nearly every text it makes, and the
// Windows heap costs several times glibc's per call (under wine, about a
// third of a loop that joins texts). So the Windows build links with
// --wrap=malloc,free,realloc,calloc: every call of them in the executable
// (our code, libstdc++, mbed TLS) comes to heap_sys.cpp, which serves blocks
// of up to 1024 bytes on the first thread that allocates from a pool
// (heap_pool.h) in an address range of its own and hands the rest to the
// system's heap. A block's address tells which of the two it came from, so
// a block the C runtime allocated itself may be freed as before.
// Linux keeps glibc's allocator, whose per-thread caches are already quick
// (heap_sys_posix.cpp only answers the questions below).
// Another thread gets the system's heap; a pool block that another thread
// frees stays taken (the interpreter frees its values on its own thread).
#pragma once
#include <cstddef>

// The bytes that block b of malloc can hold, at least what was asked for it;
// 0 when it cannot be told (a block of the system's heap on Windows).
size_t heap_block_size(const void *b);
// Whether block b was served by the pool (false on Linux). For tests.
bool heap_pooled(const void *b);
