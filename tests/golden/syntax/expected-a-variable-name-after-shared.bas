' The parser refuses this with: Expected a variable name after SHARED
SHARED 5   ' expect error: Expected a variable name after SHARED
