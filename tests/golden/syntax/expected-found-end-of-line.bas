' The parser refuses this with: Expected ')', found: end of line
x = (1   ' expect error: Expected ')', found: end of line
