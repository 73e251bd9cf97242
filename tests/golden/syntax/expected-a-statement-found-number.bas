' The parser refuses this with: Expected a statement, found: number
IF x THEN 100   ' expect error: Expected a statement, found: number
