' The parser refuses this with: A() = {...}: expected , or }
DIM a() = {1, 2   ' expect error: A() = {...}: expected , or } - found end of program
