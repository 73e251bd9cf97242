' The parser refuses this with: Expected an expression, found: end of line
a = 1 +   ' expect error: Expected an expression, found: end of line
