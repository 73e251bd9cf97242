// platform/os_name.h - which operating system this build runs on, for the few
// texts a program sees that name it (OS$, the GPIO refusal). Never raises.
#pragma once

bool win_is_windows();        // true on the Windows build
const char *win_os_name();    // "Windows" or "Linux"
