' The parser refuses this with: Expected THEN, found: end of line
IF x   ' expect error: Expected THEN, found: end of line
END IF
