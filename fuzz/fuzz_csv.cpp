// fuzz/fuzz_csv.cpp - the CSV reader and writer.
// 1. Arbitrary bytes through csv_parse in string mode and, from a memory
//    stream, in file mode record after record (must end, must not crash).
// 2. Round trip: the input cut at 0x01 bytes into fields, written with
//    orv_csv_join and read back with csv_parse (string mode) and with
//    orv_csv_record (file mode): the same fields must come back.
// The first byte picks the separator (not a quote or a line break).
#include "files.h"
#include "harness.h"
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

static char pick_sep(uint8_t b) {
    static const char seps[] = {',', ';', '\t', '|', ' ', 'a', (char)0xC3};
    return seps[b % sizeof seps];
}

static void read_all_records(const std::string &bytes, char sep) {
    FILE *f = fmemopen((void *)bytes.data(), bytes.size(), "rb");
    if (!f) return;
    std::vector<std::string> out;
    for (int guard = 0; guard <= (int)bytes.size() + 1; guard++) {
        out.clear();
        int n = csv_parse(nullptr, f, sep, out);
        if (n < 0 || (size_t)n != out.size()) abort();
        if (n == 0) break;
        if (guard == (int)bytes.size() + 1) abort();   // more records than bytes: no progress
    }
    fclose(f);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_setup();
    if (size == 0) return 0;
    char sep = pick_sep(data[0]);
    std::string rest((const char *)data + 1, size - 1);

    // 1. Arbitrary input.
    std::string text(rest.c_str());   // string mode stops at a zero byte
    std::vector<std::string> out;
    int n = csv_parse(text.c_str(), nullptr, sep, out);
    if (n < 1 || (size_t)n != out.size()) abort();   // a text always gives a record
    read_all_records(rest, sep);

    // 2. Round trip of fields without zero bytes.
    std::vector<std::string> fields;
    std::string cur;
    for (char c : text) {
        if (c == '\x01') fields.push_back(cur), cur.clear();
        else cur += c;
    }
    fields.push_back(cur);
    std::vector<char *> ptrs;
    for (auto &f : fields) ptrs.push_back(f.data());
    char *joined = orv_csv_join(ptrs.data(), (int)ptrs.size(), sep);
    out.clear();
    n = csv_parse(joined, nullptr, sep, out);
    if (out != fields) abort();
    std::string line = std::string(joined) + "\n";
    // File mode skips a byte-order mark at the start of the file: a first
    // field that begins with one does not come back whole there.
    bool bom = line.compare(0, 3, "\xEF\xBB\xBF") == 0;
    FILE *f = bom ? nullptr : fmemopen(line.data(), line.size(), "rb");
    if (f) {
        int count = 0;
        char **rec = orv_csv_record(f, sep, &count);
        if (!rec || count != (int)fields.size()) abort();
        for (int i = 0; i < count; i++) {
            if (fields[(size_t)i] != rec[i]) abort();
            free(rec[i]);
        }
        free(rec);
        if (orv_csv_record(f, sep, &count)) abort();   // one record only
        fclose(f);
    }
    free(joined);
    return 0;
}
