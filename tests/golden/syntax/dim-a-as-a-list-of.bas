' The parser refuses this with: DIM A() AS ...: a list of records starts empty
DIM a() = {1} AS P   ' expect error: DIM A() AS ...: a list of records starts empty - DIM A() AS Type, then APPEND
