' The parser refuses this with: Unknown statement: FOO
foo 5   ' expect error: Unknown statement: FOO
