' needs: windows
' System built-ins on Windows: OS$ and the shell (cmd.exe /c) through EXEC and EXEC$.
PRINT OS$                                      ' expect: Windows
PRINT EXEC$("echo one& echo two"); "|"         ' expect: one
                                               ' expect: two|
PRINT EXEC("exit 3"); EXEC("exit 0")           ' expect:  3  0
PRINT PROGDIR$                                 ' expect: tests/golden/builtins/
