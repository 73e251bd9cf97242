' The parser refuses this with: Duplicate parameter A
SUB s(a, a)   ' expect error: Duplicate parameter A
END SUB
