' SELECT CASE over numeric literals in loops: every kind of item, negative
' values, the first matching clause wins, an empty clause, no match, a
' selector that is a text or fails, and items that are not literals.
FUNCTION kind$(x)
  SELECT CASE x
  CASE -2, -1
    kind$ = "neg"
  CASE 0
  CASE 1 TO 3, 5
    kind$ = "low"
  CASE IS >= 9
    kind$ = "high"
  CASE IS < -2
    kind$ = "very neg"
  CASE IS <> 4
    kind$ = "not four"
  CASE ELSE
    kind$ = "four"
  END SELECT
END FUNCTION
FOR i = -3 TO 10
  PRINT kind$(i); ",";
NEXT i
PRINT                                       ' expect: very neg,neg,neg,,low,low,low,four,low,not four,not four,not four,high,high,
' In a loop of compiled statements: counts per clause, a range wins over a
' later value, and nested IF and SELECT.
a = 0: b = 0: c = 0: d = 0
FOR i = 1 TO 1000
  SELECT CASE i MOD 12
  CASE 0, 1
    a = a + 1
  CASE 2 TO 5, 3
    b = b + 1
  CASE IS > 9
    IF i > 500 THEN c = c + 1 ELSE c = c + 2
  CASE ELSE
    SELECT CASE i MOD 2
    CASE 0
      d = d + 10
    CASE 1
      d = d + 1
    END SELECT
  END SELECT
NEXT i
PRINT a; b; c; d                            ' expect:  167  335  248  1826 
' A DO loop, and the line of the error when nothing matches.
n = 0
TRY
  DO WHILE n < 7
    n = n + 1
    SELECT CASE n
    CASE 1 TO 6
      m = n * 2
    END SELECT
  LOOP
CATCH
  PRINT ERR$; " at line"; ERRLINE           ' expect: SELECT CASE: no CASE matches (add CASE ELSE) at line 51 
END TRY
PRINT n; m                                  ' expect:  7  12 
' An item that is a variable, and a text selector.
lim = 3
FOR i = 1 TO 5
  SELECT CASE i
  CASE lim
    PRINT "lim";
  CASE IS < lim
    PRINT "<";
  CASE ELSE
    PRINT ">";
  END SELECT
NEXT i
PRINT                                       ' expect: <<lim>>
s$ = "b"
SELECT CASE s$
CASE "a" TO "c"
  PRINT "text range"                        ' expect: text range
END SELECT
TRY
  SELECT CASE s$
  CASE 1
    PRINT "no"
  END SELECT
CATCH
  PRINT ERR$                                ' expect: Cannot compare a number with a string
END TRY
TRY
  FOR i = 1 TO 5
    SELECT CASE 10 \ (3 - i)
    CASE IS > 0
      PRINT i;
    CASE ELSE
      PRINT -i;
    END SELECT
  NEXT i
CATCH
  PRINT
  PRINT ERR$; " at line"; ERRLINE           ' expect:  1  2 
                                            ' expect: Division by zero at line 88 
END TRY
' No match in a loop of compiled statements ends the program at the SELECT.
FOR i = 1 TO 3
  SELECT CASE i                             ' expect error: SELECT CASE: no CASE matches (add CASE ELSE)
  CASE 1, 2
    t = i
  END SELECT
NEXT i
