' The parser refuses this with: LOCAL A() AS ...: a list of records starts empty
LOCAL a() = {1} AS P   ' expect error: LOCAL A() AS ...: a list of records starts empty - then APPEND
