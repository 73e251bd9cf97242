// fuzz/fuzz_front.cpp - the lexer, prescan, parsers and static checks on
// arbitrary bytes, once as a normal run (the first error ends it) and once in
// check mode (the guard recovers statement by statement). Any outcome but an
// OrvError or a clean parse is a fault: a crash, a sanitizer report, a hang.
#include "driver.h"
#include "harness.h"
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_setup();
    std::string text((const char *)data, size);   // the lexer stops at a zero byte, as for a file
    check_only = false;
    fuzz_front(text.c_str(), true);
    check_only = true;
    fuzz_front(text.c_str(), true);
    check_only = false;
    return 0;
}
