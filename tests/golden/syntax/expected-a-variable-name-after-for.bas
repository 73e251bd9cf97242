' The parser refuses this with: Expected a variable name after FOR
FOR 1 = 1 TO 2   ' expect error: Expected a variable name after FOR
