' The parser refuses this with: CONST K: a string needs a name with $ (K$)
CONST k = "a"   ' expect error: CONST K: a string needs a name with $ (K$)
