// platform/proc_sys.cpp - start-up services on Windows: the UTF-8 command line
// and the interpreter on the main thread, whose stack the linker reserves.
#include "proc_sys.h"
#include "win_common.h"
#include <windows.h>
#include <cstdlib>

// The line is split here (win_split_args) rather than by the shell library,
// whose load under wine costs more than the rest of the start.
void proc_utf8_args(int *argc, char ***argv) {
    const wchar_t *w = GetCommandLineW();
    int len = WideCharToMultiByte(CP_UTF8, 0, w, -1, nullptr, 0, nullptr, nullptr);
    if (len <= 0) return;
    char *line = (char *)malloc((size_t)len);
    if (!line) return;
    if (WideCharToMultiByte(CP_UTF8, 0, w, -1, line, len, nullptr, nullptr) > 0) win_split_args(line, argc, argv);
    free(line);
}

int proc_run_on_stack(int (*fn)(void *), void *arg, size_t, int *result) {
    *result = fn(arg);
    return 0;
}
