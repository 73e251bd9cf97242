' A SUB's loop run in call after call from the same place: what the loop
' reads and writes must follow each call's own arguments - another array,
' another variable by reference, a record element, a global changed
' between the calls - also after calls from other depths, from other
' places, or with an element, and after a statement that no pass ran
' before.
SUB fill(a(), n, v)
  LOCAL i
  i = 1
  DO WHILE i <= n
    a(i) = a(i) + v
    i = i + 1
  LOOP
END SUB
DIM x(5), y(5)
FOR k = 1 TO 4
  IF k MOD 2 THEN fill(x, 5, k) ELSE fill(y, 5, k)
NEXT k
PRINT x(1); x(5); y(1); y(5)
' expect:  4  4  6  6 

SUB count_to(total, limit)
  LOCAL j
  j = 0
  DO WHILE j < limit
    total = total + 1
    j = j + 1
  LOOP
END SUB
p = 0: q = 0
FOR k = 1 TO 6
  IF k <= 3 THEN count_to(p, k) ELSE count_to(q, k)
NEXT k
PRINT p; q
' expect:  6  15 

' The same SUB at another depth between two calls from the main loop.
SUB deeper(total, limit)
  count_to(total, limit)
END SUB
r = 0
FOR k = 1 TO 4
  count_to(r, 2)
  deeper(r, 10)
NEXT k
PRINT r
' expect:  48 

' With an element of an array by reference between plain calls.
DIM z(3)
s = 0
FOR k = 1 TO 3
  count_to(s, 3)
  count_to(z(k), k * 10)
NEXT k
PRINT s; z(1); z(2); z(3)
' expect:  9  10  20  30 

' A global read and written in the loop, changed between the calls.
g = 100
SUB addg(n)
  LOCAL i
  i = 0
  DO WHILE i < n
    g = g + i
    i = i + 1
  LOOP
END SUB
FOR k = 1 TO 3
  addg(4)
  g = g * 2
NEXT k
PRINT g
' expect:  884 

' A branch that no pass took until a late call.
SUB branchy(a(), n, flip)
  LOCAL i
  i = 1
  DO WHILE i <= n
    IF flip = 1 THEN
      a(i) = a(i) - 1
    ELSE
      a(i) = a(i) + 2
    END IF
    i = i + 1
  LOOP
END SUB
DIM w(4)
FOR k = 1 TO 5
  branchy(w, 4, k \ 5)
NEXT k
PRINT w(1); w(4)
' expect:  7  7 

' A record element's field array, then a plain array, then a text where a
' number was: the error comes from the loop on the call that meets it.
TYPE bag
  items(3)
END TYPE
DIM b AS bag
DIM u(3)
fill(b.items, 3, 5)
fill(u, 3, 1)
fill(b.items, 3, 5)
fill(u, 3, 1)
PRINT b.items(1); b.items(3); u(1); u(3)
' expect:  10  10  2  2 
SUB total_of(a(), n, t)
  LOCAL i
  i = 1
  DO WHILE i <= n
    t = t + a(i)
    i = i + 1
  LOOP
END SUB
DIM v(4)
v(1) = 1: v(2) = 2: v(3) = 3: v(4) = 4
t1 = 0
FOR k = 1 TO 3
  total_of(v, 4, t1)
NEXT k
PRINT t1
' expect:  30 
TRY
  FOR k = 1 TO 4
    total_of(v, k + 1, t1)
  NEXT k
CATCH
  PRINT ERR$; " at"; ERRLINE; t1
' expect: Index 5 out of range for array A (0 TO 4) at 113  59 
END TRY
