' The parser refuses this with: Unexpected text: (
x = a(1)(2 : 3)   ' expect error: Unexpected text: (
