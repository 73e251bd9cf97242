' Division, \ and MOD by a literal power of two in compiled loops give what
' the evaluator gives: negative and fractional operands, negative and
' fractional powers, and the same errors.
s$ = ""
FOR i = 1 TO 4
  x = i * 2.75 - 7
  s$ = s$ + STR$(x / 2) + "," + STR$(x \ 4) + "," + STR$(x MOD 8) + "," + STR$(x / -0.25) + "," + STR$(x MOD -2) + "," + STR$(x \ 0.5) + ";"
NEXT i
PRINT s$                 ' expect: -2.125,-1,3.75,17,-0.25,-8;-0.75,0,6.5,6,-1.5,-3;0.625,0,1.25,-5,-0.75,2;2,1,4,-16,0,8;
t = 0
FOR i = 1 TO 1000
  t = t + (i * 3) MOD 16 + (i * 7) \ 8 + i / 1024
NEXT i
PRINT t                  ' expect:  445488.76953125
big = 1E306
TRY
  FOR i = 1 TO 3
    y = big / 0.0009765625 * i
  NEXT i
CATCH
  PRINT ERR$; ERRLINE     ' expect: Overflow or invalid numeric operation 18
END TRY
