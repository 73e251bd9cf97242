' LEN, ASC and INSTR read MID$, LEFT$, RIGHT$ and CHR$ pieces where they are:
' the same characters as a copy of the piece gives, malformed bytes
' included; the text as it was read when a later argument changes it; and
' the errors in the order of the copies (all arguments first, then kinds).
DIM b(5)
b(0) = &HC3: b(1) = &H28: b(2) = &HE2: b(3) = &H82: b(4) = &HA9: b(5) = &HE9   ' C3 and E9 alone
t$ = "a" + BYTES$(b, 6) + CHR$(8364) + "z"
PRINT LEN(t$)                               ' expect:  7
FOR i = 1 TO LEN(t$)
  PRINT ASC(MID$(t$, i, 1)); LEN(MID$(t$, i, 2));
NEXT i
PRINT                                       ' expect:  97  2  195  2  40  2  8361  2  233  2  8364  2  122  1
PRINT ASC(MID$(t$, 4)); LEN(LEFT$(t$, 4)); ASC(RIGHT$(t$, 2)); LEN(RIGHT$(t$, 9))   ' expect:  8361  4  8364  7
PRINT LEN(MID$(MID$(t$, 2), 2, 3)); ASC(MID$(LEFT$(t$, 3), 3)); ASC(CHR$(8364)); LEN(CHR$(233))   ' expect:  3  40  8364  1
PRINT ASC(MID$(CHR$(70000), 1, 1)); LEN(LEFT$(CHR$(70000), 5))   ' expect:  70000  1
s$ = "abcabc"
PRINT INSTR(MID$(s$, 2), "a"); INSTR(2, LEFT$(s$, 5), MID$(s$, 2, 2)); INSTR(MID$(s$, 3), CHR$(99))   ' expect:  3  2  1
PRINT INSTR(4, s$, MID$(s$, 2, 2)); INSTR(6, s$, "bc"); INSTR(7, s$, ""); INSTR(8, s$, "")   ' expect:  5  0  7  0
long$ = STRING$(40, "x") + "y"
PRINT INSTR(long$ + long$, long$ + "x"); INSTR(2, long$ + long$, long$)   ' expect:  1  42
' A later argument that assigns the text: the piece comes from the text before.
s$ = "hello world"
PRINT ASC(MID$(s$, grow(2), 1)); " "; s$   ' expect:  101  changed by grow
s$ = "abcabc"
PRINT INSTR(MID$(s$, 2), pick$); " "; s$    ' expect:  3  zzz
' Errors: all arguments are evaluated first, then the kinds are checked.
n = 5
TRY
  PRINT MID$(ABS(n), 1 / 0)
CATCH
  PRINT ERR$                                ' expect: Division by zero
END TRY
TRY
  PRINT LEN(MID$(ABS(n), 1))
CATCH
  PRINT ERR$                                ' expect: MID$: argument 1 must be a string
END TRY
TRY
  PRINT ASC(MID$(s$, 9, 1))
CATCH
  PRINT ERR$                                ' expect: ASC needs a non-empty string
END TRY
TRY
  PRINT LEN(CHR$(0.5))
CATCH
  PRINT ERR$                                ' expect: CHR$: character code must be an integer 1-1114111 (Unicode)
END TRY
TRY
  PRINT INSTR(ABS(n), s$)
CATCH
  PRINT ERR$                                ' expect: INSTR: argument 1 must be a string
END TRY
TRY
  PRINT INSTR(s$, 2, s$)
CATCH
  PRINT ERR$                                ' expect: INSTR: argument 1 must be a number
END TRY
END

FUNCTION grow(k)
  s$ = "changed by grow"
  RETURN k
END FUNCTION

FUNCTION pick$
  s$ = "zzz"
  RETURN "a"
END FUNCTION
