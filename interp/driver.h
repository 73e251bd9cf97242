// interp/driver.h - process-wide state owned by the run driver, and orv_main.
#pragma once
#include <string>

extern std::string src_name;     // "program", the program path, "-e", or the packed program's name
extern std::string cmdline;      // the program's own arguments, joined (COMMAND$)
extern std::string err_file;     // file named by -E, empty when none
extern bool check_only;          // -check
extern int debug_port;           // -1 none, 0 console debugger, 1-65535 front end port
extern int exit_code;            // status set by STOP n
extern double start_ms;          // performance counter at start
extern bool used_ansi;           // console output wrote an ANSI colour sequence

extern double K_PI, K_LN2, K_TEN, K_MAXNUM, K_MINNUM, K_BIGINT, K_2P53, orv_K_1000;

extern const char *const ORV_NAME;      // "orvelin"
extern const char *const ORV_VERSION;   // "0.9.5-alpha"
extern const char *const ORV_BUILD;     // "2026-11-29.3"

// The whole life of one interpreter process; returns the exit status.
int orv_main(int argc, char **argv);
// Writes the -E error file (line, message, and the file when line > 0 and cur_file is set).
void write_err_file(int line, const char *msg);
