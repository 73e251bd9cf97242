' The parser refuses this with: CONST K$: a name with $ needs a string
CONST k$ = 1   ' expect error: CONST K$: a name with $ needs a string
