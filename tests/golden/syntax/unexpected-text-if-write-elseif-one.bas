' The parser refuses this with: Unexpected text: IF
IF a THEN
ELSE IF b THEN   ' expect error: Unexpected text: IF - write ELSEIF (one word) for another condition
END IF
