' strings: concatenation, MID$, INSTR, ASC and LEN.
total = 0
FOR r = 1 TO 60000
  s$ = ""
  FOR i = 1 TO 200
    s$ = s$ + CHR$(65 + (i * r) MOD 26)
  NEXT i
  FOR i = 1 TO LEN(s$)
    total = total + ASC(MID$(s$, i, 1))
  NEXT i
  t$ = CHR$(65 + (r * 7) MOD 26)
  p = INSTR(s$, t$)
  DO WHILE p > 0
    total = total + p
    p = INSTR(p + 1, s$, t$)
  LOOP
  u$ = MID$(s$, 11, 20) + MID$(s$, 1, 10)
  total = (total + LEN(u$) + ASC(MID$(u$, 5, 1))) MOD 1000000007
NEXT r
PRINT total
END
