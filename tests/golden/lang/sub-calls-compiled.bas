' SUBs whose bodies are compiled: parameters passed by reference and by
' value, handed on through recursion, the same variable given twice, elements
' and fields, main-program variables changed, errors after changes, calls in
' loops that change the loop variable, and many elements changed in one call.
moves = 0
SUB hanoi(n, a, b, c)
  IF n = 0 THEN EXIT SUB
  hanoi(n - 1, a, c, b)
  moves = moves + 1
  hanoi(n - 1, c, b, a)
END SUB
FOR r = 1 TO 3
  hanoi(10, 1, 2, 3)
NEXT r
PRINT moves
' expect:  3069
SUB bump(a, b)
  a = a + b
  b = b * 2
END SUB
s = 1
FOR i = 1 TO 5
  bump(s, s)
NEXT i
PRINT s
' expect:  1024
s = 1: t = 1
FOR i = 1 TO 5: bump(s, t): NEXT i
PRINT s; t
' expect:  32  32
' A parameter that is also the main-program variable the body changes.
SUB seeboth(a)
  g = g + 1
  a = a + g
END SUB
g = 5
seeboth(g)
PRINT g
' expect:  12
' Elements, fields and expressions.
TYPE P
  x
  y
END TYPE
DIM pt AS P
DIM arr(5)
FOR i = 1 TO 5: bump(arr(i), i): NEXT i
PRINT arr(1); arr(2); arr(4); i
' expect:  1  0  0  7
bump(pt.x, pt.y)
pt.y = 3
bump(pt.x, pt.y)
PRINT pt.x; pt.y
' expect:  3  6
k = 2
bump(k + 0, k)
PRINT k
' expect:  4
' Through a FUNCTION and another SUB: a FUNCTION's parameter is its own.
SUB add10(v)
  v = v + 10
END SUB
SUB twice(v)
  add10(v)
  add10(v)
END SUB
q = 1
twice(q)
FUNCTION plus20(x)
  twice(x)
  RETURN x
END FUNCTION
PRINT q; plus20(q); q
' expect:  21  41  21
' LOCALs, a FOR over one, EXIT FOR and RETURN, a temporary without LOCAL.
' (A SUB with a loop runs compiled when it calls itself: these do, never
' reaching the call.)
SUB sumto(n, total)
  LOCAL i
  IF n < 0 THEN sumto(-n, total)
  FOR i = 1 TO n
    total = total + i
    IF total > 1000 THEN EXIT FOR
  NEXT i
  IF n > 10 THEN RETURN
  total = -total
END SUB
t = 0: sumto(100, t): PRINT t
' expect:  1035
t = 0: sumto(4, t): PRINT t
' expect: -10
SUB settmp(v)
  tmp = v * 3
  v = tmp
END SUB
FOR i = 1 TO 3: w = i: settmp(w): NEXT i
PRINT w; tmp
' expect:  9  9
' A call that changes the loop variable, in a loop of calls only.
SUB inc(a)
  a = a + 1
END SUB
FOR i = 1 TO 100: inc(i): NEXT i
PRINT i
' expect:  101
' An error after changes: what was changed before it stays changed.
SUB divide(a, b, c)
  a = 7
  c = c + 1
  b = 1 / b
END SUB
x = 1: y = 0: z = 0
TRY
  divide(x, y, z)
CATCH
  PRINT ERR$; x; y; z
END TRY
' expect: Division by zero 7  0  1
' More elements changed in one call than a journal of single changes keeps.
DIM big(200)
SUB fill(n, v)
  LOCAL i
  IF n < 0 THEN fill(-n, v)
  FOR i = 1 TO n
    big(i) = big(i) + v
  NEXT i
  v = big(n) / (n - 150)
END SUB
v = 2
FOR r = 1 TO 2: fill(100, v): NEXT r
PRINT big(1); big(100); v
' expect:  1.96  1.96 -0.0392
FOR r = 1 TO 2
  v = 1
  TRY
    fill(150, v)
  CATCH
    PRINT ERR$; big(1); big(150); big(151); v
  END TRY
NEXT r
' expect: Division by zero 2.96  1  0  1
' expect: Division by zero 3.96  2  0  1
' An index out of range, recursion past the limit, a text for a number.
SUB put(x, v)
  x = v
END SUB
TRY
  FOR i = 1 TO 12: put(arr(i), i * 2): NEXT i
CATCH
  PRINT ERR$; arr(5); i
END TRY
' expect: Index 6 out of range for array ARR (0 TO 5) 10  6
SUB down(n)
  IF n > 0 THEN down(n - 1)
END SUB
down(500)
TRY
  down(5000)
CATCH
  PRINT ERR$
END TRY
' expect: Recursion too deep (over 1000 calls)
n$ = "text"
TRY
  put(n$, 1)
CATCH
  PRINT ERR$
END TRY
' expect: Type mismatch in argument 1 for PUT (number/string)
