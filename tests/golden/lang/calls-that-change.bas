' FUNCTIONs that change main-program variables, called from expressions:
' the evaluator's order of operands, errors after a change, recursion past
' the limit, many variables changed at once, a loop variable changed by a
' call, a selector with an effect, and calls through other FUNCTIONs.
seed = 42
FUNCTION rnd_next(n)
  seed = (seed * 1103 + 12345) MOD 65536
  RETURN seed MOD n
END FUNCTION
s = 0
FOR i = 1 TO 20000: s = s + rnd_next(100): NEXT i
PRINT s; seed
' expect:  1008408  39210
x = 1
FUNCTION setx(v)
  x = v
  RETURN 0
END FUNCTION
y = x + setx(10)
PRINT y; x
' expect:  1  10
y = setx(20) + x
PRINT y; x
' expect:  20  20
PRINT MAX(x, setx(30)); x; x * 2 - setx(3) + x
' expect:  20  30  63
IF x < setx(5) + 1 THEN PRINT "lt" ELSE PRINT "ge"
' expect: ge
' An error after the change: the change happens once.
calls = 0
FUNCTION ratio(d)
  calls = calls + 1
  RETURN 10 / d
END FUNCTION
t = 0
FOR i = 1 TO 6
  TRY
    t = t + ratio(i MOD 3)
  CATCH
    PRINT ERR$; calls;
  END TRY
NEXT i
PRINT : PRINT t; calls
' expect: Division by zero 3 Division by zero 6
' expect:  30  6
' Recursion past the limit: the counter counts the calls the tree walk made.
depthseen = 0
FUNCTION down(n)
  depthseen = depthseen + 1
  IF n = 0 THEN RETURN 0
  RETURN down(n - 1) + 1
END FUNCTION
PRINT down(100); depthseen
' expect:  100  101
depthseen = 0
TRY
  PRINT down(100000)
CATCH
  PRINT ERR$
END TRY
PRINT depthseen
' expect: Recursion too deep (over 1000 calls)
' expect:  1000
' Many variables changed by one call.
a1 = 0: a2 = 0: a3 = 0: a4 = 0: a5 = 0: a6 = 0: a7 = 0: a8 = 0: a9 = 0: a10 = 0
a11 = 0: a12 = 0: a13 = 0: a14 = 0: a15 = 0: a16 = 0: a17 = 0: a18 = 0: a19 = 0: a20 = 0
FUNCTION many(k)
  a1 = a1 + k: a2 = a2 + k: a3 = a3 + k: a4 = a4 + k: a5 = a5 + k
  a6 = a6 + k: a7 = a7 + k: a8 = a8 + k: a9 = a9 + k: a10 = a10 + k
  a11 = a11 + k: a12 = a12 + k: a13 = a13 + k: a14 = a14 + k: a15 = a15 + k
  a16 = a16 + k: a17 = a17 + k: a18 = a18 + k: a19 = a19 + k: a20 = a20 + k
  RETURN k
END FUNCTION
m = 0
FOR i = 1 TO 50: m = m + many(i): NEXT i
PRINT m; a1; a10; a20
' expect:  1275  1275  1275  1275
' A call that changes the loop variable of the FOR it runs in.
FUNCTION skip(by)
  j = j + by
  RETURN j
END FUNCTION
j = 0: u = 0
FOR j = 1 TO 30
  u = u + skip(2)
NEXT j
PRINT j; u
' expect:  31  165
' A selector with an effect is evaluated once, also without a matching CASE.
picks = 0
FUNCTION pick(n)
  picks = picks + 1
  RETURN n MOD 4
END FUNCTION
hits = 0
FOR i = 1 TO 40
  SELECT CASE pick(i)
  CASE 1, 2
    hits = hits + 1
  CASE 3
    hits = hits + 10
  CASE ELSE
  END SELECT
NEXT i
PRINT hits; picks
' expect:  120  40
TRY
  SELECT CASE pick(4)
  CASE 1
    PRINT "no"
  END SELECT
CATCH
  PRINT ERR$; picks
END TRY
' expect: SELECT CASE: no CASE matches (add CASE ELSE) 41
' Through a FUNCTION that only calls the one that changes the variable,
' with the variable read on both sides of the call.
FUNCTION twice(n)
  RETURN rnd_next(n) + rnd_next(n)
END FUNCTION
seed = 7
v = seed + twice(1000) + seed
PRINT v; seed
' expect:  60095  59511
' Mutual recursion where only one of the two changes a variable.
hops = 0
FUNCTION ping(n)
  IF n <= 0 THEN RETURN hops
  RETURN hops + pong(n - 1)
END FUNCTION
FUNCTION pong(n)
  hops = hops + 1
  RETURN ping(n - 1) * 2
END FUNCTION
PRINT ping(9); hops
' expect:  258  5
' A temporary without LOCAL is a main-program variable, made by the first
' call that assigns it; one assigned only in a branch taken late; one read
' before anything assigns it.
FUNCTION gcd(a, b)
  DO WHILE b <> 0
    tmp = b: b = a MOD b: a = tmp
  LOOP
  RETURN a
END FUNCTION
s = 0
FOR i = 1 TO 60
  FOR j = 1 TO 60
    s = s + gcd(i, j)
  NEXT j
NEXT i
PRINT s; tmp
' expect:  10160  60
FUNCTION late(x)
  IF x > 40 THEN seen = seen + x
  RETURN x MOD 3
END FUNCTION
r = 0
FOR i = 1 TO 50: r = r + late(i): NEXT i
PRINT r; seen
' expect:  51  455
FUNCTION peek(x)
  RETURN x + unset
END FUNCTION
r = 0
FOR i = 1 TO 20: r = r + peek(i): NEXT i
unset = 100
FOR i = 1 TO 20: r = r + peek(i): NEXT i
PRINT r; unset
' expect:  2420  100
' SWAP whose index calls a FUNCTION that changes a variable.
DIM sw(5)
sw(1) = 10: sw(2) = 20
kcount = 0
FUNCTION nextk(x)
  kcount = kcount + 1
  RETURN x
END FUNCTION
FOR i = 1 TO 3
  SWAP sw(nextk(1)), sw(2)
NEXT i
PRINT sw(1); sw(2); kcount
' expect:  20  10  3
