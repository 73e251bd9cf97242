' Operators: arithmetic, comparisons, joining, logic, substrings and their errors.
PRINT 7 \ 2; -7 \ 2; -7 MOD 2; -7 MOD 3; 7 MOD -3      ' expect:  3 -3  1  2 -2
PRINT -2 ^ 2; 2 ^ 3 ^ 2; 0 ^ 0                      ' expect: -4  64  1
PRINT 1 = 1; 1 = 2; "a" < "b"; "Z" < "a"            ' expect:  1  0  1  1
PRINT "ab" + "cd"; "x" & "y"; 1 <> 2                ' expect: abcdxy 1
PRINT 0 AND (1 / 0); 1 OR (1 / 0); NOT 0; NOT 5     ' expect:  0  1  1  0
h$ = "h" + CHR$(233) + "llo"
PRINT h$(2:3); "|"; h$(0:1); "|"; h$(9:12); "|"; h$(3:0); "|"   ' expect: él|h|||
x$ = "hello"
x$(2:3) = "EY"
x$(9:9) = "!"
x$(0:1) = ">"
PRINT x$                                            ' expect: >EYlo!
ten = 10: big = 400: eight = 8: zero = 0
FOR i = 1 TO 7: CALL trial(i): NEXT
' expect:  1 Overflow or invalid numeric operation
' expect:  2 Negative number to a non-integer power
' expect:  3 Zero to a negative power
' expect:  4 Division by zero
' expect:  5 Division by zero
' expect:  6 Division by zero
' expect:  7 Overflow or invalid numeric operation
END
SUB trial(n)
  TRY
    SELECT CASE n
    CASE 1: PRINT ten ^ big
    CASE 2: PRINT (-eight) ^ (1 / 3)
    CASE 3: PRINT zero ^ -1
    CASE 4: PRINT 5 / zero
    CASE 5: PRINT 5 \ zero
    CASE 6: PRINT 5 MOD zero
    CASE 7: PRINT big * big * big * big * big * ten ^ 300
    END SELECT
  CATCH
    PRINT n; ERR$
  END TRY
END SUB
