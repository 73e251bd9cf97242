' The parser refuses this with: READ # needs at least one variable
READ #1:   ' expect error: READ # needs at least one variable
