' calls: many small FUNCTION calls with nested calls as arguments.
s = 0
FOR i = 1 TO 12500000
  s = mix(s, wrap(add(i, 3)), twice(i MOD 13))
NEXT i
PRINT s
END

FUNCTION add(a, b)
  RETURN a + b
END FUNCTION

FUNCTION twice(a)
  RETURN a + a
END FUNCTION

FUNCTION wrap(a)
  RETURN a MOD 10007
END FUNCTION

FUNCTION mix(a, b, c)
  RETURN wrap(add(a, twice(b)) + c)
END FUNCTION
