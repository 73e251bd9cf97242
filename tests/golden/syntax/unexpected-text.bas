' The parser refuses this with: Unexpected text: <
x = a < b < c   ' expect error: Unexpected text: <
