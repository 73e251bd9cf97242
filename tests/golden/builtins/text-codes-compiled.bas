' LEN(s$), ASC(s$) and ASC(MID$(s$, i, n)) of a string variable are read in
' place in compiled numeric expressions; an ASCII text's characters are its
' bytes. Results and errors must be the built-ins' own, also after the text
' grows, is replaced by a text of the same size (which may take the freed
' block), holds other characters, or is swapped.
s$ = "héllo wörld"
t = 0
FOR i = 1 TO 11
  t = t * 3 + ASC(MID$(s$, i, 1)) MOD 7
NEXT i
PRINT t; LEN(s$); ASC(s$); ASC(MID$(s$, 0, 2)); ASC(MID$(s$, 2.5, 1)) ' expect:  425306  11  104  104  108
FOR k = 1 TO 3
  IF k = 1 THEN a$ = "abcdef"
  IF k = 2 THEN a$ = "aé€def"
  IF k = 3 THEN a$ = "xyzxyz"
  PRINT ASC(MID$(a$, 2, 1)) + ASC(MID$(a$, 4, 1)) * 1000 + LEN(a$) * 1000000;
NEXT k
PRINT                     ' expect:  6100098  6100233  6120121
b$ = ""
FOR i = 1 TO 300
  b$ = b$ + CHR$(33 + i MOD 90)
  IF i MOD 100 = 0 THEN PRINT ASC(MID$(b$, i, 1)); ASC(MID$(b$, i - 99, 1));
NEXT i
b$ = b$ + "ü"
PRINT ASC(MID$(b$, 301, 1)); LEN(b$)   ' expect:  43  34  53  44  63  54  252  301
c$ = "one": d$ = "two"
x = ASC(MID$(c$, 2, 1))
SWAP c$, d$
PRINT x; ASC(MID$(c$, 2, 1)); ASC(MID$(d$, 2, 1))   ' expect:  110  119  110
c$(2:2) = "é"
PRINT ASC(MID$(c$, 2, 1)); ASC(MID$(c$, 3, 1))      ' expect:  233  111
' Errors: an empty piece, a start past the end, a number in the variable.
e$ = "ab"
FOR k = 1 TO 4
  TRY
    IF k = 1 THEN PRINT ASC(MID$(e$, 1, 0))
    IF k = 2 THEN PRINT ASC(MID$(e$, 3, 1))
    IF k = 3 THEN PRINT ASC(MID$(e$, 2, 1)) + LEN(e$)
    IF k = 4 THEN e$ = "": PRINT ASC(e$)
  CATCH
    PRINT "[" + ERR$ + "]"
  END TRY
NEXT k
' expect: [ASC needs a non-empty string]
' expect: [ASC needs a non-empty string]
' expect:  100
' expect: [ASC needs a non-empty string]
