' The parser refuses this with: Wrong number of arguments for COLOR
COLOR 1, 2, 3   ' expect error: Wrong number of arguments for COLOR
