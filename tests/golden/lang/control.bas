' IF/ELSEIF, SELECT CASE, FOR with its STEP rules, DO forms and EXIT.
x = 2
IF x = 1 THEN
  PRINT "one"
ELSEIF x = 2 THEN
  PRINT "two"                 ' expect: two
ELSE
  PRINT "other"
END IF
FOR i = 1 TO 0
  PRINT "never"
NEXT i
PRINT i                       ' expect:  1
FOR i = 1 TO 3
NEXT i
PRINT i                       ' expect:  4
FOR i = 10 TO 1 STEP -3
  PRINT i;
NEXT i
PRINT i                       ' expect:  10  7  4  1 -2
FOR i = 1 TO 10
  IF i = 2 THEN i = 8
  PRINT i;
NEXT i
PRINT                         ' expect:  1  8  9  10
FOR i = 1 TO 5
  IF i = 3 THEN EXIT FOR
NEXT i
PRINT i                       ' expect:  3
n = 0
DO WHILE n < 3
  n = n + 1
LOOP
PRINT n                       ' expect:  3
DO
  n = n - 1
LOOP UNTIL n = 0
PRINT n                       ' expect:  0
DO
  n = n + 1
  IF n = 5 THEN EXIT DO
LOOP
PRINT n                       ' expect:  5
FOR s = 1 TO 3
  SELECT CASE s * 2
  CASE 1, 2: PRINT "low";
  CASE 3 TO 4: PRINT "mid";
  CASE IS >= 6: PRINT "high"
  END SELECT
NEXT s                        ' expect: lowmidhigh
SELECT CASE "b"
CASE "a": PRINT "a"
CASE ELSE: PRINT "else"       ' expect: else
END SELECT
TRY
  FOR i = 1 TO 5 STEP 0
  NEXT i
CATCH
  PRINT ERR$                  ' expect: STEP 0 would loop forever
END TRY
TRY
  SELECT CASE 1
  CASE "a": PRINT "no"
  END SELECT
CATCH
  PRINT ERR$                  ' expect: Cannot compare a number with a string
END TRY
a, b = 7
PRINT a; b                    ' expect:  7  7
c = 1
c += 2
c *= 5
PRINT c                       ' expect:  15
SELECT CASE 9                 ' expect error: SELECT CASE: no CASE matches (add CASE ELSE)
CASE 1: PRINT "one"
END SELECT
