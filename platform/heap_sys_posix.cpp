// platform/heap_sys_posix.cpp - Linux keeps glibc's malloc (heap_sys.h).
#include "heap_sys.h"

bool heap_pooled(const void *) { return false; }
