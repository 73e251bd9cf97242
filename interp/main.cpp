// interp/main.cpp - the process entry: everything happens in orv_main.
#include "driver.h"

int main(int argc, char **argv) { return orv_main(argc, argv); }
