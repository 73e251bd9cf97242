' The parser refuses this with: Expected a variable name after AS
FIELD #1, 10 AS 5   ' expect error: Expected a variable name after AS
