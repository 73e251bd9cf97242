' A FUNCTION whose body is only IF and RETURN over its numeric parameters
' runs from a compiled form when it is called from a numeric expression. Its
' results, its errors (message and line), the recursion limit and the order
' of output must stay the tree walk's, and a FUNCTION that reads anything but
' its parameters, or prints, must still run as written every time.
FUNCTION fib(n)
  IF n < 2 THEN RETURN n
  RETURN fib(n - 1) + fib(n - 2)
END FUNCTION
FUNCTION is_even(n)
  IF n = 0 THEN RETURN 1
  RETURN is_odd(n - 1)
END FUNCTION
FUNCTION is_odd(n)
  IF n = 0 THEN RETURN 0
  RETURN is_even(n - 1)
END FUNCTION
FUNCTION sign3(x)
  IF x < 0 THEN
    RETURN -1
  ELSEIF x = 0 THEN
    RETURN 0
  ELSE
    IF x > 100 THEN RETURN 2 ELSE RETURN 1
  END IF
END FUNCTION
FUNCTION nothing(x)
  IF x > 0 THEN RETURN
END FUNCTION
DEF sq(x) = x * x
PRINT fib(20); is_even(31); is_odd(31); sq(fib(10))         ' expect:  6765  0  1  3025
s = 0
FOR i = -2 TO 3
  s = s * 10 + sign3(i * 60) + 1
NEXT i
PRINT s; nothing(1); nothing(-1)                            ' expect:  1233  0  0

' Assignments to a parameter or to the FUNCTION's own name.
FUNCTION gcd(a, b)
  IF b = 0 THEN RETURN a
  a = a MOD b
  RETURN gcd(b, a)
END FUNCTION
FUNCTION clamp2(x)
  clamp2 = x * 2
  IF x > 10 THEN clamp2 = 20
  IF x >= 0 THEN RETURN
  x = -x
  clamp2 = x + 1000
END FUNCTION
PRINT gcd(1071, 462); clamp2(3); clamp2(50); clamp2(-4)   ' expect:  21  6  20  1004

' Errors inside: the tree walk raises them, with the line inside the body.
FUNCTION inv(x)
  RETURN 1 / x
END FUNCTION
FUNCTION sum_inv(n)
  IF n < 0 THEN RETURN 0
  RETURN inv(n) + sum_inv(n - 1)
END FUNCTION
FOR k = 1 TO 6
  TRY
    PRINT sum_inv(3) * 0 + k;
  CATCH
    PRINT "[" + ERR$ + " at"; ERRLINE; "]";
  END TRY
NEXT k
PRINT                 ' expect: [Division by zero at 55 ][Division by zero at 55 ][Division by zero at 55 ][Division by zero at 55 ][Division by zero at 55 ][Division by zero at 55 ]
FUNCTION grow(x, n)
  IF n = 0 THEN RETURN x
  RETURN grow(x * x, n - 1)
END FUNCTION
PRINT grow(2, 3);
TRY
  PRINT grow(10, 12)
CATCH
  PRINT ERR$          ' expect:  256 Overflow or invalid numeric operation
END TRY
FUNCTION down(n)
  IF n = 0 THEN RETURN 0
  RETURN down(n - 1) + 1
END FUNCTION
SUB deep(k)
  IF k > 0 THEN
    CALL deep(k - 1)
  ELSE
    TRY
      PRINT down(5);
      PRINT down(20)
    CATCH
      PRINT ERR$
    END TRY
  END IF
END SUB
PRINT down(999)       ' expect:  999
CALL deep(980)        ' expect:  5 Recursion too deep (over 1000 calls)
CALL deep(10)         ' expect:  5  20

' A body that prints, reads a main-program variable or takes a text is run
' by the tree walk: its effects happen once per call, in order.
FUNCTION noisy(x)
  PRINT "<"; x; ">";
  RETURN x
END FUNCTION
FUNCTION via(x)
  RETURN noisy(x) + 1
END FUNCTION
PRINT via(1) + via(2)          ' expect: < 1 >< 2 > 5
k = 3
FUNCTION scaled(x)
  RETURN x * k
END FUNCTION
FUNCTION twice_scaled(x)
  RETURN scaled(x) * 2
END FUNCTION
FOR j = 1 TO 3
  PRINT twice_scaled(j);
  k = k + 1
NEXT j
PRINT                          ' expect:  6  16  30
n = 100
FUNCTION shadow(n)
  RETURN n + 1
END FUNCTION
PRINT shadow(1) + n            ' expect:  102

' Mutual recursion where the first body fails to compile after the second
' one did: the second is not left calling a body that has no compiled form.
FUNCTION pa(n)
  IF n <= 0 THEN RETURN 0
  RETURN pb(n - 1) + qq(n)
END FUNCTION
FUNCTION pb(n)
  IF n <= 0 THEN RETURN 0
  RETURN pa(n - 1) + 1
END FUNCTION
FUNCTION qq(n)
  PRINT "q";
  RETURN 0
END FUNCTION
PRINT pa(5); pb(5)             ' expect: qqq 2 qq 3

' A call the compiled form cannot take is the tree walk's error.
TRY
  PRINT fib("a") + 1
CATCH
  PRINT ERR$                   ' expect: Type mismatch in argument 1 for FIB (number/string)
END TRY

' A main-program variable read in a body is read where it lives; when it
' holds a record, the tree walk raises its error.
TYPE Pt
  x
END TYPE
DIM pt AS Pt
base = 10
FUNCTION plus_base(x)
  RETURN x + base
END FUNCTION
FOR j = 1 TO 3
  IF j = 3 THEN base = pt ELSE base = base + 5
  TRY
    PRINT plus_base(j) * 2;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT j
PRINT                          ' expect:  32  44 [A whole structure cannot be used in an expression - use its fields, e.g. a.x]
