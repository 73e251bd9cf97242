' The parser refuses this with: Duplicate field X in TYPE P
TYPE P
x
x   ' expect error: Duplicate field X in TYPE P
END TYPE
