' The parser refuses this with: Expected a type name after AS
DIM a AS 5   ' expect error: Expected a type name after AS
