' SELECT CASE in compiled FUNCTION and SUB bodies: the selector is found
' once, the items are tried in order until one matches, and a range's two
' bounds are both found before either is compared.
FUNCTION kind(n)
  SELECT CASE n
  CASE 0
    kind = 10
  CASE 1, 2, -3
    kind = 20
  CASE 4 TO 6, -9 TO -7
    kind = 30
  CASE IS < -20
    kind = 40
  CASE IS >= 100, 50
    kind = 50
  CASE ELSE
    kind = 60
  END SELECT
END FUNCTION
FOR i = -25 TO 8
  PRINT kind(i);
NEXT i
PRINT   ' expect:  40  40  40  40  40  60  60  60  60  60  60  60  60  60  60  60  30  30  30  60  60  60  20  60  60  10  20  20  60  30  30  30  60  60
PRINT kind(-0); kind(1.5); kind(4.5); kind(6.01); kind(50); kind(100); kind(99.9); kind(-20); kind(-21)   ' expect:  10  60  30  60  50  50  60  60  40
FUNCTION strict(n)
  LOCAL r
  SELECT CASE n MOD 4
  CASE 0: r = 1
  CASE 1: r = 2
  CASE 2
  END SELECT
  RETURN r + 100
END FUNCTION
PRINT strict(4); strict(5); strict(6)   ' expect:  101  102  100
TRY
  PRINT strict(7)
CATCH
  PRINT ERR$; " at"; ERRLINE   ' expect: SELECT CASE: no CASE matches (add CASE ELSE) at 27
END TRY
FUNCTION seen(v)
  calls = calls + 1
  RETURN v
END FUNCTION
FUNCTION pick(n)
  SELECT CASE seen(n)
  CASE seen(1), seen(2)
    pick = 1
  CASE seen(3) TO seen(5)
    pick = 2
  CASE ELSE
    pick = 3
  END SELECT
END FUNCTION
calls = 0
PRINT pick(1); calls; pick(2); calls; pick(4); calls; pick(9); calls   ' expect:  1  2  1  5  2  10  3  15
FUNCTION guard(n, z)
  SELECT CASE n
  CASE 1 TO 10 \ z
    RETURN 1
  CASE ELSE
    RETURN 2
  END SELECT
END FUNCTION
PRINT guard(3, 1); guard(30, 1)   ' expect:  1  2
TRY
  PRINT guard(0, 0)
CATCH
  PRINT ERR$; " at"; ERRLINE   ' expect: Division by zero at 57
END TRY
FUNCTION firstnine(n)
  LOCAL i, c
  FOR i = 1 TO n
    SELECT CASE i
    CASE 3, 5
      c = c + 100
    CASE 9
      EXIT FOR
    CASE ELSE
      SELECT CASE i MOD 2
      CASE 0: c = c + 1
      CASE 1: c = c + 10
      END SELECT
    END SELECT
  NEXT i
  RETURN c * 1000 + i
END FUNCTION
PRINT firstnine(4); firstnine(20)   ' expect:  112005  224009
SUB walk(n, acc)
  IF n = 0 THEN EXIT SUB
  SELECT CASE n
  CASE IS > 5: acc = acc + 1
  CASE 2 TO 5: acc = acc + 10
  CASE ELSE: acc = acc + 100
  END SELECT
  walk(n - 1, acc)
END SUB
total = 0
walk(8, total)
PRINT total   ' expect:  143
walk(8, total)
PRINT total   ' expect:  286
