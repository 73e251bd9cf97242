' The parser refuses this with: LEN is the name of a built-in function
CONST LEN = 1   ' expect error: LEN is the name of a built-in function - choose another name for the CONST
