' Text built-ins count characters, not bytes; limits and messages.
s$ = "h" + CHR$(233) + "llo"
PRINT LEN(s$); LEN(""); ASC(CHR$(233)); LEN(CHR$(233))      ' expect:  5  0  233  1
PRINT LEFT$(s$, 2); "|"; RIGHT$(s$, 3); "|"; MID$(s$, 2, 2)  ' expect: hé|llo|él
PRINT MID$("abcde", 4, 10); "|"; MID$("abcde", 6); "|"; MID$("abcde", 0, 2); "|"; MID$("abcde", 2, 0)   ' expect: de||ab|
PRINT LEFT$("abc", 1E10); "|"; RIGHT$("abc", 1E10); "|"; LEFT$("abc", -1); "|"; MID$("abc", 2, 1E10)   ' expect: abc|abc||bc
PRINT INSTR("abc", "abc"); INSTR(10, "abc", ""); INSTR(2, "abcabc", "a"); INSTR(s$, "l"); INSTR("abc", "x"); INSTR(3, "abc", "")   ' expect:  1  0  4  3  0  3
PRINT "["; LTRIM$("  a b  "); "]["; RTRIM$("  a b  "); "]["; TRIM$("  a b  "); "]"   ' expect: [a b  ][  a b][a b]
PRINT UCASE$("straße é ÿ ı"); " "; LCASE$("ÀÉÎ ABC")        ' expect: STRAßE É Ÿ I àéî abc
PRINT UCASE$("αβγ абв ёж")                                  ' expect: ΑΒΓ АБВ ЁЖ
PRINT STRING$(3, 65); STRING$(3, "AB"); STRING$(2, "é"); "|"; SPACE$(3); "|"; STRING$(0, "x"); "|"   ' expect: AAAAAAéé|   ||
PRINT STR$(-1.5); "|"; STR$(1E15); "|"; STR$(0.1)           ' expect: -1.5|1E+15|0.1
PRINT VAL("  "); VAL("12.5"); VAL("-3"); ISNUM("12x"); ISNUM(""); ISNUM("1E3")   ' expect:  0  12.5 -3  0  0  1
PRINT REPLACE$("aaaa", "aa", "b"); " "; REPLACE$("a.b.c", ".", "--"); " "; REPLACE$("abc", "x", "y")   ' expect: bb a--b--c abc
PRINT LEN(STRING$(10000000, "x"))                           ' expect:  10000000

TRY
  PRINT ASC("")
CATCH
  PRINT ERR$                   ' expect: ASC needs a non-empty string
END TRY
TRY
  PRINT CHR$(55296)
CATCH
  PRINT ERR$                   ' expect: CHR$: character code must be an integer 1-1114111 (Unicode)
END TRY
TRY
  PRINT CHR$(65.5)
CATCH
  PRINT ERR$                   ' expect: CHR$: character code must be an integer 1-1114111 (Unicode)
END TRY
TRY
  PRINT STRING$(1E10, "x")
CATCH
  PRINT ERR$                   ' expect: STRING$: string too long
END TRY
TRY
  PRINT STRING$(-1, "x")
CATCH
  PRINT ERR$                   ' expect: STRING$: count cannot be negative
END TRY
TRY
  PRINT SPACE$(10000001)
CATCH
  PRINT ERR$                   ' expect: SPACE$: string too long
END TRY
TRY
  PRINT STRING$(2, "")
CATCH
  PRINT ERR$                   ' expect: STRING$ needs a character, not an empty string
END TRY
TRY
  PRINT STRING$(2, 0)
CATCH
  PRINT ERR$                   ' expect: STRING$: character code must be 1-1114111 (Unicode)
END TRY
TRY
  PRINT VAL("12x")
CATCH
  PRINT ERR$                   ' expect: VAL: "12x" is not a number
END TRY
TRY
  PRINT REPLACE$("abc", "", "x")
CATCH
  PRINT ERR$                   ' expect: REPLACE$: the text to replace cannot be empty
END TRY
