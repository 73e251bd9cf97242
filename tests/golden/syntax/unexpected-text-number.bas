' The parser refuses this with: Unexpected text: number
x = p.5   ' expect error: Unexpected text: number
