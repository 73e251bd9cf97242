' AS needs a word after it.
USE "lib/counter.bas" AS 5   ' expect error: Expected a short name after AS
