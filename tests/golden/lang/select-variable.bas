' A SELECT over a variable alone: a by-reference parameter in a loop, a FUNCTION
' named without parentheses (called once per SELECT), a variable made by a
' CASE, one not made until a later pass, and no match on a late pass.
SUB count(k, tally())
  LOCAL i
  FOR i = 1 TO 3
    SELECT CASE k
    CASE 1 TO 2: tally(1) = tally(1) + 1
    CASE 5: tally(2) = tally(2) + 1
    CASE ELSE: tally(3) = tally(3) + 1
    END SELECT
    k = k + 1
  NEXT i
END SUB
DIM t(3)
v = 1
count(v, t)
count(v, t)
PRINT v; t(1); t(2); t(3)                   ' expect:  7  2  1  3 
FUNCTION nxt
  calls = calls + 1
  RETURN calls MOD 3
END FUNCTION
FOR i = 1 TO 6
  SELECT CASE nxt
  CASE 0: PRINT "z";
  CASE 1: PRINT "o";
  CASE 2: PRINT "t";
  END SELECT
NEXT i
PRINT calls                                 ' expect: otzotz 6 
FOR i = 1 TO 6
  SELECT CASE u
  CASE 0: u = 2
  CASE 2: u = 7
  CASE IS > 5: PRINT "big"; u;: u = 0
  END SELECT
NEXT i
PRINT                                       ' expect: big 7 big 7 
FOR i = 1 TO 3
  TRY
    SELECT CASE q
    CASE 1: PRINT "one";
    CASE ELSE: PRINT "else";
    END SELECT
  CATCH
    PRINT ERR$
  END TRY
  IF i = 2 THEN q = 1
NEXT i
PRINT                                       ' expect: elseelseone
FOR i = 1 TO 3000
  SELECT CASE i                             ' expect error: SELECT CASE: no CASE matches (add CASE ELSE)
  CASE 1 TO 2998: z = z + 1
  END SELECT
NEXT i
