' Comparisons of texts and SWAP of texts in loops that run their statements
' from compiled forms: every operator on equal prefixes, empty and non-ASCII
' texts; elements, variables, literals and fields; an index that leaves its
' range or a kind that does not fit on a later pass, with the error on its
' line; SWAP of an element with itself and of the same element twice.
TYPE Tag
  name$
  names$(2)
END TYPE
DIM w$(7)
w$(0) = "": w$(1) = "a": w$(2) = "ab": w$(3) = "abc": w$(4) = "abd"
w$(5) = "b": w$(6) = CHR$(233): w$(7) = "e" + CHR$(769)
' Each pair under all six operators: = <> < > <= >= as digits.
FOR i = 0 TO 6
  r$ = ""
  FOR j = 0 TO 7
    IF w$(i) = w$(j) THEN r$ = r$ + "1" ELSE r$ = r$ + "0"
    IF w$(i) <> w$(j) THEN r$ = r$ + "1" ELSE r$ = r$ + "0"
    IF w$(i) < w$(j) THEN r$ = r$ + "1" ELSE r$ = r$ + "0"
    IF w$(i) > w$(j) THEN r$ = r$ + "1" ELSE r$ = r$ + "0"
    IF w$(i) <= w$(j) THEN r$ = r$ + "1" ELSE r$ = r$ + "0"
    IF w$(i) >= w$(j) THEN r$ = r$ + "1" ELSE r$ = r$ + "0"
    r$ = r$ + " "
  NEXT j
  PRINT r$
NEXT i
' expect: 100011 011010 011010 011010 011010 011010 011010 011010
' expect: 010101 100011 011010 011010 011010 011010 011010 011010
' expect: 010101 010101 100011 011010 011010 011010 011010 011010
' expect: 010101 010101 010101 100011 011010 011010 011010 011010
' expect: 010101 010101 010101 010101 100011 011010 011010 011010
' expect: 010101 010101 010101 010101 010101 100011 011010 011010
' expect: 010101 010101 010101 010101 010101 010101 100011 010101
' A bubble sort with a literal, a variable and a field in the loop too.
DIM s$(6)
DATA "pear", "", "apple", "Pear", "äpfel", "apple pie", "zz"
FOR i = 0 TO 6: READ s$(i): NEXT i
DIM t AS Tag
t.name$ = "m"
lim$ = "pear"
below = 0: hits = 0
FOR i = 5 TO 0 STEP -1
  FOR j = 0 TO i
    IF s$(j) > s$(j + 1) THEN SWAP s$(j), s$(j + 1)
    IF s$(j) < t.name$ THEN below = below + 1
    IF lim$ = s$(j) OR "zz" <= s$(j) THEN hits = hits + 1
  NEXT j
NEXT i
FOR i = 0 TO 6: PRINT "["; s$(i); "]";: NEXT i
PRINT                                     ' expect: [][Pear][apple][apple pie][pear][zz][äpfel]
PRINT below; hits                         ' expect:  18  3
' An index out of range on a later pass: the error of that statement's line.
n = 0
TRY
  FOR i = 0 TO 9
    IF s$(i) <> "" THEN n = n + 1
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; n                  ' expect: Index 7 out of range for array S$ (0 TO 6) 56  6
END TRY
TRY
  FOR i = 0 TO 9
    SWAP s$(i), s$(6 - i)
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i                  ' expect: Index 7 out of range for array S$ (0 TO 6) 63  7
END TRY
FOR i = 0 TO 6: PRINT "["; s$(i); "]";: NEXT i
PRINT                                     ' expect: [][Pear][apple][apple pie][pear][zz][äpfel]
' SWAP of an element with itself, the same element twice, a variable with
' an element, fields; and a block grown by appending, swapped away and back.
a$ = "x"
FOR i = 1 TO 3
  a$ = a$ + "yz"
  SWAP s$(i), s$(i)
  SWAP s$(0), s$(i)
  SWAP a$, s$(6)
  SWAP t.name$, t.names$(i - 1)
NEXT i
PRINT a$; "|"; s$(6); "|"; LEN(a$); LEN(s$(6))   ' expect: äpfelyz|xyzyz| 7  5
a$ = a$ + "!"
s$(6) = s$(6) + "?"
PRINT a$; "|"; s$(6); "|"; LEN(a$); LEN(s$(6))   ' expect: äpfelyz!|xyzyz?| 8  6
FOR i = 0 TO 5: PRINT "["; s$(i); "]";: NEXT i
PRINT                                     ' expect: [apple pie][][Pear][apple][pear][zz]
PRINT t.name$; "|"; t.names$(0); "|"; t.names$(1); "|"; t.names$(2)   ' expect: |m||
' A number where a text was: the SWAP error of the general way.
x = 5
TRY
  FOR i = 0 TO 3
    IF i = 2 THEN SWAP a$, x
    SWAP a$, s$(i)
  NEXT i
CATCH
  PRINT ERR$; ERRLINE; i                  ' expect: SWAP: both must be numbers, both strings or both the same structure 91  2
END TRY
' A DO loop whose condition compares texts.
k = 0
DO WHILE s$(k) <> "apple" AND k < 6
  k = k + 1
LOOP
PRINT k                                   ' expect:  3
' An element of a field array compared where it is, in a loop.
t.names$(1) = "q"
c = 0
FOR i = 0 TO 2
  IF t.names$(i) = "q" THEN c = c + 10
  IF t.names$(i) < "r" THEN c = c + 1
NEXT i
PRINT c                                   ' expect:  13
' In procedures: an array parameter, and a text parameter given an element
' (found again through its array at every run).
sort_desc(s$, 5)
FOR i = 0 TO 5: PRINT "["; s$(i); "]";: NEXT i
PRINT                                     ' expect: [äpfelyz!][zz][pear][apple pie][apple][Pear]
mark(s$(2), "pear")
mark(s$(4), "b")
PRINT s$(2); " "; s$(4)                   ' expect: pear* b
END

SUB sort_desc(v$(), last)
  FOR i = last - 1 TO 0 STEP -1
    FOR j = 0 TO i
      IF v$(j) < v$(j + 1) THEN SWAP v$(j), v$(j + 1)
    NEXT j
  NEXT i
END SUB

SUB mark(x$, w$)
  FOR i = 1 TO 4
    IF x$ = w$ THEN x$ = x$ + "*"
    IF x$ < w$ THEN SWAP x$, w$
  NEXT i
END SUB
