' SELECT CASE over a text with literal items: in loops that run tight and
' outside them, over variables, elements, fields and pieces of texts.
TYPE Word
  t$, n
END TYPE
DIM w$(7), rec(2) AS Word
w$(0) = "apple": w$(1) = "pear": w$(2) = "plum": w$(3) = "fig"
w$(4) = "": w$(5) = "ab": w$(6) = "abc": w$(7) = "Zebra"
FUNCTION kind(x$)
  SELECT CASE x$
    CASE "apple": kind = 1
    CASE "pear", "plum": kind = 2
    CASE "a" TO "ab": kind = 3
    CASE IS < "a": kind = 4
    CASE "abc" TO "m": kind = 5
    CASE ELSE: kind = 6
  END SELECT
END FUNCTION
s = 0
FOR r = 1 TO 3
  FOR i = 0 TO 7
    SELECT CASE w$(i)
      CASE "apple": s = s + 1
      CASE "pear", "plum": s = s + 10
      CASE "a" TO "ab": s = s + 100
      CASE IS < "a": s = s + 1000
      CASE "abc" TO "m": s = s + 10000
      CASE ELSE: s = s + 100000
    END SELECT
  NEXT i
NEXT r
PRINT s
' expect:  66363
FOR i = 0 TO 7: PRINT kind(w$(i)); : NEXT i
PRINT
' expect:  1  2  2  5  4  3  5  4
' Pieces: MID$, LEFT$, RIGHT$, CHR$ and STR$.
t$ = "a1b2-c3"
c = 0: d = 0: o = 0
FOR i = 1 TO LEN(t$)
  SELECT CASE MID$(t$, i, 1)
    CASE "0" TO "9": d = d + 1
    CASE "a" TO "z": c = c + 1
    CASE ELSE: o = o + 1
  END SELECT
NEXT i
PRINT c; d; o
' expect:  3  3  1
FOR i = 1 TO 4
  SELECT CASE LEFT$(w$(i), 2)
    CASE "pe": PRINT "pe";
    CASE "pl", "fi": PRINT "pl/fi";
    CASE "": PRINT "empty";
  END SELECT
  SELECT CASE RIGHT$(w$(i), 1)
    CASE "r", "m": PRINT "!";
    CASE ELSE: PRINT "?";
  END SELECT
NEXT i
PRINT
' expect: pe!pl/fi!pl/fi?empty?
FOR i = 64 TO 67
  SELECT CASE CHR$(i)
    CASE "A", "C": PRINT "ac";
    CASE ELSE: PRINT "-";
  END SELECT
  SELECT CASE STR$(i - 65)
    CASE "-1": PRINT "m";
    CASE "0", "1": PRINT "z";
    CASE ELSE: PRINT "+";
  END SELECT
NEXT i
PRINT
' expect: -macz-zac+
' A field of a record, and a plain variable.
rec(1).t$ = "plum": rec(2).t$ = "kiwi"
FOR i = 1 TO 2
  SELECT CASE rec(i).t$
    CASE "plum": rec(i).n = 1
    CASE ELSE: rec(i).n = 2
  END SELECT
NEXT i
PRINT rec(1).n; rec(2).n
' expect:  1  2
n = 0
FOR i = 1 TO 5
  u$ = MID$("xyxzx", i, 1)
  SELECT CASE u$
    CASE "x": n = n + 1
    CASE "y", "z": n = n + 10
  END SELECT
NEXT i
PRINT n
' expect:  23
' No CASE matches, on a late pass, at the SELECT's line.
TRY
  FOR i = 0 TO 7
    SELECT CASE w$(i)
      CASE "apple", "pear", "plum": q = i
    END SELECT
  NEXT i
CATCH
  PRINT ERR$; " at"; ERRLINE; i; q
END TRY
' expect: SELECT CASE: no CASE matches (add CASE ELSE) at 98  3  2
' An index out of range, a number where a text is expected, and items
' that are not all texts.
TRY
  FOR i = 5 TO 9
    SELECT CASE w$(i)
      CASE "x": q = 0
      CASE ELSE: q = i
    END SELECT
  NEXT i
CATCH
  PRINT ERR$; q
END TRY
' expect: Index 8 out of range for array W$ (0 TO 7) 7
FOR r = 1 TO 3
  TRY
    FOR i = 1 TO 2
      IF r = 1 THEN v = i ELSE v$ = w$(i)
      IF r = 1 THEN
        SELECT CASE v
          CASE "pear": PRINT "p";
          CASE ELSE: PRINT "e";
        END SELECT
      ELSEIF r = 2 THEN
        SELECT CASE v$
          CASE 1: PRINT "one";
          CASE ELSE: PRINT "else";
        END SELECT
      ELSE
        SELECT CASE v$
          CASE "pear", w$(2): PRINT "pp";
          CASE ELSE: PRINT "x";
        END SELECT
      END IF
    NEXT i
  CATCH
    PRINT ERR$;
  END TRY
  PRINT
NEXT r
' expect: Cannot compare a number with a string
' expect: Cannot compare a number with a string
' expect: pppp
