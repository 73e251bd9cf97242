// platform/os_name.cpp - the Windows build's answer to os_name.h.
#include "os_name.h"

bool win_is_windows() { return true; }
const char *win_os_name() { return "Windows"; }
