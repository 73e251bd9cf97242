' The parser refuses this with: Expected a statement, found: +
5 + 1   ' expect error: Expected a statement, found: +
