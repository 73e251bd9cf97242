' FUNCTIONs whose body is one expression: a DEF, "f = e" alone, or
' "RETURN e" alone. Each gives what the expression gives, and an error in
' the expression is raised at its line, in a loop and in another body.
DEF half(x) = 10 \ x
FUNCTION tenth(x)
  tenth = 100 \ x
END FUNCTION
FUNCTION grow(x)
  RETURN x * 1E300
END FUNCTION
FUNCTION uses(a, b)
  RETURN half(a) + tenth(b)
END FUNCTION
s = 0
FOR i = 1 TO 5
  s = s + half(i) + tenth(i) + grow(i) / 1E300
NEXT i
PRINT s; uses(2, 3)   ' expect:  265  38
FOR i = 3 TO -1 STEP -1
  TRY
    PRINT half(i);
  CATCH
    PRINT ERR$; " at"; ERRLINE;
  END TRY
NEXT i
PRINT   ' expect:  3  5  10 Division by zero at 21 -10
TRY
  PRINT uses(4, 0)
CATCH
  PRINT ERR$; " at"; ERRLINE   ' expect: Division by zero at 6
END TRY
TRY
  s = 0
  FOR i = 1 TO 3
    s = s + grow(10 ^ (i * 4))
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; i   ' expect: Overflow or invalid numeric operation at 9  3
END TRY

