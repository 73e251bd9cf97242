' The parser refuses this with: Expected an array name
DIM 5   ' expect error: Expected an array name
