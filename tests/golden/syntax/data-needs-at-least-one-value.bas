' The parser refuses this with: DATA needs at least one value
DATA   ' expect error: DATA needs at least one value
