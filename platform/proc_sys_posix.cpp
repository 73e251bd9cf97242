// platform/proc_sys_posix.cpp - start-up services on Linux: the interpreter
// thread with its own large stack (the main thread's stack is whatever the
// shell's limit gives, often 8 MiB, and smaller frames under sanitizers).
#include "proc_sys.h"
#include <pthread.h>

void proc_utf8_args(int *, char ***) {}

namespace {
struct Start {
    int (*fn)(void *);
    void *arg;
    int result;
};
void *run_start(void *p) {
    Start *s = (Start *)p;
    s->result = s->fn(s->arg);
    return nullptr;
}
}  // namespace

int proc_run_on_stack(int (*fn)(void *), void *arg, size_t stack_bytes, int *result) {
    pthread_attr_t attr;
    if (pthread_attr_init(&attr) != 0) return -1;
    pthread_attr_setstacksize(&attr, stack_bytes);
    Start s{fn, arg, -1};
    pthread_t t;
    int rc = pthread_create(&t, &attr, run_start, &s);
    pthread_attr_destroy(&attr);
    if (rc != 0) return -1;
    pthread_join(t, nullptr);
    *result = s.result;
    return 0;
}
