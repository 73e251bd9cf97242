// platform/heap_sys_posix.cpp - Linux keeps glibc's malloc (heap_sys.h).
#include "heap_sys.h"

#include <malloc.h>

size_t heap_block_size(const void *b) { return malloc_usable_size(const_cast<void *>(b)); }

bool heap_pooled(const void *) { return false; }
