' needs: linux
' System built-ins: OS$, the shell through EXEC and EXEC$, version and clock texts.
PRINT OS$                                      ' expect: Linux
PRINT EXEC$("printf 'one\ntwo\n\n'"); "|"      ' expect: one
                                               ' expect: two|
PRINT EXEC("exit 3"); EXEC("true")             ' expect:  3  0
PRINT EXEC$("printf 'a\r\nb\r\n'") = "a" + CHR$(10) + "b"    ' expect:  1
PRINT "["; EXEC$("true"); "]"                  ' expect: []
x = EXEC("echo from-shell")                    ' expect: from-shell
PRINT VERSION$                                 ' expect: orvelin 0.9.5-alpha build 2026-11-29.3
PRINT LEN(DATE$); MID$(TIME$, 3, 1); LEN(TIME$)   ' expect:  8 : 8
t = TIME
PRINT t >= 0 AND t < 86400; UNIXTIME > 1.7E9     ' expect:  1  1
m = MILLIS
x = DELAY(30)
PRINT MILLIS - m >= 30                         ' expect:  1
PRINT GETENV$("ORV_SURELY_UNSET_VARIABLE") = ""; TOOLTYPE$("x") = ""   ' expect:  1  1
PRINT PROGDIR$                                 ' expect: tests/golden/builtins/
TRY
  x = DELAY(-1)
CATCH
  PRINT ERR$                   ' expect: DELAY: time cannot be negative
END TRY
