// interp/mod_stubs.cpp - the module entry points until their modules are built.
// Each raises an honest error naming the built-in, so that a program never
// reads a silent 0 from a library that is not there. When a module lands, its
// own file defines the entry point and the stub here is deleted.
#include "builtins.h"
#include "errors.h"

void orv_gui_builtin(Value *, int idx, Value *, int, const char *name) {
    if (idx >= 140 && idx <= 206) orv_fail("%s: the GAME module is not built yet", name);
    orv_fail("%s: the GUI module is not built yet", name);
}
void orv_game_builtin(Value *, int, Value *, int, const char *name) {
    orv_fail("%s: the GAME module is not built yet", name);
}
void orv_snd_builtin(Value *, int, Value *, int, const char *name) {
    orv_fail("%s: the SOUND module is not built yet", name);
}
void orv_net_builtin(Value *, int, Value *, int, const char *name) {
    orv_fail("%s: the NET module is not built yet", name);
}
void orv_serial_builtin(Value *, int, Value *, int, const char *name) {
    orv_fail("%s: the SERIAL module is not built yet", name);
}
void orv_db_builtin(Value *, int, Node *, const char *name) {
    orv_fail("%s: the DB module is not built yet", name);
}
void net_bytes(Value *, int, Node *, const char *name) {
    orv_fail("%s: the NET module is not built yet", name);
}
void serial_bytes(Value *, int, Node *, const char *name) {
    orv_fail("%s: the SERIAL module is not built yet", name);
}
void orv_sprite_hit_any(Value *, Node *, const char *name) {
    orv_fail("%s: the GAME module is not built yet", name);
}
void orv_find_path(Value *, Node *, const char *name) {
    orv_fail("%s: the GAME module is not built yet", name);
}
void orv_draw_poly(Value *, Node *, const char *name) {
    orv_fail("%s: the GAME module is not built yet", name);
}
int orv_gui_dropped(char ***) {
    orv_fail("DROPPED: the GUI module is not built yet");
}
int lp_list(char ***) {
    orv_fail("PRINTERS: the printing library is not built yet");
}
void gui_idle() {}   // no GUI, no window messages to pump
