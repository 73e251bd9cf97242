' The parser refuses this with: CONST K: the value must be known before the start
CONST k = v + 1   ' expect error: CONST K: the value must be known before the start - numbers, strings, other CONSTs and operators (not V)
