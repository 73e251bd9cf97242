' INSTR from far into long texts: every hit of a pattern, found one after
' another, in an ASCII text, in one with other characters before or after
' the hits, and in a text that is replaced between the searches.
a$ = ""
FOR i = 1 TO 400
  a$ = a$ + CHR$(97 + (i * 7) MOD 26)
NEXT i
b$ = a$ + "é" + a$
c$ = "€" + a$
FOR pass = 1 TO 3
  FOR each = 1 TO 3
    IF each = 1 THEN s$ = a$
    IF each = 2 THEN s$ = b$
    IF each = 3 THEN s$ = c$
    n = 0: total = 0
    p = INSTR(s$, "hov")
    DO WHILE p > 0
      n = n + 1
      total = total + p
      p = INSTR(p + 1, s$, "hov")
    LOOP
    PRINT n; total; INSTR(300, s$, "é"); INSTR(LEN(s$), s$, MID$(s$, LEN(s$), 1)); INSTR(LEN(s$) + 1, s$, ""); INSTR(LEN(s$) + 2, s$, "")
  NEXT each
  a$ = MID$(a$, 2) + "h"
NEXT pass                                ' expect:  16  3136  0  400  401  0
                                         ' expect:  32  12688  401  801  802  0
                                         ' expect:  16  3152  0  401  402  0
                                         ' expect:  15  3120  0  400  401  0
                                         ' expect:  32  12688  401  801  802  0
                                         ' expect:  16  3152  0  401  402  0
                                         ' expect:  15  3105  0  400  401  0
                                         ' expect:  32  12688  401  801  802  0
                                         ' expect:  16  3152  0  401  402  0
