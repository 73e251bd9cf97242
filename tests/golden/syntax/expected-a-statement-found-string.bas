' The parser refuses this with: Expected a statement, found: string
"a"   ' expect error: Expected a statement, found: string
