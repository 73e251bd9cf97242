' Substrings s$(a:b) read in compiled loops: every range against a text's
' ends, rounding, characters of more than one byte, elements and fields,
' and the errors, each on the pass that meets it.
s$ = "héllo wörld"
DIM lo(8), hi(8)
DATA 1, 1, 0, 3, -5, 2, 3, 2, 10, 99, 12, 12, 2.5, 3.49, 4, 4
FOR i = 1 TO 8: READ lo(i), hi(i): NEXT i
FOR i = 1 TO 8
  t$ = s$(lo(i):hi(i))
  PRINT "["; t$; "]"; LEN(s$(lo(i):hi(i)));
NEXT i
PRINT
' expect: [h] 1 [hél] 3 [hé] 2 [] 0 [ld] 2 [] 0 [l] 1 [l] 1 
DIM w$(3)
w$(1) = "alpha": w$(2) = "βeta": w$(3) = ""
TYPE rec
  name$
END TYPE
DIM r AS rec
r.name$ = "record"
c = 0: j$ = ""
FOR i = 1 TO 3
  FOR k = 1 TO 6
    IF w$(i)(k:k) = "a" THEN c = c + 1
    IF r.name$(k:k + 1) > "d" THEN c = c + 10
    j$ = w$(i)(1:2) + "-" + r.name$(k:k)
  NEXT k
NEXT i
PRINT c; j$; ASC(w$(2)(1:1)); INSTR(s$(2:11), "o")
' expect:  123 -d 946  4 
x = 0
FOR i = 1 TO 5
  x = x + LEN(s$(i:i + 2)) + ASC(s$(i:i))
NEXT i
PRINT x
' expect:  679 
' An index out of range in a bound, on a late pass.
TRY
  FOR i = 1 TO 12
    t$ = s$(1:hi(i))
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; " "; t$
' expect: Index 9 out of range for array HI (0 TO 8) at 40  héll
END TRY
' A bound that changes the text it cuts, and substrings of results.
FUNCTION grow(n)
  s$ = s$ + "!"
  grow = n
END FUNCTION
s$ = "abc"
PRINT s$(2:grow(9)); " "; s$; " "; MID$(s$, 2)(1:2); UCASE$(s$)(3:9)
' expect: bc abc! bcC!
SUB cut(t$)
  LOCAL u$, k
  FOR k = 1 TO LEN(t$)
    u$ = t$(k:k) + u$
  NEXT k
  PRINT u$
END SUB
cut("stressed")
' expect: desserts
