// interp/parser.h - entry points of the front end that the driver calls.
// All raise OrvError (perr) on a lexical or syntax error.
#pragma once

void lex_source(const char *text);   // lexes a whole source text into the token array
void prescan();                      // declares procedures, types and modules ahead of parsing
void collapse_names();               // folds MODULE . name into single name tokens
void parse_program();                // main program up to a bare END, then procedures

// Parse-time settings read at run time. option_degrees: 1 when the last
// OPTION ANGLE parsed anywhere is DEGREES (read by the angle built-ins).
extern int option_degrees;
