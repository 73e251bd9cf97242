' The parser refuses this with: A() = ...: the values go in { }, e.g. DIM A() = {1, 2, 3}
DIM a() = 1, 2   ' expect error: A() = ...: the values go in { }, e.g. DIM A() = {1, 2, 3}
