' The parser refuses this with: LEN is the name of a built-in function
SUB s(LEN)   ' expect error: LEN is the name of a built-in function - choose another parameter name
END SUB
