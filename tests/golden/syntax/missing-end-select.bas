' The parser refuses this with: Missing END SELECT
SELECT CASE x   ' expect error: Missing END SELECT
CASE 1

