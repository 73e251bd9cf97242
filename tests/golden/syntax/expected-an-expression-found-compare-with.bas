' The parser refuses this with: Expected an expression, found: = (compare with one =, e.g. I
x = = 1   ' expect error: Expected an expression, found: = (compare with one =, e.g. IF x = 1)
