' The parser refuses this with: Expected a variable name, found: end of line
INPUT   ' expect error: Expected a variable name, found: end of line
