' A text argument is the text as it was when it was read, even when a later
' argument changes the variable; an error in a later argument leaves it intact.
s$ = "hello world"
PRINT MID$(s$, grow(2))               ' expect: ello world
PRINT s$                              ' expect: changed by grow
s$ = "abcabc"
PRINT INSTR(s$, "c"); INSTR(s$, pick$) ' expect:  3  2
PRINT s$                              ' expect: zzz
s$ = "abc"
PRINT LEFT$(s$, 2) + s$ + RIGHT$(s$, 1)   ' expect: ababcc
PRINT INSTR(s$, s$); LEN(s$)          ' expect:  1  3
TRY
  PRINT MID$(s$, 1 / 0)
CATCH
  PRINT ERR$                          ' expect: Division by zero
END TRY
DIM a$(2)
TRY
  PRINT LEN(a$)
CATCH
  PRINT ERR$                          ' expect: A$ is an array - give an index
END TRY
PRINT s$ + "!"                        ' expect: abc!
END

FUNCTION grow(n)
  s$ = "changed by grow"
  RETURN n
END FUNCTION

FUNCTION pick$
  s$ = "zzz"
  RETURN "b"
END FUNCTION
