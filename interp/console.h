// interp/console.h - console output and input: PRINT, INPUT, LINE INPUT,
// CLS, COLOR, LOCATE, INKEY$, the column counter and output redirection.
// The executor hands the statement nodes over; these functions may raise.
#pragma once
#include "node.h"
#include "value.h"

void exec_print(Node *stmt);        // N_PRINT (channel none or #0; other channels go to the file layer)
void exec_input(Node *stmt);        // N_INPUT
void exec_line_input(Node *stmt);   // N_LINPUT
void exec_cls(Node *stmt);          // N_CLS
void exec_color(Node *stmt);        // N_COLOR
void exec_locate(Node *stmt);       // N_LOCATE
void con_write(const char *text, size_t len);  // raw console output, keeps the column counter
void con_flush();
extern int con_column;              // console column counter (0 = start of line)
char *con_inkey();                  // INKEY$: a heap text, nullptr when no key (or not a terminal)
void con_end_of_run();              // restores the terminal mode, resets redirection
