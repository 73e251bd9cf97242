' A chain of joins whose first operand is a text is built at once from
' views of its operands: every kind of operand, the order in which they are
' evaluated (a FUNCTION that changes a text read before it or after it), the
' errors of the operator where the general way meets them, empty and long
' results; and the built-ins that give or read views on the way: STR$, the
' TRIM$ family, UCASE$, LCASE$, VAL and RIGHT$.
TYPE Tag
  name$
  names$(2)
END TYPE
DIM t AS Tag
t.name$ = "nm": t.names$(1) = "n1"
DIM a$(3)
a$(1) = "one": a$(2) = "two"
s$ = "s": e$ = ""
PRINT "<" + s$ + a$(1) + t.name$ + t.names$(1) + MID$("abcdef", 2, 3) + LEFT$("xyz", 2) + RIGHT$("xyz", 1) + ">"
' expect: <sonenmn1bcdxyz>
PRINT a$(2) & CHR$(233) & STR$(-1.5) & UCASE$("q") + LTRIM$("  l") + (s$ + "(" + a$(3) + ")") + e$
' expect: twoé-1.5Qls()
PRINT t.names$(1) + a$(1) + s$; LEN(e$ + "" + a$(3) + e$); e$ + "" + a$(3) = ""   ' expect: n1ones 0  1
' Each operand is read when its turn comes, before the next is evaluated.
g$ = "old"
PRINT g$ + "|" + change$("x") + "|" + g$           ' expect: old|x|new
g$ = "old"
PRINT MID$(g$, 2) + change$(g$) + LEFT$(g$, 2)     ' expect: ldoldne
a$(1) = "one"
PRINT a$(1) + grow$ + a$(1) + a$(3)                ' expect: one+one++
' The operator's errors, after the operands before them ran.
g$ = "old"
TRY
  x$ = "a" + change$("b") + num(1) + change$("c")
CATCH
  PRINT ERR$; ERRLINE; " "; g$     ' expect: Cannot add a number to a string (convert with STR$ or VAL) 31  new
END TRY
TRY
  x$ = s$ & "b" & CALLFUNC("num", 2)
CATCH
  PRINT ERR$; ERRLINE              ' expect: Operator & joins only strings (convert numbers with STR$) 36
END TRY
TRY
  x$ = s$ + a$(4) + "never"
CATCH
  PRINT ERR$; ERRLINE              ' expect: Index 4 out of range for array A$ (0 TO 3) 41
END TRY
' Long results, past any first buffer, and chains of more than 16 joins.
b$ = STRING$(200, "b")
x$ = b$ + "-" + b$ + "-" + b$ + "." + STRING$(1000, "c")
PRINT LEN(x$); MID$(x$, 199, 4); MID$(x$, 601, 3); RIGHT$(x$, 2)   ' expect:  1603 bb-bbb.cc
x$ = "0" + "1" + "2" + "3" + "4" + "5" + "6" + "7" + "8" + "9" + "a" + "b" + "c" + "d" + "e" + "f" + "g" + "h" + "i" + s$
PRINT x$; LEN(x$)                  ' expect: 0123456789abcdefghis 20
' STR$ as a piece: signs, fractions, large and small numbers.
PRINT "[" + STR$(0) + STR$(-0) + "|" + STR$(1E+300) + "|" + STR$(-2.5E-7) + "|" + STR$(1 / 3) + "]"
' expect: [00|1E+300|-2.5E-7|0.333333333333333]
' The TRIM$ family cuts spaces only, from pieces and wholes alike.
PRINT "[" + LTRIM$("   ") + "|" + RTRIM$(MID$("  a b  x", 1, 7)) + "|" + TRIM$(CHR$(9) + " t ") + "|" + LTRIM$(LEFT$("  ab", 3)) + "]"
' expect: [|  a b|	 t|a]
PRINT LEN(TRIM$(MID$("    ", 2))); LEN(LTRIM$(STR$(7))); "|" + LTRIM$(STR$(-7)) + "|" + RTRIM$(MID$("x  ", 2)) + "|" + RTRIM$("y ") + "|"   ' expect:  0  1 |-7||y|
' UCASE$ and LCASE$: ASCII byte for byte, other characters mapped, a
' malformed byte kept as it is, of pieces too.
DIM raw(2)
raw(0) = &HC3: raw(1) = &H41: raw(2) = &HE9
m$ = BYTES$(raw, 3)
PRINT UCASE$("abc-XYZ 09") + "|" + LCASE$("ÀÉÎ Ωmega") + "|" + UCASE$(MID$("straße", 2, 4))   ' expect: ABC-XYZ 09|àéî ωmega|TRAß
PRINT LEN(UCASE$(m$)); ASC(UCASE$(m$)); ASC(MID$(LCASE$(m$), 2)); ASC(RIGHT$(UCASE$(m$), 1)); LEN(UCASE$(""))   ' expect:  3  195  97  233  0
' VAL of pieces: only the piece is read, and the error shows just it.
PRINT VAL(LEFT$("12ab", 2)); VAL(MID$(" 3.5x", 1, 4)); VAL(RIGHT$("ab-4", 2)); VAL(MID$("x  ", 2)); VAL(STR$(-8))   ' expect:  12  3.5 -4  0 -8
TRY
  PRINT VAL(LEFT$("1x2", 2))
CATCH
  PRINT ERR$                       ' expect: VAL: "1x" is not a number
END TRY
TRY
  PRINT VAL(MID$("é9z", 1, 2))
CATCH
  PRINT ERR$                       ' expect: VAL: "é9" is not a number
END TRY
' RIGHT$: an ASCII tail, a tail with other characters, counts past the text.
u$ = "é€ab"
PRINT RIGHT$(u$, 2) + "|" + RIGHT$(u$, 3) + "|" + RIGHT$(u$, 4) + "|" + RIGHT$(u$, 9) + "|" + RIGHT$(u$, 0) + "|" + RIGHT$(u$, -2) + "|"
' expect: ab|€ab|é€ab|é€ab|||
PRINT RIGHT$("ab", 2) + "|" + RIGHT$(MID$("abcdef", 2, 3), 2) + "|"; LEN(RIGHT$(m$, 2)); ASC(RIGHT$(m$, 2)); ASC(RIGHT$(m$, 1))   ' expect: ab|cd| 2  65  233
' Elements and fields are read where they are, unless a later argument may
' change them: then as they were when read.
FOR k = 1 TO 2   ' the second time, the caches find them at once
  a$(1) = "one": a$(3) = "3"
  PRINT MID$(a$(1), 2) + "|" + MID$(a$(1), grows(2), 2) + "|" + a$(1) + "|"; INSTR(a$(1), a$(3)); INSTR(a$(1), grow$)
NEXT k
' expect: ne|ne|ONE+| 0  4
' expect: ne|ne|ONE+| 0  4
t.names$(2) = "xy"
PRINT LEN(t.name$ + t.names$(2)); INSTR(t.names$(2), "y"); UCASE$(t.names$(2)); VAL(MID$(t.names$(1), 2) + "7")   ' expect:  4  2 XY 17
END

FUNCTION change$(c$)
  g$ = "new"
  RETURN c$
END FUNCTION

FUNCTION grow$
  a$(1) = a$(1) + "+"
  a$(3) = a$(3) + "+"
  RETURN "+"
END FUNCTION

FUNCTION grows(k)
  a$(1) = UCASE$(a$(1)) + "+"
  RETURN k
END FUNCTION

FUNCTION num(k)
  RETURN k
END FUNCTION
