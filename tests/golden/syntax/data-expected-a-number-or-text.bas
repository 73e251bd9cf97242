' The parser refuses this with: DATA: expected a number or text in quotes, found: X
DATA 1, x   ' expect error: DATA: expected a number or text in quotes, found: X
