' FUNCTIONs with text parameters, whose bodies only read them: every kind
' of argument, pieces copied or read where they are, texts handed on,
' characters beyond ASCII, and the errors the body's reads raise.
TYPE Tag
  name$, n
END TYPE
DIM w$(3), tg AS Tag
w$(1) = "kiwi": w$(2) = "": w$(3) = "apple"
tg.name$ = "fig"
FUNCTION score(c$)
  IF c$ >= "a" AND c$ <= "z" THEN RETURN ASC(c$) - 96
  RETURN 0
END FUNCTION
FUNCTION vowels(s$)
  LOCAL i, n
  FOR i = 1 TO LEN(s$)
    IF INSTR("aeiou", MID$(s$, i, 1)) > 0 THEN n = n + 1
  NEXT i
  RETURN n
END FUNCTION
FUNCTION both(a$, k, b$)
  RETURN vowels(a$) * k + vowels(b$) + LEN(LEFT$(b$, 2))
END FUNCTION
FUNCTION same(a$, b$)
  IF a$ = b$ THEN RETURN 1
  RETURN 0
END FUNCTION
t$ = "the quick brown fox jumps over the lazy dog"
s = 0
FOR r = 1 TO 3
  FOR i = 1 TO LEN(t$)
    s = s + score(MID$(t$, i, 1))
  NEXT i
NEXT r
PRINT s
' expect:  1419
long$ = t$ + " and " + t$
FOR r = 1 TO 2
  PRINT vowels(t$); vowels("queue"); vowels(w$(3)); vowels(w$(2)); vowels(tg.name$);
  PRINT vowels(MID$(long$, 5, 60)); vowels(MID$(t$, 30, 100)); vowels(RIGHT$(t$, 8));
  PRINT vowels(LEFT$(long$, 70)); vowels(CHR$(97 + r * 4)); vowels(STR$(r))
NEXT r
' expect:  11  4  2  0  1  15  3  2  18  1  0
' expect:  11  4  2  0  1  15  3  2  18  1  0
x = 0
FOR i = 1 TO 3
  x = x + both(w$(i), i, MID$(t$, i * 3, 5)) + same(w$(i), "kiwi") * 100
NEXT i
PRINT x
' expect:  120
' Characters beyond ASCII are counted as characters.
u$ = "çaé€bü"
FOR r = 1 TO 2
  PRINT vowels(u$); vowels(MID$(u$, 2, 3)); score(MID$(u$, 5, 1)); LEN(MID$(u$, 3, 2))
NEXT r
' expect:  1  1  2  2
' expect:  1  1  2  2
' Errors: ASC of an empty text, a number for a text and a text for a number.
FUNCTION first(c$)
  RETURN ASC(c$)
END FUNCTION
FUNCTION twice(n)
  RETURN n * 2
END FUNCTION
TRY
  FOR i = 1 TO 3
    PRINT first(w$(i));
  NEXT i
CATCH
  PRINT ERR$; i
END TRY
FOR r = 1 TO 2
  TRY
    IF r = 1 THEN PRINT first(65) ELSE PRINT twice("a")
  CATCH
    PRINT ERR$
  END TRY
NEXT r
' expect:  107 ASC needs a non-empty string 2
' expect: Type mismatch in argument 1 for FIRST (number/string)
' expect: Type mismatch in argument 1 for TWICE (number/string)
