' The parser refuses this with: Expected FOR, found: AS
OPEN "f" AS 1   ' expect error: Expected FOR, found: AS
