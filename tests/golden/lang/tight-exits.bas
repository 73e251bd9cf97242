' EXIT inside loops of compiled statements, loops entered again and again,
' and reference parameters passed on from procedure to procedure.
' Insertion sort: EXIT DO from an IF in the inner loop.
DIM a() = {5, 3, 9, 1, 7, 2, 8, 6, 4}
FOR i = 1 TO 8
  key = a(i)
  j = i - 1
  DO WHILE j >= 0
    IF a(j) <= key THEN EXIT DO
    a(j + 1) = a(j)
    j = j - 1
  LOOP
  a(j + 1) = key
NEXT i
FOR i = 0 TO 8: PRINT a(i);: NEXT i
PRINT                                        ' expect:  1  2  3  4  5  6  7  8  9
' EXIT FOR leaves the variable where it was; EXIT FOR from a DO inside a FOR.
FOR k = 1 TO 100
  IF k * k > 50 THEN EXIT FOR
NEXT k
PRINT k                                      ' expect:  8
n = 0
FOR k = 1 TO 5
  m = 0
  DO
    m = m + 1
    IF k = 4 THEN EXIT FOR
    IF m >= k THEN EXIT DO
  LOOP
  n = n + m
NEXT k
PRINT k; n                                   ' expect:  4  6
' EXIT SUB and EXIT FUNCTION from loops in procedures, called many times.
FUNCTION firstover(limit)
  LOCAL i
  FOR i = 1 TO 1000
    IF i * 3 > limit THEN
      firstover = i
      EXIT FUNCTION
    END IF
  NEXT i
  firstover = -1
END FUNCTION
total = 0
SUB addupto(n)
  x = 0
  DO
    x = x + 1
    IF x > n THEN EXIT SUB
    total = total + x
  LOOP
END SUB
s = 0
FOR r = 1 TO 300
  s = s + firstover(r)
  addupto(r MOD 7)
NEXT r
PRINT s; total; firstover(5000)              ' expect:  15250  2408 -1
' An inner loop entered many times, some of its passes failing, and one
' whose body can never be compiled.
d = 1: fails = 0: acc = 0
FOR r = 1 TO 40
  d = r MOD 5
  TRY
    q = 0
    DO WHILE q < 3
      acc = acc + 10 / d
      q = q + 1
    LOOP
  CATCH
    fails = fails + 1
  END TRY
  q = 0
  DO WHILE q < 2
    PRINT "";
    q = q + 1
  LOOP
NEXT r
PRINT fails; acc                             ' expect:  8  500
' Reference parameters handed on through recursion: the deepest call
' changes the outermost variable; a value parameter handed on by reference
' changes only that call's copy (an expression is passed by value).
SUB bump(v, times)
  IF times = 0 THEN
    v = v + 1
    EXIT SUB
  END IF
  bump(v, times - 1)
  bump(v, times - 1)
END SUB
c = 0
bump(c, 10)
PRINT c                                      ' expect:  1024
SUB outer(w)
  bump(w, 3)
  PRINT w;
END SUB
c = 5
outer(c + 0)
PRINT c                                      ' expect:  13  5
