' The parser refuses this with: Expected a comparison operator after IS
SELECT CASE x
CASE IS 1   ' expect error: Expected a comparison operator after IS
END SELECT
