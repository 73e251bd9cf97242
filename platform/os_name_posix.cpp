// platform/os_name_posix.cpp - the Linux build's answer to os_name.h.
#include "os_name.h"

bool win_is_windows() { return false; }
const char *win_os_name() { return "Linux"; }
