' The parser refuses this with: Expected a name after CONST, found: number
CONST 5 = 1   ' expect error: Expected a name after CONST, found: number
