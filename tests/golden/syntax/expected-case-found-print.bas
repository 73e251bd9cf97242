' The parser refuses this with: Expected CASE, found: PRINT
x = 1
SELECT CASE x
PRINT 1   ' expect error: Expected CASE, found: PRINT
END SELECT
