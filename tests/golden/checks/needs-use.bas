' flags: -check
' A module built-in used without its USE still resolves and draws one
' warning per module, at its first use; USE GAME switches GUI on too, so
' GUI built-ins draw none. A program that takes a module built-in's name for
' its own variable gets no warning either.
USE GAME
w = WINDOW("a", 100, 100)
h$ = HTTPGET$("http://example.com")
h$ = HTTPGET$("http://example.com")
DBCLOSE(1)
netsend = 3
PRINT netsend
' expect: tests/golden/checks/needs-use.bas: no errors found
' expect stderr: tests/golden/checks/needs-use.bas, line 8: warning: HTTPGET$ needs USE NET (add USE NET at the top of the program)
' expect stderr: tests/golden/checks/needs-use.bas, line 10: warning: DBCLOSE needs USE DB (add USE DB at the top of the program)
