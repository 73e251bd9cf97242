' Comparisons of two texts read literals, variables, elements and fields in
' place after their first run; the same statement must still report an index
' out of range, a list emptied under it, and compare what a SUB changed.
TYPE W
  name$
END TYPE
DIM w$(1 TO 3), r(1 TO 3) AS W
w$(1) = "b": w$(2) = "a": w$(3) = "c"
FOR k = 1 TO 3: r(k).name$ = w$(4 - k): NEXT k
FOR k = 1 TO 4
  TRY
    PRINT w$(k) < r(k).name$; w$(k) = "a"; r(k).name$ >= "b";
  CATCH
    PRINT "[" + ERR$ + "]";
  END TRY
NEXT k
PRINT                                  ' expect:  1  0  1  0  1  0  0  0  1 [Index 4 out of range for array W$ (1 TO 3)]
t$ = "m"
FOR k = 1 TO 3
  IF t$ = "m" THEN PRINT "same"; ELSE PRINT "other";
  CALL change(t$)
NEXT k
PRINT                                  ' expect: sameotherother
REDIM w$(0)
TRY
  PRINT w$(1) = "a"
CATCH
  PRINT ERR$                           ' expect: Index 1 out of range for array W$ (0 TO 0)
END TRY
END

SUB change(s$)
  s$ = s$ + "!"
END SUB
