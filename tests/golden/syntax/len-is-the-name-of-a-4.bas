' The parser refuses this with: LEN is the name of a built-in function
LEN = 2   ' expect error: LEN is the name of a built-in function - choose another name for the variable
