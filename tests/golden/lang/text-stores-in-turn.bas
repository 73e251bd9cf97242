' Texts of different lengths stored in turn into one variable, element or
' field, by a literal, a copy, a join and a piece: each store reads back
' whole, with its length, a search and its last character.
TYPE Tag
  label$
END TYPE
DIM words$(3), t AS Tag, e$(1)
words$(0) = "no": words$(1) = "maybe": words$(2) = "": words$(3) = "yes, and more"
src$ = "abcdefghijklmnopqrstuvwxyz"
FOR i = 0 TO 7
  IF i MOD 2 = 0 THEN w$ = "no" ELSE w$ = "maybe not"
  PRINT LEN(w$); INSTR(w$, "o"); RIGHT$(w$, 1); " ";
  w$ = words$(i MOD 4)
  PRINT LEN(w$); w$; RIGHT$(w$, 1); "|";
  w$ = words$(i MOD 4) + "+" + words$((i + 1) MOD 4)
  PRINT w$; LEN(w$); "|";
  w$ = MID$(src$, i + 1, (i * 5) MOD 9)
  PRINT w$; LEN(w$); INSTR(w$, "e")
  e$(1) = words$(3 - i MOD 4)
  t.label$ = words$(i MOD 4)
  PRINT e$(1); LEN(e$(1)); "/"; t.label$; LEN(t.label$)
NEXT i
' expect:  2  2 o  2 noo|no+maybe 8 | 0  0
' expect: yes, and more 13 /no 2
' expect:  9  8 t  5 maybee|maybe+ 6 |bcdef 5  4
' expect:  0 /maybe 5
' expect:  2  2 o  0 |+yes, and more 14 |c 1  0
' expect: maybe 5 / 0
' expect:  9  8 t  13 yes, and moree|yes, and more+no 16 |defghi 6  2
' expect: no 2 /yes, and more 13
' expect:  2  2 o  2 noo|no+maybe 8 |ef 2  1
' expect: yes, and more 13 /no 2
' expect:  9  8 t  5 maybee|maybe+ 6 |fghijkl 7  0
' expect:  0 /maybe 5
' expect:  2  2 o  0 |+yes, and more 14 |ghi 3  0
' expect: maybe 5 / 0
' expect:  9  8 t  13 yes, and moree|yes, and more+no 16 |hijklmno 8  0
' expect: no 2 /yes, and more 13
