' The parser refuses this with: LPRINT goes to the printer
LPRINT #1, x   ' expect error: LPRINT goes to the printer - for a file use PRINT #n
