' The parser refuses this with: Unknown statement: NEXT
NEXT   ' expect error: Unknown statement: NEXT
