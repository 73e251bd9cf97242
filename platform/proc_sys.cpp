// platform/proc_sys.cpp - start-up services on Windows: the UTF-8 command line
// and the interpreter on the main thread, whose stack the linker reserves.
#include "proc_sys.h"
#include <windows.h>
#include <shellapi.h>
#include <cstdlib>

void proc_utf8_args(int *argc, char ***argv) {
    int n = 0;
    LPWSTR *wargs = CommandLineToArgvW(GetCommandLineW(), &n);
    if (!wargs) return;
    char **out = (char **)calloc((size_t)n + 1, sizeof(char *));
    if (!out) return;
    for (int i = 0; i < n; i++) {
        int len = WideCharToMultiByte(CP_UTF8, 0, wargs[i], -1, nullptr, 0, nullptr, nullptr);
        if (len <= 0) len = 1;
        out[i] = (char *)malloc((size_t)len);
        if (!out[i]) return;
        if (WideCharToMultiByte(CP_UTF8, 0, wargs[i], -1, out[i], len, nullptr, nullptr) <= 0)
            out[i][0] = 0;
    }
    LocalFree(wargs);
    *argc = n;
    *argv = out;
}

int proc_run_on_stack(int (*fn)(void *), void *arg, size_t, int *result) {
    *result = fn(arg);
    return 0;
}
