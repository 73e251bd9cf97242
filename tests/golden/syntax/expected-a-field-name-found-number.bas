' The parser refuses this with: Expected a field name, found: number
TYPE P
x, 5   ' expect error: Expected a field name, found: number
END TYPE
