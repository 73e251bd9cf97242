' The parser refuses this with: Expected an expression, found: THEN
x = THEN   ' expect error: Expected an expression, found: THEN
