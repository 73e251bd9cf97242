' Numeric expressions and element assignments run from a compiled form after
' their first run. The same statement must still give the tree walk's result
' or error when, on a later run, a variable holds a record, an index leaves
' the range, a divisor becomes 0, a list empties or grows, or a name means
' another variable.
TYPE P
  x
END TYPE
DIM r AS P
DIM a(3)
FOR k = 1 TO 3: a(k) = k * 10: NEXT k
v = 2
FOR k = 1 TO 3
  IF k = 3 THEN v = r
  TRY
    PRINT v * 2 + 1;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                     ' expect:  5  5 [A whole structure cannot be used in an expression - use its fields, e.g. a.x]
FOR k = 1 TO 5
  TRY
    PRINT a(k) + 1;
    a(k + 1) = k
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                     ' expect:  11  2  3 [Index 4 out of range for array A (0 TO 3)][Index 4 out of range for array A (0 TO 3)][Index 5 out of range for array A (0 TO 3)]
' An index that is a variable plus or minus a literal, rounded, and out of range.
FOR k = 2 TO 0 STEP -1
  TRY
    PRINT a(k - 1) + a(k + 0.5);
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                     ' expect:  12  1 [Index -1 out of range for array A (0 TO 3)]
' A divisor that becomes 0, again and again: the compiled form gives up for good.
bad = 0
FOR k = 1 TO 200
  d = k MOD 2
  TRY
    q = (k + 1) / d
  CATCH
    bad = bad + 1
  END TRY
NEXT k
PRINT bad; q              ' expect:  100  200
' Overflow and a negative base to a fractional power.
big = 1E300
FOR k = 1 TO 2
  TRY
    PRINT big * big;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
  big = 2
NEXT k
PRINT                     ' expect: [Overflow or invalid numeric operation] 4
FOR e = 2 TO 2.5 STEP 0.5
  TRY
    PRINT (-8) ^ e;
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT e
PRINT                     ' expect:  64 [Negative number to a non-integer power]
' A list that is emptied and grown under a compiled read and assignment.
DIM w(1 TO 2)
w(1) = 5: w(2) = 6
FOR k = 1 TO 3
  TRY
    PRINT w(1) + w(SIZE(w));
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
  IF k = 1 THEN REDIM w(1 TO 4): w(1) = 1: w(4) = 3
  IF k = 2 THEN REDIM w(0)
NEXT k
PRINT                     ' expect:  11  4 [Index 1 out of range for array W (0 TO 0)]
' The same expression in a SUB sees the parameter, then a LOCAL, then the
' main program's variable, as the calls change.
y = 100
CALL show(1)
CALL show(2)
CALL show(3)
PRINT                     ' expect:  2  100  101
' AND and OR look at their right side only when they must.
z = 0
FOR k = 1 TO 2
  PRINT (z <> 0 AND 10 / z > 1); (z = 0 OR 10 / z > 1);
NEXT k
PRINT                     ' expect:  0  1  0  1
' Negative zero keeps its sign through the compiled form as in the tree walk.
m = -0
FOR k = 1 TO 2
  PRINT STR$(m MOD 7); STR$(m * 1);
NEXT k
PRINT                     ' expect: 0000
' A SUB whose parameter is by turns a reference to the caller's variable and
' a value of its own: the compiled assignment writes where each call says.
x = 10
FOR k = 1 TO 4
  IF k MOD 2 = 1 THEN CALL bump(x) ELSE CALL bump(x + 0)
  PRINT x;
NEXT k
PRINT                     ' expect: [ 23 ] 11 [ 25 ] 11 [ 25 ] 12 [ 27 ] 12
' The same in a recursion whose levels alternate.
PRINT depth(5, 0)         ' expect:  15
' Numeric built-ins inside compiled expressions, with their errors.
FOR k = -2 TO 2 STEP 0.75
  PRINT ABS(k); INT(k); CEIL(k); IP(k); FP(k); SGN(k); MAX(k, 0.5); MIN(k, 0.5); MOD(k, 0.7); REMAINDER(k, 0.7)
  TRY
    PRINT SQR(k) + 1
  CATCH
    PRINT ERR$
  END TRY
  TRY
    PRINT MOD(k, INT(k + 2.5)) * 2
  CATCH
    PRINT ERR$
  END TRY
NEXT k
' expect:  2 -2 -2 -2  0 -1  0.5 -2  0.0999999999999996 -0.6 
' expect: SQR of a negative number
' expect: MOD: division by zero
' expect:  1.25 -2 -1 -1 -0.25 -1  0.5 -1.25  0.15 -0.55 
' expect: SQR of a negative number
' expect:  1.5 
' expect:  0.5 -1  0  0 -0.5 -1  0.5 -0.5  0.2 -0.5 
' expect: SQR of a negative number
' expect:  3 
' expect:  0.25  0  1  0  0.25  1  0.5  0.25  0.25  0.25 
' expect:  1.5 
' expect:  0.5 
' expect:  1  1  1  1  0  1  1  0.5  0.3  0.3 
' expect:  2 
' expect:  2 
' expect:  1.75  1  2  1  0.75  1  1.75  0.5  0.35  0.35 
' expect:  2.3228756555323 
' expect:  3.5 
' Functions of the maths library inside compiled expressions, with their errors.
FOR k = -2 TO 3 STEP 0.7
  PRINT SIN(k); COS(k * 2); ATN(k); EXP(k); 
  TRY
    PRINT LOG(k) + LOG10(k)
  CATCH
    PRINT ERR$
  END TRY
NEXT k
TRY
  PRINT EXP(k * 1000)
CATCH
  PRINT ERR$
END TRY
' expect: -0.909297426825682 -0.653643620863612 -1.10714871779409  0.135335283236613 LOG: argument must be positive
' expect: -0.963558185417193 -0.856888753368947 -0.91510070055336  0.272531793034013 LOG: argument must be positive
' expect: -0.564642473395035  0.362357754476673 -0.540419500270584  0.548811636094026 LOG: argument must be positive
' expect:  0.099833416646828  0.980066577841242  0.0996686524911619  1.10517091807565 -3.30258509299405 
' expect:  0.717356090899523 -0.0291995223012884  0.674740942223553  2.22554092849247 -0.320053564322267 
' expect:  0.997494986604054 -0.989992496600445  0.982793723247329  4.48168907033806  0.581556367163845 
' expect:  0.80849640381959 -0.30733286997842  1.14416883366802  9.02501349943412  1.13088004118648 
' expect:  0.239249329213983  0.885519516941318  1.23873685925201  18.174145369443  1.52710873489138 
' expect: Overflow or invalid numeric operation
END

SUB bump(n)
  n = n + 1
  PRINT "[" ; n * 2 + 1; "]";
END SUB

FUNCTION depth(n, acc)
  IF n = 0 THEN RETURN acc
  IF n MOD 2 = 0 THEN RETURN depth(n - 1, acc + n)
  RETURN depth(n - 1, acc + n * 1)
END FUNCTION

SUB show(n)
  IF n = 1 THEN
    PRINT n + n;
  ELSEIF n = 2 THEN
    LOCAL y2
    PRINT y + y2;
  ELSE
    PRINT y + 1;
  END IF
END SUB
