' The parser refuses this with: LEN is the name of a built-in function
SUB LEN   ' expect error: LEN is the name of a built-in function
END SUB
