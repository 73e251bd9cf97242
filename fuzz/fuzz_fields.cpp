// fuzz/fuzz_fields.cpp - the field splitters of INPUT, INPUT # and READ #:
// split_fields and seq_split_line on arbitrary lines, and the round trip of
// WRITE # text: fields cut at 0x01 bytes, written as quoted strings with
// write_item and joined with commas, must split back into the same texts.
// The first byte picks the field maximum (1-300).
#include "console.h"
#include "files.h"
#include "harness.h"
#include "value.h"
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_setup();
    if (size == 0) return 0;
    int max = 1 + (data[0] * 300) / 256;
    std::string line((const char *)data + 1, size - 1);
    line = line.c_str();   // a line is a zero-terminated text

    // 1. Arbitrary lines.
    std::vector<std::string> f;
    std::vector<char> q;
    int n = split_fields(line.c_str(), f, max, &q);
    if (n != -1 && (n < 1 || n > max || (size_t)n != f.size() || q.size() != f.size())) abort();
    std::vector<std::string> s;
    n = seq_split_line(line.c_str(), s);
    if (n != -1 && (n < 1 || n > CHAN_FIELDS_MAX || (size_t)n != s.size())) abort();

    // 2. Round trip of quoted fields (a line holds no line break).
    std::vector<std::string> want;
    std::string cur;
    for (char c : line) {
        if (c == '\n' || c == '\r') continue;
        if (c == '\x01') want.push_back(cur), cur.clear();
        else cur += c;
    }
    want.push_back(cur);
    if (want.size() > CHAN_FIELDS_MAX) return 0;
    std::string text;
    for (size_t i = 0; i < want.size(); i++) {
        if (i) text += ',';
        Value v{};
        vstr(&v, want[i].c_str());
        if (!write_item(text, &v)) abort();
        vfree(&v);
    }
    f.clear();
    n = split_fields(text.c_str(), f, CHAN_FIELDS_MAX, &q);
    if (n != (int)want.size() || f != want) abort();
    s.clear();
    n = seq_split_line(text.c_str(), s);
    if (n != (int)want.size() || s != want) abort();
    return 0;
}
